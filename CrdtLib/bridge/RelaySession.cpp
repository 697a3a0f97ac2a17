#include "CrdtLib/bridge/RelaySession.h"

#include "CrdtLib/bridge/CloseCode.h"
#include "CrdtLib/bridge/Continuation.h"
#include "CrdtLib/bridge/Log.h"
#include "CrdtLib/bridge/MemoryTrim.h"

#include <boost/asio/post.hpp>

#include <algorithm>
#include <string>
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

// A queue that held more than this gives its memory back once it is empty again.
constexpr std::size_t TrimAfterQueuedBytes = std::size_t{1} << 20;

std::size_t queue_cost(const RelayMessage& Message)
{
	return Message.held_bytes();
}

// A read leaves room for more than arrived; a message kept with much spare room is copied to its
// size, so that queues hold what arrived.
void fit(std::vector<std::uint8_t>& Payload)
{
	if (Payload.capacity() - Payload.size() > std::max<std::size_t>(64, Payload.size() / 8))
	{
		Payload.shrink_to_fit();
	}
}
}

RelaySession::RelaySession(boost::asio::ip::tcp::socket InSocket, std::shared_ptr<RoomTable> InRooms, std::shared_ptr<RelayLedger> InLedger,
	RelayLimits InLimits, RoomTable::PeerId InId, bool bInAdmitted)
	: Socket(std::move(InSocket))
	, Rooms(std::move(InRooms))
	, Ledger(std::move(InLedger))
	, Limits(InLimits)
	, Id(InId)
	, bAdmitted(bInAdmitted)
	, HandshakeTimer(Socket.get_executor())
	, Worker(static_cast<boost::asio::io_context&>(boost::asio::query(Socket.get_executor(), boost::asio::execution::context)).get_executor())
{
	Socket.read_message_max(Limits.MaxMessageBytes);
	Socket.auto_fragment(false);
	Socket.write_buffer_bytes(WriteBufferBytes);
	// Every write is one whole message; holding it back for more bytes only adds latency.
	beast::error_code Ignored;
	Socket.next_layer().set_option(boost::asio::ip::tcp::no_delay(true), Ignored);
}

RelaySession::~RelaySession()
{
	if (bAdmitted)
	{
		Ledger->close_connection();
	}
}

void RelaySession::accept(UpgradeRequest InRequest, std::string InPath, std::optional<RoomTable::Reservation> Room,
	std::chrono::steady_clock::time_point Deadline)
{
	Request = std::move(InRequest);
	HandshakeTimer.expires_at(Deadline);
	HandshakeTimer.async_wait([Self = shared_from_this()](beast::error_code Failure) { Self->on_handshake_timeout(Failure); });
	if (Room)
	{
		// Entered before the handshake answer goes out: messages for this peer wait in its
		// queue until the handshake is done. Once entered, the peer holds the room itself.
		Path = std::move(InPath);
		Rooms->enter(Path, Id, weak_from_this());
		bEntered = true;
		Room.reset();
	}
	// A request that is no upgrade gets the websocket layer's refusal and fails here.
	Socket.async_accept(Request, [Self = shared_from_this()](beast::error_code HandshakeFailure) { Self->on_handshake(HandshakeFailure); });
}

void RelaySession::on_handshake_timeout(beast::error_code Failure)
{
	if (Failure || bEnded || bUpgraded)
	{
		return;
	}
	log_handshake_failure("no upgrade within " + std::to_string(Limits.HandshakeTimeout.count()) + " ms");
	finish();
}

