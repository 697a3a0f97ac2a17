#include "CrdtLib/bridge/RoomTable.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace kor_crdt
{
RoomTable::RoomTable(std::shared_ptr<RelayLedger> InLedger, std::size_t InMaxServerQueuedBytes)
	: Ledger(std::move(InLedger))
	, MaxServerQueuedBytes(InMaxServerQueuedBytes)
{
}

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
		if (Ledger->queued() > MaxServerQueuedBytes)
		{
			shed_largest_queues();
		}
	}
	// The message already sits in every queue in the room's order; waking the writers
	// outside the lock keeps the lock's sections short.
	for (const std::shared_ptr<RelayPeer>& Recipient : Idle)
	{
		Recipient->wake_writer();
	}
}

void RoomTable::shed_largest_queues()
{
	std::vector<std::pair<std::size_t, std::shared_ptr<RelayPeer>>> Peers;
	for (const auto& [Path, Room] : Rooms)
	{
		for (const auto& [Id, Peer] : Room)
		{
			if (std::shared_ptr<RelayPeer> Live = Peer.lock())
			{
				const std::size_t Queued = Live->queued_bytes();
				Peers.emplace_back(Queued, std::move(Live));
			}
		}
	}
	std::sort(Peers.begin(), Peers.end(), [](const auto& A, const auto& B) { return A.first > B.first; });
	const std::string Reason = "the queues of all connections exceeded " + std::to_string(MaxServerQueuedBytes) + " bytes";
	for (const auto& [Queued, Peer] : Peers)
	{
		if (Ledger->queued() <= MaxServerQueuedBytes || Queued == 0)
		{
			break;
		}
		Peer->drop(Reason);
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
