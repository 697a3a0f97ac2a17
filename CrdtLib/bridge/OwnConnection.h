#pragma once

#include <boost/asio/ip/tcp.hpp>

namespace kor_crdt
{
// The local end of one of this process's own connections to the relay, known for as long as the
// object lives, so that the relay can tell its own document connections from other programs'
// on the loopback interface. Safe to use from any thread.
class OwnConnection
{
public:
	explicit OwnConnection(boost::asio::ip::tcp::endpoint Local);
	OwnConnection(const OwnConnection&) = delete;
	OwnConnection& operator=(const OwnConnection&) = delete;
	~OwnConnection();

	// Whether a connection that reached the relay from `Remote` is one of them.
	static bool is_own(const boost::asio::ip::tcp::endpoint& Remote);

private:
	const boost::asio::ip::tcp::endpoint Local;
};
}
