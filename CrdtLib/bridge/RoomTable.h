#pragma once

#include "CrdtLib/bridge/RelayLedger.h"
#include "CrdtLib/bridge/RelayMessage.h"
#include "CrdtLib/bridge/RelayPeer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace kor_crdt
{
// The rooms of a relay server: room path -> the peers connected on that path. One mutex
// guards it; a message is handed to all recipients of its room under that mutex, so every
// recipient sees the messages of a room in one common order. When the queues of all peers
// together pass the server's limit, the peers with the largest queues are dropped until the
// total is back under it.
class RoomTable
{
public:
	using PeerId = std::uint64_t;

	RoomTable(std::shared_ptr<RelayLedger> Ledger, std::size_t MaxServerQueuedBytes);

	void enter(const std::string& Path, PeerId Id, std::weak_ptr<RelayPeer> Peer);
	void leave(const std::string& Path, PeerId Id);

	// Hands the message to every peer of the room except its sender.
	void relay(const std::string& Path, PeerId Sender, const RelayMessage& Message);

	std::size_t peer_count(const std::string& Path) const;
	std::size_t room_count() const;

private:
	using PeerMap = std::unordered_map<PeerId, std::weak_ptr<RelayPeer>>;

	// With the lock held.
	void shed_largest_queues();

	const std::shared_ptr<RelayLedger> Ledger;
	const std::size_t MaxServerQueuedBytes;
	mutable std::mutex Mutex;
	std::unordered_map<std::string, PeerMap> Rooms;
};
}
