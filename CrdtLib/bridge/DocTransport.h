#pragma once

#include "CrdtLib/bridge/Beast.h"
#include "CrdtLib/bridge/BoundedHandshakeStream.h"
#include "CrdtLib/bridge/BoundedChannel.h"
#include "CrdtLib/bridge/CancellationToken.h"
#include "CrdtLib/bridge/OwnConnection.h"
#include "CrdtLib/bridge/WsUrl.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kor_crdt
{
class TaskAnchors;

using ByteMessage = std::vector<std::uint8_t>;

// The websocket client of one document connection: it connects once (never again), then a send
// loop writes every message of the outgoing channel as one binary message and a receive loop
// puts the payload of every binary message into the incoming channel, waiting while it is full.
// Both loops and the connect step run on one strand. Cancelling the token ends both loops and
// closes the socket without a close message. A connection whose upgrade has not been answered
// within the handshake timeout fails like one that could not be made, and so does an answer that
// announces a body above `BoundedHandshakeStream::MaxResponseBodyBytes`.
class DocTransport final : public std::enable_shared_from_this<DocTransport>
{
public:
	static constexpr std::chrono::milliseconds DefaultHandshakeTimeout{10000};

	// `ws_doc_connection::connect_task`, spawned detached; nobody waits for it.
	static void spawn(boost::asio::io_context& Context, std::string Url, CancellationToken Token, ChannelReceiver<ByteMessage> Outgoing,
		ChannelSender<ByteMessage> Incoming, std::chrono::milliseconds HandshakeTimeout = DefaultHandshakeTimeout);

	DocTransport(boost::asio::io_context& Context, std::string Url, CancellationToken Token, ChannelReceiver<ByteMessage> Outgoing,
		ChannelSender<ByteMessage> Incoming, std::chrono::milliseconds HandshakeTimeout);

private:
	using Stream = boost::beast::websocket::stream<BoundedHandshakeStream<boost::asio::ip::tcp::socket>>;

	void connect_task();
	void on_resolved(boost::beast::error_code Failure, boost::asio::ip::tcp::resolver::results_type Addresses);
	void on_connected(boost::beast::error_code Failure);
	void on_handshake(boost::beast::error_code Failure);
	void on_handshake_timeout(boost::beast::error_code Failure);
	void fail_connect(const std::string& Reason);

	void send_next();
	void on_outgoing(std::optional<ByteMessage> Message);
	void receive_next();
	void on_read(boost::beast::error_code Failure);
	void on_control(boost::beast::websocket::frame_type Kind, boost::beast::string_view Payload);
	void on_cancelled();
	void end_send_loop();
	void end_receive_loop();
	// Both loops have ended: the socket closes and the transport lets go of its anchor.
	void end();

	boost::asio::strand<boost::asio::io_context::executor_type> Strand;
	TaskAnchors& Anchors;
	boost::asio::ip::tcp::resolver Resolver;
	Stream Socket;
	boost::asio::steady_timer HandshakeTimer;
	const std::chrono::milliseconds HandshakeTimeout;
	const std::string Url;
	WsUrl Address;
	CancellationToken Token;
	CancellationSubscription OnCancel;
	std::optional<ChannelReceiver<ByteMessage>> Outgoing;
	std::optional<ChannelSender<ByteMessage>> Incoming;
	ByteMessage Writing;
	boost::beast::flat_buffer ReadBuffer;
	bool bSending = false;
	bool bReceiving = false;
	bool bConnected = false;
	bool bTimedOut = false;
	// Known to the relay of this process while the socket is open.
	std::optional<OwnConnection> Own;
};
}
