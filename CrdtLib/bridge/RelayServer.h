#pragma once

#include "CrdtLib/bridge/OriginPolicy.h"
#include "CrdtLib/bridge/RelayLimits.h"
#include "CrdtLib/bridge/Result.h"
#include "CrdtLib/bridge/Runtime.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kor_crdt
{
class RoomTable;

// The loopback websocket relay: it listens on 127.0.0.1 only, puts every connection into
// the room of its request path and hands each message to the room's other connections.
// It owns the server's runtime, on which the document connections run as well.
class RelayServer
{
public:
	explicit RelayServer(RelayLimits Limits = {});
	RelayServer(const RelayServer&) = delete;
	RelayServer& operator=(const RelayServer&) = delete;
	~RelayServer();

	// Builds the runtime and returns once the server listens, with the bound port (the
	// system's choice for port 0). Prints the listening line.
	Result<std::uint16_t> start(std::uint32_t Port);

	// Ends every connection and task; returns within about `Runtime::ShutdownTimeout`.
	void stop();

	// Lets upgrade requests that carry this exact Origin header in; requests with any other
	// Origin are refused with 403. Requests without Origin are always let in.
	void allow_origin(std::string Origin);

	bool is_running() const;
	const std::string& url() const;
	std::uint16_t port() const;

	// The server's runtime; only while it runs.
	Runtime& runtime();

	// How many connections the room of this path holds now; 0 when the server is not running.
	std::size_t peer_count(const std::string& Path) const;

private:
	const RelayLimits Limits;
	std::shared_ptr<OriginPolicy> Origins;
	std::shared_ptr<RoomTable> Rooms;
	std::unique_ptr<Runtime> ServerRuntime;
	std::string Url;
	std::uint16_t Port = 0;
};
}
