#include "CrdtLib/bridge/DocTransport.h"

#include "CrdtLib/bridge/Continuation.h"
#include "CrdtLib/bridge/Log.h"
#include "CrdtLib/bridge/RelayLimits.h"
#include "CrdtLib/bridge/TaskAnchors.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>

#include <utility>

namespace kor_crdt
{
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;

namespace
{
constexpr std::size_t WriteBufferBytes = 131072;

std::string render_bytes(beast::string_view Payload)
{
	std::string Text = "[";
	for (std::size_t Index = 0; Index < Payload.size(); ++Index)
	{
		Text += (Index ? ", " : "") + std::to_string(static_cast<unsigned char>(Payload[Index]));
	}
	return Text + "]";
}
}

void DocTransport::spawn(boost::asio::io_context& Context, std::string Url, CancellationToken Token, ChannelReceiver<ByteMessage> Outgoing,
	ChannelSender<ByteMessage> Incoming, std::chrono::milliseconds HandshakeTimeout)
{
	auto Transport =
		std::make_shared<DocTransport>(Context, std::move(Url), std::move(Token), std::move(Outgoing), std::move(Incoming), HandshakeTimeout);
	boost::asio::post(Transport->Strand, [Transport] { Transport->connect_task(); });
}

DocTransport::DocTransport(boost::asio::io_context& Context, std::string InUrl, CancellationToken InToken,
	ChannelReceiver<ByteMessage> InOutgoing, ChannelSender<ByteMessage> InIncoming, std::chrono::milliseconds InHandshakeTimeout)
	: Strand(boost::asio::make_strand(Context))
	, Anchors(boost::asio::use_service<TaskAnchors>(Context))
	, Resolver(Strand)
	, Socket(Strand)
	, HandshakeTimer(Strand)
	, HandshakeTimeout(InHandshakeTimeout)
	, Url(std::move(InUrl))
	, Token(std::move(InToken))
	, Outgoing(std::move(InOutgoing))
	, Incoming(std::move(InIncoming))
{
	// The relay refuses larger messages anyway; the limit keeps a stray server from making this
	// side buffer without end.
	Socket.read_message_max(RelayLimits::DefaultMaxMessageBytes);
	Socket.auto_fragment(false);
	Socket.write_buffer_bytes(WriteBufferBytes);
}

void DocTransport::connect_task()
{
	if (Token.is_cancelled())
	{
		return;
	}
	Result<WsUrl> Parsed = parse_ws_url(Url);
	if (!Parsed.has_value())
	{
		fail_connect(Parsed.error().Text);
		return;
	}
	Address = std::move(Parsed.value());
	HandshakeTimer.expires_after(HandshakeTimeout);
	HandshakeTimer.async_wait([Self = shared_from_this()](beast::error_code Failure) { Self->on_handshake_timeout(Failure); });
	Resolver.async_resolve(Address.Host, Address.Port,
		[Self = shared_from_this()](beast::error_code Failure, boost::asio::ip::tcp::resolver::results_type Addresses)
		{ Self->on_resolved(Failure, std::move(Addresses)); });
}

void DocTransport::on_resolved(beast::error_code Failure, boost::asio::ip::tcp::resolver::results_type Addresses)
{
	if (Failure)
	{
		fail_connect(Failure.message());
		return;
	}
	boost::asio::async_connect(beast::get_lowest_layer(Socket), Addresses,
		[Self = shared_from_this()](beast::error_code ConnectFailure, const boost::asio::ip::tcp::endpoint&) { Self->on_connected(ConnectFailure); });
}

void DocTransport::on_connected(beast::error_code Failure)
{
	if (Failure)
	{
		fail_connect(Failure.message());
		return;
	}
	beast::error_code LocalFailure;
	const boost::asio::ip::tcp::endpoint Local = beast::get_lowest_layer(Socket).local_endpoint(LocalFailure);
	if (!LocalFailure)
	{
		Own.emplace(Local);
	}
	Socket.async_handshake(Address.Host + ":" + Address.Port, Address.Target,
		[Self = shared_from_this()](beast::error_code HandshakeFailure) { Self->on_handshake(HandshakeFailure); });
}

void DocTransport::on_handshake(beast::error_code Failure)
{
	if (Failure)
	{
		fail_connect(Failure.message());
		return;
	}
	bConnected = true;
	HandshakeTimer.cancel();
	Socket.control_callback([this](websocket::frame_type Kind, beast::string_view Payload) { on_control(Kind, Payload); });
	Anchors.hold(shared_from_this());
	bSending = true;
	bReceiving = true;
	OnCancel = Token.subscribe(Strand, [Weak = weak_from_this()]
		{
			if (auto Self = Weak.lock())
			{
				Self->on_cancelled();
			}
		});
	send_next();
	receive_next();
}

void DocTransport::on_handshake_timeout(beast::error_code Failure)
{
	if (Failure || bConnected)
	{
		return;
	}
	// Closing the socket ends the step in progress, which then reports the failure.
	bTimedOut = true;
	Resolver.cancel();
	beast::error_code Ignored;
	beast::get_lowest_layer(Socket).close(Ignored);
}

void DocTransport::fail_connect(const std::string& Reason)
{
	HandshakeTimer.cancel();
	log_error("Failed to connect: " + (bTimedOut ? "no answer to the upgrade within " + std::to_string(HandshakeTimeout.count()) + " ms" : Reason));
	// Both channels close with the transport: later outgoing messages report Closed and the
	// document side sees its incoming channel end.
	Outgoing.reset();
	Incoming.reset();
}

void DocTransport::send_next()
{
	if (!bSending || !Outgoing)
	{
		end_send_loop();
		return;
	}
	Outgoing->async_recv(Strand, [Weak = weak_from_this()](std::optional<ByteMessage> Message)
		{
			if (auto Self = Weak.lock())
			{
				Self->on_outgoing(std::move(Message));
			}
		});
}

void DocTransport::on_outgoing(std::optional<ByteMessage> Message)
{
	if (!Message || !bSending || Token.is_cancelled())
	{
		end_send_loop();
		return;
	}
	Writing = std::move(*Message);
	Socket.binary(true);
	// A failed write loses that message only; the loop goes on with the next one.
	Socket.async_write(boost::asio::buffer(Writing), continuation([Self = shared_from_this()](beast::error_code, std::size_t)
		{
			Self->Writing = {};
			Self->send_next();
		}));
}

void DocTransport::receive_next()
{
	if (!bReceiving || !Incoming || Token.is_cancelled())
	{
		end_receive_loop();
		return;
	}
	ReadBuffer.clear();
	Socket.async_read(ReadBuffer, continuation([Self = shared_from_this()](beast::error_code Failure, std::size_t) { Self->on_read(Failure); }));
}

void DocTransport::on_read(beast::error_code Failure)
{
	// A close message, the end of the stream and a read error all end the loop: after an error
	// the stream has nothing more to give.
	if (Failure || !Incoming || Token.is_cancelled())
	{
		end_receive_loop();
		return;
	}
	const auto Data = ReadBuffer.data();
	if (Socket.got_text())
	{
		log_line("kor_crdt - Received non-binary message Text(\"" + beast::buffers_to_string(Data) + "\")");
		receive_next();
		return;
	}
	const auto* Begin = static_cast<const std::uint8_t*>(Data.data());
	ByteMessage Payload(Begin, Begin + Data.size());
	// Waiting for room is the only back-pressure: nothing more is read until the document side
	// has taken a message. A closed channel drops the payload.
	Incoming->async_send(std::move(Payload), Strand, [Weak = weak_from_this()](SendStatus)
		{
			if (auto Self = Weak.lock())
			{
				Self->receive_next();
			}
		});
}

void DocTransport::on_control(websocket::frame_type Kind, beast::string_view Payload)
{
	// The websocket layer answers pings and closes itself; pings and pongs are only reported.
	if (Kind == websocket::frame_type::close)
	{
		return;
	}
	const char* Name = Kind == websocket::frame_type::ping ? "Ping(" : "Pong(";
	log_line(std::string("kor_crdt - Received non-binary message ") + Name + render_bytes(Payload) + ")");
}

void DocTransport::on_cancelled()
{
	bSending = false;
	bReceiving = false;
	if (Outgoing)
	{
		Outgoing->close();
	}
	beast::error_code Ignored;
	beast::get_lowest_layer(Socket).close(Ignored);
}

void DocTransport::end_send_loop()
{
	bSending = false;
	Outgoing.reset();
	if (!bReceiving)
	{
		end();
	}
}

void DocTransport::end_receive_loop()
{
	bReceiving = false;
	Incoming.reset();
	if (!bSending)
	{
		end();
	}
}

void DocTransport::end()
{
	OnCancel.reset();
	beast::error_code Ignored;
	beast::get_lowest_layer(Socket).close(Ignored);
	Own.reset();
	Anchors.release(this);
}
}
