/*
 * Runs a relay on the IPv4 loopback address. A start checks the port, builds a runtime with a
 * fresh ledger and room table, and binds the acceptor inside that runtime; the members are set
 * only once this has succeeded, so a failed start leaves the server stopped and able to start
 * again. Stopping shuts the runtime down before the room table is let go. The origin policy is
 * shared with each listener and outlives a stop, so allowed origins carry over to the next start.
 */
#include "CrdtLib/bridge/RelayServer.h"

#include "CrdtLib/bridge/Log.h"
#include "CrdtLib/bridge/RelayListener.h"
#include "CrdtLib/bridge/RoomTable.h"

#include <boost/asio/ip/tcp.hpp>

#include <utility>
#include <vector>

namespace kor_crdt
{
namespace
{
using boost::asio::ip::tcp;

constexpr std::uint32_t MaxPort = 65535;

Result<std::uint16_t> listen_on(Runtime& OnRuntime, std::uint16_t Port, std::shared_ptr<RoomTable> Rooms, std::shared_ptr<const OriginPolicy> Origins,
	std::shared_ptr<RelayLedger> Ledger, RelayLimits Limits)
{
	// Holds plain pointers into the runtime, so the list is only good while that runtime lives.
	auto Workers = std::make_shared<std::vector<boost::asio::io_context*>>();
	for (unsigned Worker = 0; Worker < OnRuntime.thread_count(); ++Worker)
	{
		Workers->push_back(&OnRuntime.context(Worker));
	}
	tcp::acceptor Acceptor(OnRuntime.context());
	const tcp::endpoint Endpoint(boost::asio::ip::address_v4::loopback(), Port);
	boost::system::error_code Failure;
	Acceptor.open(Endpoint.protocol(), Failure);
	if (!Failure)
	{
		// Without this, a restart on the same port could fail while old connections linger in
		// TIME_WAIT.
		Acceptor.set_option(tcp::acceptor::reuse_address(true), Failure);
	}
	if (!Failure)
	{
		Acceptor.bind(Endpoint, Failure);
	}
	if (!Failure)
	{
		Acceptor.listen(tcp::socket::max_listen_connections, Failure);
	}
	if (Failure)
	{
		return wefta::fail(Error{"Failed to bind: " + Failure.message()});
	}
	// Asked of the socket because a requested port of 0 is replaced by one the system picks.
	const tcp::endpoint Local = Acceptor.local_endpoint(Failure);
	if (Failure)
	{
		return wefta::fail(Error{"Failed to get local address: " + Failure.message()});
	}
	// No one stores the listener: its pending handlers hold the shared pointer that keeps it
	// alive.
	std::make_shared<RelayListener>(std::move(Workers), std::move(Acceptor), std::move(Rooms), std::move(Origins), std::move(Ledger), Limits)->start();
	return Local.port();
}
}

RelayServer::RelayServer(RelayLimits InLimits)
	: Limits(InLimits)
	, Origins(std::make_shared<OriginPolicy>())
{
}

RelayServer::~RelayServer()
{
	stop();
}

Result<std::uint16_t> RelayServer::start(std::uint32_t RequestedPort)
{
	if (ServerRuntime)
	{
		return wefta::fail(Error{"The relay server is already running at " + Url});
	}
	// Checked before the cast to 16 bits, which would turn 65536 into 0 and bind to an arbitrary
	// port.
	if (RequestedPort > MaxPort)
	{
		return wefta::fail(Error{"Failed to bind: port " + std::to_string(RequestedPort) + " is out of range"});
	}
	auto NewRuntime = std::make_unique<Runtime>(Runtime::configured_thread_count());
	auto Ledger = std::make_shared<RelayLedger>();
	auto NewRooms = std::make_shared<RoomTable>(Ledger, Limits.MaxServerQueuedBytes, NewRuntime->thread_count());
	// The outer result is that of `block_on`, the inner one that of `listen_on`; either can carry
	// the error.
	Result<Result<std::uint16_t>> Bound = NewRuntime->block_on(
		[&NewRuntime, RequestedPort, NewRooms, Origins = std::shared_ptr<const OriginPolicy>(Origins), Ledger, Limits = Limits]
		{ return listen_on(*NewRuntime, static_cast<std::uint16_t>(RequestedPort), NewRooms, Origins, Ledger, Limits); });
	if (!Bound.has_value())
	{
		return wefta::fail(Bound.error());
	}
	if (!Bound.value().has_value())
	{
		return wefta::fail(Bound.value().error());
	}
	ServerRuntime = std::move(NewRuntime);
	Rooms = std::move(NewRooms);
	Port = Bound.value().value();
	Url = "ws://127.0.0.1:" + std::to_string(Port);
	log_line("kor_crdt - Websocket server is listening at: " + Url);
	return Port;
}

void RelayServer::stop()
{
	if (!ServerRuntime)
	{
		return;
	}
	ServerRuntime->shutdown(Runtime::ShutdownTimeout);
	ServerRuntime.reset();
	Rooms.reset();
	Url.clear();
	Port = 0;
}

void RelayServer::allow_origin(std::string Origin)
{
	Origins->allow(std::move(Origin));
}

bool RelayServer::is_running() const
{
	return ServerRuntime != nullptr;
}

const std::string& RelayServer::url() const
{
	return Url;
}

std::uint16_t RelayServer::port() const
{
	return Port;
}

Runtime& RelayServer::runtime()
{
	return *ServerRuntime;
}

std::size_t RelayServer::peer_count(const std::string& Path) const
{
	return Rooms ? Rooms->peer_count(Path) : 0;
}
}
