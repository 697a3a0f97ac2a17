#include "CrdtLib/bridge/RelaySession.h"

#include "CrdtLib/bridge/Continuation.h"
#include "CrdtLib/bridge/Log.h"
#include "CrdtLib/bridge/RoomPath.h"

#include <boost/asio/defer.hpp>
#include <boost/asio/post.hpp>

#include <utility>

namespace kor_crdt
{
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;

namespace
{
// The write buffer that frames outgoing messages; messages themselves go out unsplit.
constexpr std::size_t WriteBufferBytes = 131072;

void report_handshake_failure(std::string_view Reason)
{
	log_error(std::string("Error during the websocket handshake occurred: ").append(Reason));
}
}

RelaySession::RelaySession(boost::asio::ip::tcp::socket InSocket, std::shared_ptr<RoomTable> InRooms,
	std::shared_ptr<const OriginPolicy> InOrigins, RelayLimits InLimits, RoomTable::PeerId InId)
	: Socket(std::move(InSocket))
	, Rooms(std::move(InRooms))
	, Origins(std::move(InOrigins))
	, Limits(InLimits)
	, Id(InId)
{
	Socket.read_message_max(Limits.MaxMessageBytes);
	Socket.auto_fragment(false);
	Socket.write_buffer_bytes(WriteBufferBytes);
	// Every write is one whole message; holding it back for more bytes only adds latency.
	beast::error_code Ignored;
	Socket.next_layer().set_option(boost::asio::ip::tcp::no_delay(true), Ignored);
}

void RelaySession::start()
{
	boost::asio::post(Socket.get_executor(), [Self = shared_from_this()]
		{
			http::async_read(Self->Socket.next_layer(), Self->RequestBuffer, Self->Request,
				[Self](beast::error_code Failure, std::size_t) { Self->on_request(Failure); });
		});
}

void RelaySession::on_request(beast::error_code Failure)
{
	if (Failure)
	{
		report_handshake_failure(Failure.message());
		finish();
		return;
	}
	const auto [OriginBegin, OriginEnd] = Request.equal_range(http::field::origin);
	for (auto Field = OriginBegin; Field != OriginEnd; ++Field)
	{
		const std::string_view Origin(Field->value().data(), Field->value().size());
		if (!Origins->is_allowed(Origin))
		{
			refuse_origin(Origin);
			return;
		}
	}
	if (websocket::is_upgrade(Request))
	{
		// Entered before the handshake answer goes out: messages for this peer wait in its
		// queue until the handshake is done.
		Path = room_path(std::string_view(Request.target().data(), Request.target().size()));
		Rooms->enter(Path, Id, weak_from_this());
		bEntered = true;
	}
	// A request that is no upgrade gets the websocket layer's refusal and fails here.
	Socket.async_accept(Request, [Self = shared_from_this()](beast::error_code HandshakeFailure) { Self->on_handshake(HandshakeFailure); });
}

void RelaySession::refuse_origin(std::string_view Origin)
{
	report_handshake_failure(std::string("origin not allowed: ").append(Origin));
	auto Response = std::make_shared<http::response<http::string_body>>(http::status::forbidden, Request.version());
	Response->set(http::field::content_type, "text/plain");
	Response->keep_alive(false);
	Response->body() = "Origin not allowed\n";
	Response->prepare_payload();
	http::async_write(Socket.next_layer(), *Response,
		[Self = shared_from_this(), Response](beast::error_code, std::size_t) { Self->finish(); });
}

void RelaySession::on_handshake(beast::error_code Failure)
{
	if (Failure)
	{
		report_handshake_failure(Failure.message());
		finish();
		return;
	}
	Socket.control_callback([this](websocket::frame_type Kind, beast::string_view Payload) { on_control(Kind, Payload); });
	{
		const std::lock_guard Lock(OutboxMutex);
		bOpen = true;
		bWriterActive = !Outbox.empty();
	}
	if (bWriterActive)
	{
		write_next();
	}
	read_next();
}

void RelaySession::read_next()
{
	ReadData.clear();
	ReadTarget.emplace(ReadData);
	Socket.async_read(*ReadTarget, continuation([Self = shared_from_this()](beast::error_code Failure, std::size_t) { Self->on_read(Failure); }));
}

void RelaySession::on_read(beast::error_code Failure)
{
	// A close handshake, a vanished peer, a message over the limit and a read error all end
	// the connection the same way.
	if (Failure)
	{
		finish();
		return;
	}
	RelayMessage Message;
	Message.Kind = Socket.got_text() ? RelayMessageKind::Text : RelayMessageKind::Binary;
	ReadTarget.reset();
	Message.Payload = std::make_shared<const std::vector<std::uint8_t>>(std::move(ReadData));
	ReadData = {};
	Rooms->relay(Path, Id, Message);
	read_next();
}

void RelaySession::on_control(websocket::frame_type Kind, beast::string_view Payload)
{
	// The websocket layer answers pings and close handshakes itself; pings and pongs travel
	// on like data, a close never does.
	if (Kind == websocket::frame_type::close)
	{
		return;
	}
	RelayMessage Message;
	Message.Kind = Kind == websocket::frame_type::ping ? RelayMessageKind::Ping : RelayMessageKind::Pong;
	Message.Payload = std::make_shared<const std::vector<std::uint8_t>>(Payload.begin(), Payload.end());
	Rooms->relay(Path, Id, Message);
}

bool RelaySession::enqueue(const RelayMessage& Message)
{
	const std::lock_guard Lock(OutboxMutex);
	if (bClosed)
	{
		return false;
	}
	if (QueuedBytes + Message.size() > Limits.MaxQueuedBytes)
	{
		bClosed = true;
		Outbox.clear();
		boost::asio::post(Socket.get_executor(), [Self = shared_from_this()] { Self->on_overflow(); });
		return false;
	}
	Outbox.push_back(Message);
	QueuedBytes += Message.size();
	if (!bOpen || bWriterActive)
	{
		return false;
	}
	bWriterActive = true;
	return true;
}

void RelaySession::wake_writer()
{
	// Deferred, the write runs on the relaying worker once its read handler returns instead
	// of waking another worker for every message.
	boost::asio::defer(Socket.get_executor(), [Self = shared_from_this()] { Self->write_next(); });
}

void RelaySession::write_next()
{
	{
		const std::lock_guard Lock(OutboxMutex);
		if (bEnded || Outbox.empty())
		{
			bWriterActive = false;
			return;
		}
		Writing = std::move(Outbox.front());
		Outbox.pop_front();
	}
	auto OnWritten = continuation([Self = shared_from_this()](beast::error_code Failure, std::size_t = 0) { Self->on_write(Failure); });
	switch (Writing.Kind)
	{
	case RelayMessageKind::Text:
	case RelayMessageKind::Binary:
		Socket.text(Writing.Kind == RelayMessageKind::Text);
		Socket.async_write(boost::asio::buffer(*Writing.Payload), OnWritten);
		break;
	case RelayMessageKind::Ping:
	case RelayMessageKind::Pong:
	{
		// Control payloads are at most 125 bytes, as they were when they arrived.
		const websocket::ping_data Payload(reinterpret_cast<const char*>(Writing.Payload->data()), Writing.Payload->size());
		if (Writing.Kind == RelayMessageKind::Ping)
		{
			Socket.async_ping(Payload, OnWritten);
		}
		else
		{
			Socket.async_pong(Payload, OnWritten);
		}
		break;
	}
	}
}

void RelaySession::on_write(beast::error_code Failure)
{
	{
		const std::lock_guard Lock(OutboxMutex);
		QueuedBytes -= Writing.size();
	}
	Writing = {};
	if (Failure)
	{
		finish();
		return;
	}
	write_next();
}

void RelaySession::on_overflow()
{
	log_error("kor_crdt - Relay peer disconnected: its outgoing queue exceeded " + std::to_string(Limits.MaxQueuedBytes) + " bytes");
	finish();
}

void RelaySession::finish()
{
	if (bEnded)
	{
		return;
	}
	bEnded = true;
	{
		const std::lock_guard Lock(OutboxMutex);
		bClosed = true;
		Outbox.clear();
	}
	if (bEntered)
	{
		Rooms->leave(Path, Id);
	}
	beast::error_code Ignored;
	beast::get_lowest_layer(Socket).close(Ignored);
}
}
