#include "CrdtLib/bridge/RoomTable.h"

#include <utility>
#include <vector>

namespace kor_crdt
{
void RoomTable::enter(const std::string& Path, PeerId Id, std::weak_ptr<RelayPeer> Peer)
{
	const std::lock_guard Lock(Mutex);
	Rooms[Path][Id] = std::move(Peer);
}

void RoomTable::leave(const std::string& Path, PeerId Id)
{
	const std::lock_guard Lock(Mutex);
	const auto Room = Rooms.find(Path);
	if (Room == Rooms.end())
	{
		return;
	}
	Room->second.erase(Id);
	// An empty room holds nothing worth keeping; a later peer on the path makes it anew.
	if (Room->second.empty())
	{
		Rooms.erase(Room);
	}
}

void RoomTable::relay(const std::string& Path, PeerId Sender, const RelayMessage& Message)
{
	std::vector<std::shared_ptr<RelayPeer>> Idle;
	{
		const std::lock_guard Lock(Mutex);
		const auto Room = Rooms.find(Path);
		if (Room == Rooms.end())
		{
			return;
		}
		for (const auto& [Id, Peer] : Room->second)
		{
			if (Id == Sender)
			{
				continue;
			}
			std::shared_ptr<RelayPeer> Recipient = Peer.lock();
			if (Recipient && Recipient->enqueue(Message))
			{
				Idle.push_back(std::move(Recipient));
			}
		}
	}
	// The message already sits in every queue in the room's order; waking the writers
	// outside the lock keeps the lock's sections short.
	for (const std::shared_ptr<RelayPeer>& Recipient : Idle)
	{
		Recipient->wake_writer();
	}
}

std::size_t RoomTable::peer_count(const std::string& Path) const
{
	const std::lock_guard Lock(Mutex);
	const auto Room = Rooms.find(Path);
	return Room == Rooms.end() ? 0 : Room->second.size();
}

std::size_t RoomTable::room_count() const
{
	const std::lock_guard Lock(Mutex);
	return Rooms.size();
}
}
