#pragma once

#include "CrdtLib/bridge/RelayLedger.h"
#include "CrdtLib/bridge/RelayMessage.h"
#include "CrdtLib/bridge/RelayPeer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace kor_crdt
{
// The rooms of a relay server: room path -> the peers connected on that path, and the worker
// that serves the room. Every peer of a room runs on that worker, so the messages of a room are
// relayed one after another by one thread and every recipient sees them in one common order;
// relaying only reads the table, so rooms on different workers never wait for each other. A
// room is given to the worker that serves the fewest rooms when it is made, and keeps it until
// it is empty again. When the queues of all peers together pass the server's limit, the peers
// with the largest queues are dropped until the total is back under it.
class RoomTable final : public std::enable_shared_from_this<RoomTable>
{
public:
	using PeerId = std::uint64_t;

	// Keeps a room, and with it its worker, while a connection is on its way to that worker:
	// the room is not removed until the reservation is dropped.
	class Reservation
	{
	public:
		Reservation(Reservation&& Other) noexcept = default;
		Reservation& operator=(Reservation&& Other) = delete;
		~Reservation();

		unsigned worker() const { return Worker; }

	private:
		friend class RoomTable;
		Reservation(std::shared_ptr<RoomTable> Table, std::string Path, unsigned Worker);

		std::shared_ptr<RoomTable> Table;
		std::string Path;
		unsigned Worker = 0;
	};

	RoomTable(std::shared_ptr<RelayLedger> Ledger, std::size_t MaxServerQueuedBytes, unsigned WorkerCount = 1);

	// Makes the room of `Path` if it is missing and holds it for a connection that will enter it.
	Reservation reserve(const std::string& Path);
	void enter(const std::string& Path, PeerId Id, std::weak_ptr<RelayPeer> Peer);
	void leave(const std::string& Path, PeerId Id);

	// Hands the message to every peer of the room except its sender, each its own copy. Called
	// on the room's worker.
	void relay(const std::string& Path, PeerId Sender, RelayMessage Message);

	std::size_t peer_count(const std::string& Path) const;
	std::size_t room_count() const;

private:
	using PeerMap = std::unordered_map<PeerId, std::weak_ptr<RelayPeer>>;

	struct Room
	{
		PeerMap Peers;
		unsigned Worker = 0;
		// Reservations not yet dropped.
		std::size_t Arriving = 0;
	};
	using RoomMap = std::unordered_map<std::string, Room>;

	// With the lock held exclusively.
	RoomMap::iterator find_or_make(const std::string& Path);
	void remove_if_unused(RoomMap::iterator Entry);
	void end_reservation(const std::string& Path);
	// With the lock held.
	void shed_largest_queues() const;

	const std::shared_ptr<RelayLedger> Ledger;
	const std::size_t MaxServerQueuedBytes;
	mutable std::shared_mutex Mutex;
	RoomMap Rooms;
	std::vector<std::size_t> RoomsPerWorker;
};
}
