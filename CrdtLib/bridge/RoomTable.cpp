/*
 * Keeps the map of rooms and the count of rooms per worker in step under one reader-writer lock. A
 * connection reserves its room, enters it, and only then drops the reservation, so the room and
 * its worker stay fixed in between. Leaving and dropping a reservation both end in the same check,
 * which removes a room that nobody holds. Relaying takes the lock shared, queues the message on
 * each live recipient and wakes the idle ones after unlocking.
 */
#include "CrdtLib/bridge/RoomTable.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>

namespace kor_crdt
{
namespace
{
// Rooms seldom hold more peers than this; their recipients are gathered without allocating.
constexpr std::size_t UsualRecipients = 4;
}

RoomTable::Reservation::Reservation(std::shared_ptr<RoomTable> InTable, std::string InPath, unsigned InWorker)
	: Table(std::move(InTable))
	, Path(std::move(InPath))
	, Worker(InWorker)
{
}

RoomTable::Reservation::~Reservation()
{
	// A moved-from reservation has a null table, so a reservation that was passed along counts
	// down just once.
	if (Table)
	{
		Table->end_reservation(Path);
	}
}

// A worker count of 0 still gives one counter, because `find_or_make` needs a least element to
// point at.
RoomTable::RoomTable(std::shared_ptr<RelayLedger> InLedger, std::size_t InMaxServerQueuedBytes, unsigned WorkerCount)
	: Ledger(std::move(InLedger))
	, MaxServerQueuedBytes(InMaxServerQueuedBytes)
	, RoomsPerWorker(std::max(1u, WorkerCount), 0)
{
}

RoomTable::RoomMap::iterator RoomTable::find_or_make(const std::string& Path)
{
	const auto [Entry, bMade] = Rooms.try_emplace(Path);
	if (bMade)
	{
		// On a tie the lowest index wins: counts 2, 1, 1 give the room to worker 1 and become 2,
		// 2, 1.
		const auto Least = std::min_element(RoomsPerWorker.begin(), RoomsPerWorker.end());
		Entry->second.Worker = static_cast<unsigned>(Least - RoomsPerWorker.begin());
		++*Least;
	}
	return Entry;
}

void RoomTable::remove_if_unused(RoomMap::iterator Entry)
{
	// An empty room holds nothing worth keeping; a later peer on the path makes it anew.
	if (Entry->second.Peers.empty() && Entry->second.Arriving == 0)
	{
		// Undoes the count made in `find_or_make`, and must come before the erase, which destroys
		// the room that names the worker.
		--RoomsPerWorker[Entry->second.Worker];
		Rooms.erase(Entry);
	}
}

RoomTable::Reservation RoomTable::reserve(const std::string& Path)
{
	const std::unique_lock Lock(Mutex);
	Room& Reserved = find_or_make(Path)->second;
	++Reserved.Arriving;
	return Reservation(shared_from_this(), Path, Reserved.Worker);
}

void RoomTable::end_reservation(const std::string& Path)
{
	const std::unique_lock Lock(Mutex);
	const auto Entry = Rooms.find(Path);
	if (Entry != Rooms.end())
	{
		--Entry->second.Arriving;
		remove_if_unused(Entry);
	}
}

void RoomTable::enter(const std::string& Path, PeerId Id, std::weak_ptr<RelayPeer> Peer)
{
	const std::unique_lock Lock(Mutex);
	find_or_make(Path)->second.Peers[Id] = std::move(Peer);
}

void RoomTable::leave(const std::string& Path, PeerId Id)
{
	const std::unique_lock Lock(Mutex);
	const auto Entry = Rooms.find(Path);
	if (Entry != Rooms.end())
	{
		Entry->second.Peers.erase(Id);
		remove_if_unused(Entry);
	}
}

void RoomTable::relay(const std::string& Path, PeerId Sender, RelayMessage Message)
{
	boost::container::small_vector<std::shared_ptr<RelayPeer>, UsualRecipients> Idle;
	{
		const std::shared_lock Lock(Mutex);
		const auto Entry = Rooms.find(Path);
		if (Entry == Rooms.end())
		{
			return;
		}
		const PeerMap& Peers = Entry->second.Peers;
		// With 3 peers including the sender this starts at 2: the first recipient gets a copy, the
		// second the message itself. Expired peers are counted and use up their turn too.
		std::size_t Left = Peers.size() - (Peers.contains(Sender) ? 1 : 0);
		for (const auto& [Id, Peer] : Peers)
		{
			if (Id == Sender)
			{
				continue;
			}
			// The last recipient takes the message itself, the others a copy.
			RelayMessage Copy = --Left == 0 ? std::move(Message) : Message;
			std::shared_ptr<RelayPeer> Recipient = Peer.lock();
			if (Recipient && Recipient->enqueue(std::move(Copy)))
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

void RoomTable::shed_largest_queues() const
{
	std::vector<std::pair<std::size_t, std::shared_ptr<RelayPeer>>> Peers;
	for (const auto& [Path, Entry] : Rooms)
	{
		for (const auto& [Id, Peer] : Entry.Peers)
		{
			if (std::shared_ptr<RelayPeer> Live = Peer.lock())
			{
				const std::size_t Queued = Live->queued_bytes();
				Peers.emplace_back(Queued, std::move(Live));
			}
		}
	}
	// The sizes compared are the ones noted above, not live ones: a queue that changed during the
	// sort would break the ordering `std::sort` relies on.
	std::sort(Peers.begin(), Peers.end(), [](const auto& A, const auto& B) { return A.first > B.first; });
	const std::string Reason = "the queues of all connections exceeded " + std::to_string(MaxServerQueuedBytes) + " bytes";
	for (const auto& [Queued, Peer] : Peers)
	{
		// The ledger is read again before each drop, so no more peers go than needed. The order is
		// descending, so after the first empty queue only empty ones follow.
		if (Ledger->queued() <= MaxServerQueuedBytes || Queued == 0)
		{
			break;
		}
		Peer->drop(Reason);
	}
}

std::size_t RoomTable::peer_count(const std::string& Path) const
{
	const std::shared_lock Lock(Mutex);
	const auto Entry = Rooms.find(Path);
	return Entry == Rooms.end() ? 0 : Entry->second.Peers.size();
}

std::size_t RoomTable::room_count() const
{
	const std::shared_lock Lock(Mutex);
	return Rooms.size();
}
}
