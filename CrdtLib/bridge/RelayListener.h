#pragma once

#include "CrdtLib/bridge/OriginPolicy.h"
#include "CrdtLib/bridge/RelayLedger.h"
#include "CrdtLib/bridge/RelayLimits.h"
#include "CrdtLib/bridge/RelayUpgrade.h"
#include "CrdtLib/bridge/RelayWorkers.h"
#include "CrdtLib/bridge/RoomTable.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <deque>
#include <cstddef>
#include <memory>

namespace kor_crdt
{
// The accept loop of a relay server, on its first worker: the accepted connections are spread over
// the workers in turn, each to read its upgrade request there (`RelayUpgrade`). A failed accept (out of file descriptors, a connection
// aborted before it was taken) is retried after a short pause instead of ending the loop.
// At the limit, the oldest admitted connection that still has not sent its upgrade request is
// closed to make room for the new one, so that connections held open without a request keep
// nobody out; with none such, connections beyond the limit are still accepted, to be answered
// with 503.
class RelayListener final : public std::enable_shared_from_this<RelayListener>
{
public:
	RelayListener(RelayWorkers Workers, boost::asio::ip::tcp::acceptor Acceptor, std::shared_ptr<RoomTable> Rooms,
		std::shared_ptr<const OriginPolicy> Origins, std::shared_ptr<RelayLedger> Ledger, RelayLimits Limits);

	void start();

private:
	static constexpr std::chrono::milliseconds FirstRetryDelay{5};
	static constexpr std::chrono::milliseconds MaxRetryDelay{200};
	// How far above the connection limit new connections may go while evicted ones close.
	static constexpr std::size_t EvictionsUnderWay = 64;

	void accept_next();
	void on_accept(boost::system::error_code Failure, boost::asio::ip::tcp::socket Socket);
	// Closes the oldest admitted connection still waiting for its request; false when there is none.
	bool evict_oldest_waiting();
	// Lets go of the arrivals that have gone on or ended.
	void forget_settled_arrivals();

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
	// The admitted connections in the order they came, while they may still wait for their request.
	std::deque<std::weak_ptr<RelayUpgrade>> Arrivals;
};
}
