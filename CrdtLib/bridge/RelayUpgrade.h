#pragma once

#include "CrdtLib/bridge/AdmittedConnection.h"
#include "CrdtLib/bridge/Beast.h"
#include "CrdtLib/bridge/OriginPolicy.h"
#include "CrdtLib/bridge/RelayLedger.h"
#include "CrdtLib/bridge/RelayLimits.h"
#include "CrdtLib/bridge/RelayWorkers.h"
#include "CrdtLib/bridge/RoomTable.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <memory>
#include <string>

namespace kor_crdt
{
// The first step of an accepted relay connection, on the worker that accepted it: it reads the
// upgrade request, answers 503 when the connection was not admitted, 403 when its Origin is
// not allowed and 503 when it is another program's and the connections left are kept for the page
// and the application, and otherwise moves the connection to the worker that serves its room, where a
// `RelaySession` answers the upgrade and relays. A request that is no upgrade goes to a session
// on this worker, which gives the websocket layer's refusal. The handshake timeout counts from
// the accept.
class RelayUpgrade final : public std::enable_shared_from_this<RelayUpgrade>
{
public:
	RelayUpgrade(boost::asio::ip::tcp::socket Socket, RelayWorkers Workers, std::shared_ptr<RoomTable> Rooms,
		std::shared_ptr<const OriginPolicy> Origins, std::shared_ptr<RelayLedger> Ledger, RelayLimits Limits, RoomTable::PeerId Id,
		bool bAdmitted);

	void start();

private:
	struct Arrival;

	void on_request(boost::beast::error_code Failure);
	void on_timeout(boost::beast::error_code Failure);
	void refuse(boost::beast::http::status Status, std::string Body);
	void hand_over();
	void end();

	boost::asio::ip::tcp::socket Socket;
	const RelayWorkers Workers;
	const std::shared_ptr<RoomTable> Rooms;
	const std::shared_ptr<const OriginPolicy> Origins;
	const std::shared_ptr<RelayLedger> Ledger;
	const RelayLimits Limits;
	const RoomTable::PeerId Id;
	const bool bAdmitted;
	const std::chrono::steady_clock::time_point Deadline;
	AdmittedConnection Admission;
	OtherConnection Other;
	boost::asio::steady_timer Timer;
	boost::beast::flat_buffer RequestBuffer;
	boost::beast::http::request<boost::beast::http::empty_body> Request;
	bool bEnded = false;
};
}
