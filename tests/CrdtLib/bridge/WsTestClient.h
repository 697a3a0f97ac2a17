#pragma once

#include "CrdtLib/bridge/Beast.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <string>
#include <vector>

// A blocking websocket client for the relay tests.
class WsTestClient
{
public:
	WsTestClient(std::uint16_t Port, const std::string& Path) : Socket(Context)
	{
		Socket.next_layer().connect({boost::asio::ip::address_v4::loopback(), Port});
		Socket.handshake("127.0.0.1:" + std::to_string(Port), Path);
	}

	// Takes over a TCP connection that is already open.
	WsTestClient(boost::asio::ip::tcp::socket&& Open, std::uint16_t Port, const std::string& Path) : Socket(std::move(Open))
	{
		Socket.handshake("127.0.0.1:" + std::to_string(Port), Path);
	}

	void send_text(const std::string& Text)
	{
		Socket.text(true);
		Socket.write(boost::asio::buffer(Text));
	}

	void send_binary(const std::vector<std::uint8_t>& Bytes)
	{
		Socket.binary(true);
		Socket.write(boost::asio::buffer(Bytes));
	}

	// Reads one message; `bText` tells its kind.
	std::vector<std::uint8_t> read_bytes(bool* bText = nullptr)
	{
		boost::beast::flat_buffer Buffer;
		Socket.read(Buffer);
		if (bText)
		{
			*bText = Socket.got_text();
		}
		const auto* Begin = static_cast<const std::uint8_t*>(Buffer.data().data());
		return std::vector<std::uint8_t>(Begin, Begin + Buffer.size());
	}

	std::string read()
	{
		boost::beast::flat_buffer Buffer;
		Socket.read(Buffer);
		return boost::beast::buffers_to_string(Buffer.data());
	}

	// Sends a close with this code and returns the code of the close that answers it.
	std::uint16_t close_with(std::uint16_t Code)
	{
		boost::beast::error_code Failure;
		Socket.close(boost::beast::websocket::close_reason(Code), Failure);
		return Socket.reason().code;
	}

	// Reads until the stream fails; returns the error.
	boost::beast::error_code read_until_failure()
	{
		boost::beast::flat_buffer Buffer;
		boost::beast::error_code Failure;
		while (!Failure)
		{
			Socket.read(Buffer, Failure);
			Buffer.clear();
		}
		return Failure;
	}

private:
	boost::asio::io_context Context;
	boost::beast::websocket::stream<boost::asio::ip::tcp::socket> Socket;
};
