#pragma once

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
// recipient sees the messages of a room in one common order.
class RoomTable
{
public:
	using PeerId = std::uint64_t;

	void enter(const std::string& Path, PeerId Id, std::weak_ptr<RelayPeer> Peer);
	void leave(const std::string& Path, PeerId Id);

	// Hands the message to every peer of the room except its sender.
	void relay(const std::string& Path, PeerId Sender, const RelayMessage& Message);

	std::size_t peer_count(const std::string& Path) const;
	std::size_t room_count() const;

private:
	using PeerMap = std::unordered_map<PeerId, std::weak_ptr<RelayPeer>>;

	mutable std::mutex Mutex;
	std::unordered_map<std::string, PeerMap> Rooms;
};
}