void RelaySession::on_handshake(beast::error_code Failure)
{
	if (Failure)
	{
		log_handshake_failure(Failure.message());
		finish();
		return;
	}
	bUpgraded = true;
	HandshakeTimer.expires_after(Limits.FirstMessageTimeout);
	HandshakeTimer.async_wait([Self = shared_from_this()](beast::error_code TimerFailure) { Self->on_silence(TimerFailure); });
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

void RelaySession::on_silence(beast::error_code Failure)
{
	if (Failure || bEnded || bHeard)
	{
		return;
	}
	log_error("kor_crdt - Relay peer disconnected: nothing arrived within " + std::to_string(Limits.FirstMessageTimeout.count())
		+ " ms of its upgrade");
	finish();
}

void RelaySession::heard()
{
	if (!bHeard)
	{
		bHeard = true;
		HandshakeTimer.cancel();
	}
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
	ReadTarget.reset();
	heard();
	fit(ReadData);
	Rooms->relay(Path, Id, RelayMessage{Socket.got_text() ? RelayMessageKind::Text : RelayMessageKind::Binary, std::move(ReadData)});
	ReadData = {};
	read_next();
}

void RelaySession::on_control(websocket::frame_type Kind, beast::string_view Payload)
{
	// The websocket layer answers pings and close handshakes itself; pings and pongs travel
	// on like data, a close never does.
	if (Kind == websocket::frame_type::close)
	{
		// A close without a body, or with a code the protocol does not allow, is answered with a
		// code of the relay's own instead of being echoed. Started here, the close goes out
		// before the layer's own answer.
		if (const std::optional<std::uint16_t> Answer = close_answer(Socket.reason().code))
		{
			Socket.async_close(websocket::close_reason(*Answer), [Self = shared_from_this()](beast::error_code) {});
		}
		return;
	}
	heard();
	const RelayMessageKind Relayed = Kind == websocket::frame_type::ping ? RelayMessageKind::Ping : RelayMessageKind::Pong;
	Rooms->relay(Path, Id, RelayMessage{Relayed, std::vector<std::uint8_t>(Payload.begin(), Payload.end())});
}

bool RelaySession::enqueue(RelayMessage&& Message)
{
	const std::size_t Cost = queue_cost(Message);
	const std::lock_guard Lock(OutboxMutex);
	if (bClosed)
	{
		return false;
	}
	if (QueuedBytes + Cost > Limits.MaxQueuedBytes)
	{
		bClosed = true;
		release_queue();
		boost::asio::post(Socket.get_executor(), [Self = shared_from_this(), Limit = Limits.MaxQueuedBytes]
			{ Self->on_dropped("its outgoing queue exceeded " + std::to_string(Limit) + " bytes"); });
		return false;
	}
	Outbox.push_back(std::move(Message));
	QueuedBytes += Cost;
	PeakQueuedBytes = std::max(PeakQueuedBytes, QueuedBytes);
	Ledger->add_queued(Cost);
	if (!bOpen || bWriterActive)
	{
		return false;
	}
	bWriterActive = true;
	return true;
}

std::size_t RelaySession::queued_bytes() const
{
	const std::lock_guard Lock(OutboxMutex);
	return QueuedBytes;
}

void RelaySession::drop(std::string_view Reason)
{
	const std::lock_guard Lock(OutboxMutex);
	if (bClosed)
	{
		return;
	}
	bClosed = true;
	release_queue();
	boost::asio::post(Socket.get_executor(), [Self = shared_from_this(), Text = std::string(Reason)] { Self->on_dropped(Text); });
}

void RelaySession::release_queue()
{
	const std::size_t Waiting = QueuedBytes - WritingBytes;
	Ledger->remove_queued(Waiting);
	QueuedBytes = WritingBytes;
	// Swapped rather than cleared, so that the queue's blocks go too.
	std::deque<RelayMessage>().swap(Outbox);
}

void RelaySession::wake_writer()
{
	// The peers of a room share its worker, so the write starts at once on the relaying thread.
	if (Worker.running_in_this_thread())
	{
		write_next();
		return;
	}
	boost::asio::post(Socket.get_executor(), [Self = shared_from_this()] { Self->write_next(); });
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
		WritingBytes = queue_cost(Writing);
	}
	auto OnWritten = continuation([Self = shared_from_this()](beast::error_code Failure, std::size_t = 0) { Self->on_write(Failure); });
	switch (Writing.Kind)
	{
	case RelayMessageKind::Text:
	case RelayMessageKind::Binary:
		Socket.text(Writing.Kind == RelayMessageKind::Text);
		Socket.async_write(boost::asio::buffer(Writing.Payload), OnWritten);
		break;
	case RelayMessageKind::Ping:
	case RelayMessageKind::Pong:
	{
		// Control payloads are at most 125 bytes, as they were when they arrived.
		const websocket::ping_data Payload(reinterpret_cast<const char*>(Writing.Payload.data()), Writing.Payload.size());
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
	bool bDrained = false;
	{
		const std::lock_guard Lock(OutboxMutex);
		QueuedBytes -= WritingBytes;
		Ledger->remove_queued(WritingBytes);
		WritingBytes = 0;
		if (QueuedBytes == 0 && PeakQueuedBytes > TrimAfterQueuedBytes)
		{
			PeakQueuedBytes = 0;
			std::deque<RelayMessage>().swap(Outbox);
			bDrained = true;
		}
	}
	Writing = {};
	if (bDrained)
	{
		give_back_free_memory();
	}
	if (Failure)
	{
		finish();
		return;
	}
	write_next();
}

void RelaySession::on_dropped(std::string Reason)
{
	log_error("kor_crdt - Relay peer disconnected: " + Reason);
	finish();
}

void RelaySession::finish()
{
	if (bEnded)
	{
		return;
	}
	bEnded = true;
	HandshakeTimer.cancel();
	bool bLarge = false;
	{
		const std::lock_guard Lock(OutboxMutex);
		bClosed = true;
		bLarge = PeakQueuedBytes > TrimAfterQueuedBytes;
		release_queue();
	}
	if (bLarge)
	{
		give_back_free_memory();
	}
	if (bEntered)
	{
		Rooms->leave(Path, Id);
	}
	beast::error_code Ignored;
	beast::get_lowest_layer(Socket).close(Ignored);
}
}
