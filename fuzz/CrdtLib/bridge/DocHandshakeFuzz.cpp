// What a server answers the document transport, over an in-memory stream with the transport's
// settings: the response to its upgrade request, then websocket frames up to the end of the
// input. Never a crash or a hang. The websocket layer reserves room for the whole body that a
// response announces before reading it; a response announcing more than a megabyte is left out
// here (in the transport the allocation fails or succeeds untouched, and a failure ends only the
// runtime task that met it).
#include "CrdtLib/bridge/Beast.h"
#include "CrdtLib/bridge/RelayLimits.h"

#include <boost/beast/_experimental/test/stream.hpp>
#include <boost/beast/http/parser.hpp>

#include <cstdint>

namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;

namespace
{
bool announces_a_large_body(const uint8_t* data, size_t size)
{
	boost::beast::http::response_parser<boost::beast::http::empty_body> Head;
	Head.eager(false);
	beast::error_code Failure;
	Head.put(boost::asio::buffer(data, size), Failure);
	return Head.is_header_done() && Head.content_length() && *Head.content_length() > (std::uint64_t{1} << 20);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (announces_a_large_body(data, size))
	{
		return 0;
	}
	boost::asio::io_context Context;
	beast::test::stream Server(Context);
	websocket::stream<beast::test::stream> Client(Context);
	Client.next_layer().connect(Server);
	Client.next_layer().append(beast::string_view(reinterpret_cast<const char*>(data), size));
	Server.close();
	Client.read_message_max(kor_crdt::RelayLimits::DefaultMaxMessageBytes);
	Client.auto_fragment(false);
	beast::error_code Failure;
	Client.handshake("127.0.0.1:4000", "/doc/primary", Failure);
	beast::flat_buffer Message;
	while (!Failure)
	{
		Message.clear();
		Client.read(Message, Failure);
	}
	return 0;
}
