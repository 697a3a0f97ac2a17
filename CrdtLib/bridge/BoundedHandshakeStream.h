// The layer under a websocket client: it passes every read and write through, and reads along the
// head of the upgrade response. A head that announces a body above the bound fails its read before
// the websocket layer sees it, which would otherwise reserve room for the whole body first.
#pragma once

#include <boost/asio/associated_executor.hpp>
#include <boost/asio/bind_executor.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/websocket/teardown.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace kor_crdt
{
template <class NextLayer>
class BoundedHandshakeStream
{
public:
	// Upgrade answers carry no body; a refusal's text is short.
	static constexpr std::uint64_t MaxResponseBodyBytes = 65536;

	using next_layer_type = NextLayer;
	using executor_type = typename NextLayer::executor_type;

	template <class... Args>
	explicit BoundedHandshakeStream(Args&&... InArgs) : Next(std::forward<Args>(InArgs)...)
	{
	}

	NextLayer& next_layer() { return Next; }
	const NextLayer& next_layer() const { return Next; }
	executor_type get_executor() { return Next.get_executor(); }

	template <class Buffers, class Handler>
	void async_write_some(const Buffers& Data, Handler&& Done)
	{
		Next.async_write_some(Data, std::forward<Handler>(Done));
	}

	template <class Buffers, class Handler>
	void async_read_some(const Buffers& Into, Handler&& Done)
	{
		if (bHeadRead)
		{
			Next.async_read_some(Into, std::forward<Handler>(Done));
			return;
		}
		auto Executor = boost::asio::get_associated_executor(Done, Next.get_executor());
		Next.async_read_some(Into,
			boost::asio::bind_executor(Executor,
				[this, Into, Done = std::decay_t<Handler>(std::forward<Handler>(Done))](boost::beast::error_code Failure, std::size_t Bytes) mutable
				{
					if (!Failure && !read_along(Into, Bytes))
					{
						Failure = boost::beast::http::error::body_limit;
						Bytes = 0;
					}
					std::move(Done)(Failure, Bytes);
				}));
	}

private:
	// Takes in the bytes read; false when the head is complete and announces too large a body.
	template <class Buffers>
	bool read_along(const Buffers& Into, std::size_t Bytes)
	{
		std::size_t Left = Bytes;
		for (auto It = boost::asio::buffer_sequence_begin(Into); Left > 0 && It != boost::asio::buffer_sequence_end(Into); ++It)
		{
			const boost::asio::const_buffer Part = *It;
			const std::size_t Taken = std::min(Left, Part.size());
			Head.append(static_cast<const char*>(Part.data()), Taken);
			Left -= Taken;
		}
		boost::beast::http::response_parser<boost::beast::http::empty_body> Parser;
		Parser.eager(false);
		Parser.body_limit(MaxResponseBodyBytes);
		boost::beast::error_code Failure;
		Parser.put(boost::asio::buffer(Head), Failure);
		if (Failure == boost::beast::http::error::need_more)
		{
			return true;
		}
		bHeadRead = true;
		std::string().swap(Head);
		// Any other fault of the head is the websocket layer's to report.
		return Failure != boost::beast::http::error::body_limit;
	}

	NextLayer Next;
	std::string Head;
	bool bHeadRead = false;
};

template <class NextLayer>
void teardown(boost::beast::role_type Role, BoundedHandshakeStream<NextLayer>& Stream, boost::beast::error_code& Failure)
{
	using boost::beast::websocket::teardown;
	teardown(Role, Stream.next_layer(), Failure);
}

template <class NextLayer, class Handler>
void async_teardown(boost::beast::role_type Role, BoundedHandshakeStream<NextLayer>& Stream, Handler&& Done)
{
	using boost::beast::websocket::async_teardown;
	async_teardown(Role, Stream.next_layer(), std::forward<Handler>(Done));
}
}
