// What a client sends the relay, through the same Beast layers with the relay's settings over an
// in-memory stream: an upgrade request with its room and Origin checks, then websocket frames up
// to the end of the input, close codes checked as the relay checks them. Never a crash or a hang.
#include "CrdtLib/bridge/Beast.h"
#include "CrdtLib/bridge/CloseCode.h"
#include "CrdtLib/bridge/OriginPolicy.h"
#include "CrdtLib/bridge/RoomPath.h"

#include <boost/beast/_experimental/test/stream.hpp>
#include <boost/beast/http/parser.hpp>

#include <cstdlib>
#include <string>
#include <string_view>

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	http::request_parser<http::empty_body> Parser;
	Parser.eager(false);
	beast::error_code Failure;
	Parser.put(boost::asio::buffer(data, size), Failure);
	if (Failure || !Parser.is_header_done())
	{
		return 0;
	}
	const http::request<http::empty_body>& Request = Parser.get();
	kor_crdt::OriginPolicy Origins;
	Origins.allow("http://localhost:8080");
	const auto [OriginBegin, OriginEnd] = Request.equal_range(http::field::origin);
	for (auto Field = OriginBegin; Field != OriginEnd; ++Field)
	{
		(void)Origins.is_allowed(std::string_view(Field->value().data(), Field->value().size()));
	}
	const std::string Room = kor_crdt::room_path(std::string_view(Request.target().data(), Request.target().size()));
	// The query never names the room.
	if (Room.empty() || Room.find('?') != std::string::npos)
	{
		std::abort();
	}
	if (!websocket::is_upgrade(Request))
	{
		return 0;
	}

	// The whole input as received: the handshake takes the request from it and keeps what follows
	// as the first frames.
	boost::asio::io_context Context;
	beast::test::stream Client(Context);
	websocket::stream<beast::test::stream> Server(Context);
	Server.next_layer().connect(Client);
	Server.read_message_max(64 * 1024);
	Server.auto_fragment(false);
	Server.accept(boost::asio::buffer(data, size), Failure);
	Client.close();
	if (Failure)
	{
		return 0;
	}
	Server.control_callback([&Server](websocket::frame_type Kind, beast::string_view)
		{
			if (Kind == websocket::frame_type::close)
			{
				(void)kor_crdt::close_answer(Server.reason().code);
			}
		});
	beast::flat_buffer Message;
	while (!Failure)
	{
		Message.clear();
		Server.read(Message, Failure);
	}
	return 0;
}
