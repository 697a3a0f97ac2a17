// What a server answers the document transport, over an in-memory stream with the transport's
// settings: the response to its upgrade request, then websocket frames up to the end of the
// input. Never a crash or a hang.
#include "CrdtLib/bridge/Beast.h"
#include "CrdtLib/bridge/RelayLimits.h"

#include <boost/beast/_experimental/test/stream.hpp>

namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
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
