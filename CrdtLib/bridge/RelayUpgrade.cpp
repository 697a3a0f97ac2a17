/*
 * Takes one accepted connection from its first byte to a verdict: an HTTP refusal, or a
 * `RelaySession` on the worker that serves the requested room. Reading the request and the
 * deadline timer run side by side on the socket's worker, and `bEnded` makes the later of the two
 * do nothing. A request that passes the checks travels as an `Arrival`, which carries the socket,
 * the room reservation and the connection's places in the ledger, and opens the session once it is
 * on the right worker.
 */
#include "CrdtLib/bridge/RelayUpgrade.h"

#include "CrdtLib/bridge/Log.h"
#include "CrdtLib/bridge/OwnConnection.h"
#include "CrdtLib/bridge/RelaySession.h"
#include "CrdtLib/bridge/RoomPath.h"

#include <boost/asio/post.hpp>

#include <unistd.h>

#include <optional>
#include <string_view>
#include <utility>

namespace kor_crdt
{
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using boost::asio::ip::tcp;

namespace
{
// Moves an open socket to another worker: from then on that worker's reactor watches it.
bool move_socket(tcp::socket& From, tcp::socket& To)
{
	beast::error_code Failure;
	// Gives up the descriptor without closing it, so from here until `assign` succeeds no socket
	// object owns it and a failure must close it by hand.
	const tcp::socket::native_handle_type Handle = From.release(Failure);
	if (!Failure)
	{
		To.assign(tcp::v4(), Handle, Failure);
		if (Failure)
		{
			::close(Handle);
		}
	}
	if (Failure)
	{
		log_handshake_failure(Failure.message());
	}
	return !Failure;
}
}

// A connection on its way to the session that answers its upgrade.
struct RelayUpgrade::Arrival
{
	tcp::socket Socket;
	std::shared_ptr<RoomTable> Rooms;
	std::shared_ptr<RelayLedger> Ledger;
	RelayLimits Limits;
	RoomTable::PeerId Id = 0;
	AdmittedConnection Admission;
	OtherConnection Other;
	http::request<http::empty_body> Request;
	std::string Path;
	std::optional<RoomTable::Reservation> Room;
	std::chrono::steady_clock::time_point Deadline;

