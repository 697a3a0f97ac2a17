/*
 * Checks that copies of a cancellation token share one flag, and that a subscriber's handler runs
 * when the given io_context is polled, at most once, and not after its subscription object is
 * gone.
 */
#include "CrdtLib/bridge/CancellationToken.h"

#include <boost/asio/io_context.hpp>

#include <gtest/gtest.h>

namespace
{
using kor_crdt::CancellationToken;

TEST(CancellationToken, CopiesShareTheFlagAndSubscribersHearOnce)
{
	boost::asio::io_context Context;
	const CancellationToken Token;
	const CancellationToken Copy = Token;
	int Calls = 0;
	auto Subscription = Copy.subscribe(Context.get_executor(), [&] { ++Calls; });
	EXPECT_FALSE(Copy.is_cancelled());

	Token.cancel();
	// The second cancel must not post the handler again, hence one call below.
	Token.cancel();
	EXPECT_TRUE(Copy.is_cancelled());
	Context.poll();
	EXPECT_EQ(Calls, 1);
}

TEST(CancellationToken, SubscribingAfterTheCancelHearsAtOnce)
{
	boost::asio::io_context Context;
	const CancellationToken Token;
	Token.cancel();
	bool bHeard = false;
	auto Subscription = Token.subscribe(Context.get_executor(), [&] { bHeard = true; });
	Context.poll();
	EXPECT_TRUE(bHeard);
}

TEST(CancellationToken, EndedSubscriptionHearsNothing)
{
	boost::asio::io_context Context;
	const CancellationToken Token;
	bool bHeard = false;
	{
		// The handle ends with this scope, before the cancel, which unsubscribes the handler.
		auto Subscription = Token.subscribe(Context.get_executor(), [&] { bHeard = true; });
	}
	Token.cancel();
	Context.poll();
	EXPECT_FALSE(bHeard);
}
}
