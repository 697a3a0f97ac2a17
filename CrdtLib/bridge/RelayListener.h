#pragma once

#include "CrdtLib/bridge/OriginPolicy.h"
#include "CrdtLib/bridge/RelayLedger.h"
#include "CrdtLib/bridge/RelayLimits.h"
#include "CrdtLib/bridge/RelayWorkers.h"
#include "CrdtLib/bridge/RoomTable.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <cstddef>
#include <memory>

namespace kor_crdt
{
// The accept loop of a relay server, on its first worker: the accepted connections are spread over
// the workers in turn, each to read its upgrade request there (`RelayUpgrade`). A failed accept (out of file descriptors, a connection
// aborted before it was taken) is retried after a short pause instead of ending the loop.
// Connections beyond the limit are still accepted, to be answered with 503.
class RelayListener final : public std::enable_shared_from_this<RelayListener>
{
public:
	RelayListener(RelayWorkers Workers, boost::asio::ip::tcp::acceptor Acceptor, std::shared_ptr<RoomTable> Rooms,
		std::shared_ptr<const OriginPolicy> Origins, std::shared_ptr<RelayLedger> Ledger, RelayLimits Limits);

	void start();

private:
	static constexpr std::chrono::milliseconds FirstRetryDelay{5};
	static constexpr std::chrono::milliseconds MaxRetryDelay{200};

	void accept_next();
	void on_accept(boost::system::error_code Failure, boost::asio::ip::tcp::socket Socket);

	const RelayWorkers Workers;
	boost::asio::ip::tcp::acceptor Acceptor;
	boost::asio::steady_timer RetryTimer;
	std::shared_ptr<RoomTable> Rooms;
	std::shared_ptr<const OriginPolicy> Origins;
	std::shared_ptr<RelayLedger> Ledger;
	const RelayLimits Limits;
	RoomTable::PeerId LastPeerId = 0;
	std::size_t NextWorker = 0;
	std::chrono::milliseconds RetryDelay = FirstRetryDelay;
	bool bFailing = false;
	bool bRefusing = false;
};
}