	// On the worker that owns the socket.
	void open()
	{
		auto Session = std::make_shared<RelaySession>(std::move(Socket), std::move(Rooms), std::move(Ledger), Limits, Id, /*bAdmitted=*/true);
		// The session's destructor now gives the connection back to the ledger, so the admission
		// must let go of it here or it would be counted off twice.
		Admission.hand_over();
		Session->count_as_other(std::move(Other));
		Session->accept(std::move(Request), std::move(Path), std::move(Room), Deadline);
	}
};

RelayUpgrade::RelayUpgrade(tcp::socket InSocket, RelayWorkers InWorkers, std::shared_ptr<RoomTable> InRooms,
	std::shared_ptr<const OriginPolicy> InOrigins, std::shared_ptr<RelayLedger> InLedger, RelayLimits InLimits, RoomTable::PeerId InId,
	bool bInAdmitted)
	: Socket(std::move(InSocket))
	, Workers(std::move(InWorkers))
	, Rooms(std::move(InRooms))
	, Origins(std::move(InOrigins))
	, Ledger(std::move(InLedger))
	, Limits(InLimits)
	, Id(InId)
	, bAdmitted(bInAdmitted)
	, Deadline(std::chrono::steady_clock::now() + Limits.HandshakeTimeout)
	, Admission(bAdmitted ? AdmittedConnection(Ledger) : AdmittedConnection())
	, Timer(Socket.get_executor())
{
}

void RelayUpgrade::start()
{
	// The listener calls this from its own worker; posting keeps the socket and timer on theirs.
	// The deadline was fixed at construction, so time spent queued here counts against it.
	boost::asio::post(Socket.get_executor(), [Self = shared_from_this()]
		{
			Self->Timer.expires_at(Self->Deadline);
			Self->Timer.async_wait([Self](beast::error_code Failure) { Self->on_timeout(Failure); });
			http::async_read(Self->Socket, Self->RequestBuffer, Self->Request, [Self](beast::error_code Failure, std::size_t) { Self->on_request(Failure); });
		});
}

void RelayUpgrade::on_request(beast::error_code Failure)
{
	if (bEnded)
	{
		return;
	}
	if (Failure)
	{
		log_handshake_failure(Failure.message());
		end();
		return;
	}
	// Looked at only after the request was read, so that a connection over the limit gets a proper
	// HTTP answer.
	if (!bAdmitted)
	{
		refuse(http::status::service_unavailable, "Too many connections\n");
		return;
	}
	// The header may be repeated: each value must be allowed, and one that is not refuses the
	// request even after allowed ones.
	const auto [OriginBegin, OriginEnd] = Request.equal_range(http::field::origin);
	bool bPage = false;
	for (auto Field = OriginBegin; Field != OriginEnd; ++Field)
	{
		const std::string_view Origin(Field->value().data(), Field->value().size());
		if (!Origins->is_allowed(Origin))
		{
			log_handshake_failure(std::string("origin not allowed: ").append(Origin));
			refuse(http::status::forbidden, "Origin not allowed\n");
			return;
		}
		bPage = true;
	}
	beast::error_code NoRemote;
	const tcp::endpoint Remote = Socket.remote_endpoint(NoRemote);
	// A connection whose remote address cannot be read counts as another program's, the stricter
	// case.
	if (!bPage && (NoRemote || !OwnConnection::is_own(Remote)))
	{
		if (!Ledger->open_other(Limits.max_other_connections()))
		{
			if (Ledger->first_refusal_of_others())
			{
				log_error("kor_crdt - Refusing connections of other programs with 503: " + std::to_string(Limits.max_other_connections())
					+ " are open, the rest is kept for the page and the application");
			}
			refuse(http::status::service_unavailable, "Too many connections\n");
			return;
		}
		Other = OtherConnection(Ledger);
	}
	hand_over();
}

void RelayUpgrade::on_timeout(beast::error_code Failure)
{
	if (Failure || bEnded)
	{
		return;
	}
	log_handshake_failure("no upgrade within " + std::to_string(Limits.HandshakeTimeout.count()) + " ms");
	end();
}

void RelayUpgrade::refuse(http::status Status, std::string Body)
{
	auto Response = std::make_shared<http::response<http::string_body>>(Status, Request.version());
	Response->set(http::field::content_type, "text/plain");
	Response->keep_alive(false);
	Response->body() = std::move(Body);
	Response->prepare_payload();
	// The handler's copy keeps the response alive until it is written. `bEnded` stays false
	// meanwhile, so the deadline still cuts off a client that does not take the answer.
	http::async_write(Socket, *Response, [Self = shared_from_this(), Response](beast::error_code, std::size_t) { Self->end(); });
}

void RelayUpgrade::hand_over()
{
	// Cancelling cannot recall a timer handler that is already queued with success; the flag makes
	// that one return.
	bEnded = true;
	Timer.cancel();
	Arrival Next{tcp::socket(Socket.get_executor()), Rooms, Ledger, Limits, Id, std::move(Admission), std::move(Other), std::move(Request),
		{}, {}, Deadline};
	boost::asio::execution_context& Here = boost::asio::query(Socket.get_executor(), boost::asio::execution::context);
	boost::asio::io_context* Target = nullptr;
	// A request that is no upgrade has no room and stays on this worker, where the session's
	// websocket layer refuses it.
	if (websocket::is_upgrade(Next.Request))
	{
		Next.Path = room_path(std::string_view(Next.Request.target().data(), Next.Request.target().size()));
		// Reserved before the move, since the reservation tells which worker serves the room; the
		// session holds it until it has entered.
		Next.Room.emplace(Rooms->reserve(Next.Path));
		Target = Workers->at(Next.Room->worker());
	}
	if (Target == nullptr || Target == &Here)
	{
		Next.Socket = std::move(Socket);
		Next.open();
		return;
	}
	// Built on the target's context, so that the completions of the moved connection run on that
	// worker.
	Next.Socket = tcp::socket(*Target);
	if (move_socket(Socket, Next.Socket))
	{
		boost::asio::post(*Target, [Next = std::move(Next)]() mutable { Next.open(); });
	}
}

void RelayUpgrade::end()
{
	// Can run twice, as when the deadline passes during a refusal and the aborted write then
	// completes; the second close has no effect.
	bEnded = true;
	Timer.cancel();
	beast::error_code Ignored;
	Socket.close(Ignored);
}
}
