// The selection-id query against the read-back, from two threads at once: the render thread never
// sees half of a handed position and the game thread only ever gets an id that was published.
#include "Source/BrackenfoldRender/BFCursorExchange.h"

#include <gtest/gtest.h>

#include <thread>

TEST(CursorExchangeThreads, QueryAgainstReadBack)
{
	constexpr int Rounds = 20000;
	FBFCursorExchange Exchange;
	bool bTorn = false;
	bool bUnknownId = false;
	std::thread RenderThread([&] {
		for (int Round = 0; Round < Rounds; ++Round)
		{
			const FBFCursorPosition Position = Exchange.ReadPosition();
			bTorn = bTorn || Position.U != Position.V;
			Exchange.PublishId(static_cast<uint16_t>(Round % 1000));
		}
	});
	for (int Round = 0; Round < Rounds; ++Round)
	{
		const double Value = Round / static_cast<double>(Rounds);
		const uint16_t Id = Exchange.Exchange(FBFCursorPosition{Value, Value});
		bUnknownId = bUnknownId || (Id != FBFCursorExchange::NoSelectionId && Id >= 1000);
	}
	RenderThread.join();
	EXPECT_FALSE(bTorn);
	EXPECT_FALSE(bUnknownId);
	EXPECT_EQ(Exchange.GetId(), (Rounds - 1) % 1000);
}
