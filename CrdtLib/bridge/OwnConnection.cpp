/*
 * Each living object holds one entry for its endpoint in a process-wide multiset, which is_own
 * searches under the same mutex. Equal endpoints are entered separately, so destroying one of two
 * such objects leaves the other known.
 */
#include "CrdtLib/bridge/OwnConnection.h"

#include <mutex>
#include <set>

namespace kor_crdt
{
namespace
{
struct Registry
{
	std::mutex Mutex;
	std::multiset<boost::asio::ip::tcp::endpoint> Ends;
};

Registry& registry()
{
	static Registry Instance;
	return Instance;
}
}

OwnConnection::OwnConnection(boost::asio::ip::tcp::endpoint InLocal)
	: Local(std::move(InLocal))
{
	const std::lock_guard Lock(registry().Mutex);
	registry().Ends.insert(Local);
}

OwnConnection::~OwnConnection()
{
	const std::lock_guard Lock(registry().Mutex);
	auto Found = registry().Ends.find(Local);
	if (Found != registry().Ends.end())
	{
		// Erasing through the iterator removes a single entry; erasing by value would remove all
		// equal ones.
		registry().Ends.erase(Found);
	}
}

bool OwnConnection::is_own(const boost::asio::ip::tcp::endpoint& Remote)
{
	const std::lock_guard Lock(registry().Mutex);
	return registry().Ends.contains(Remote);
}
}
