// What a server answers the document transport, over an in-memory stream with the transport's
// stream layers and settings: the response to its upgrade request, then websocket frames up to the
// end of the input. Never a crash or a hang. Every "{accept}" in the input is replaced with the
// accept value of the key the client sent, so that inputs get past the upgrade check to the frames.
#include "CrdtLib/bridge/Beast.h"
#include "CrdtLib/bridge/BoundedHandshakeStream.h"
#include "CrdtLib/bridge/RelayLimits.h"

#include <boost/asio/write.hpp>
#include <boost/beast/_experimental/test/stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/detail/hybi13.hpp>

#include <cstdint>
#include <string>

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;

namespace
{
using Client = websocket::stream<kor_crdt::BoundedHandshakeStream<beast::test::stream>>;

std::string answer(const uint8_t* data, size_t size, beast::string_view Key)
{
	websocket::detail::sec_ws_accept_type Accept;
	websocket::detail::make_sec_ws_accept(Accept, Key);
	const std::string Placeholder = "{accept}";
	std::string Answer(reinterpret_cast<const char*>(data), size);
	for (size_t At = Answer.find(Placeholder); At != std::string::npos; At = Answer.find(Placeholder, At + Accept.size()))
	{
		Answer.replace(At, Placeholder.size(), Accept.data(), Accept.size());
	}
	return Answer;
}

void read_all(Client& Peer, beast::flat_buffer& Message)
{
	Message.clear();
	Peer.async_read(Message, [&Peer, &Message](beast::error_code Failure, size_t)
		{
			if (!Failure)
			{
				read_all(Peer, Message);
			}
		});
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	boost::asio::io_context Context;
	beast::test::stream Server(Context);
	Client Peer(Context);
	Peer.next_layer().next_layer().connect(Server);
	Peer.read_message_max(kor_crdt::RelayLimits::DefaultMaxMessageBytes);
	Peer.auto_fragment(false);

	beast::flat_buffer Message;
	Peer.async_handshake("127.0.0.1:4000", "/doc/primary", [&](beast::error_code Failure)
		{
			if (!Failure)
			{
				read_all(Peer, Message);
			}
		});
	beast::flat_buffer Received;
	http::request<http::string_body> Request;
	http::async_read(Server, Received, Request, [&](beast::error_code Failure, size_t)
		{
			if (Failure)
			{
				return;
			}
			const std::string Answer = answer(data, size, Request[http::field::sec_websocket_key]);
			beast::error_code Ignored;
			boost::asio::write(Server, boost::asio::buffer(Answer), Ignored);
			Server.close();
		});
	Context.run();
	return 0;
}
