#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct FFreshService
{
	int32 Value = 0;
};

struct FReplacedService
{
	int32 Value = 0;
};

struct FTwiceService
{
};

struct FReleasedService
{
};
}

TEST(InitializedSingletonDeathTest, GetBeforeInitializeStopsTheProgram)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_DEATH(BFInitializedSingleton<FFreshService>::Get(), "Singleton accessed before initialization, this is fatal!");
	EXPECT_EQ(BFInitializedSingleton<FFreshService>::Pin(), nullptr);
}

TEST(InitializedSingletonDeathTest, SecondInitializeWhileAliveStopsTheProgram)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_DEATH(
		{
			auto First = std::make_shared<FTwiceService>();
			BFInitializedSingleton<FTwiceService>::Initialize(First);
			BFInitializedSingleton<FTwiceService>::Initialize(std::make_shared<FTwiceService>());
		},
		"Singleton initialized twice, this is fatal!");
}

TEST(InitializedSingletonDeathTest, GetAfterTheOwnerReleasedStopsTheProgram)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	auto Owned = std::make_shared<FReleasedService>();
	BFInitializedSingleton<FReleasedService>::Initialize(Owned);
	EXPECT_EQ(&BFInitializedSingleton<FReleasedService>::Get(), Owned.get());
	Owned.reset();
	EXPECT_EQ(BFInitializedSingleton<FReleasedService>::Pin(), nullptr);
	EXPECT_DEATH(BFInitializedSingleton<FReleasedService>::Get(), "Singleton accessed before initialization, this is fatal!");
}

TEST(InitializedSingleton, NewOwnerInstallsAfterTheOldServiceDied)
{
	auto First = std::make_shared<FReplacedService>();
	First->Value = 1;
	BFInitializedSingleton<FReplacedService>::Initialize(First);
	EXPECT_EQ(BFInitializedSingleton<FReplacedService>::Get().Value, 1);
	EXPECT_EQ(First.use_count(), 1) << "the template holds no strong reference";

	First.reset();
	auto Second = std::make_shared<FReplacedService>();
	Second->Value = 2;
	BFInitializedSingleton<FReplacedService>::Initialize(Second);
	EXPECT_EQ(BFInitializedSingleton<FReplacedService>::Get().Value, 2);

	std::shared_ptr<FReplacedService> Pinned = BFInitializedSingleton<FReplacedService>::Pin();
	Second.reset();
	EXPECT_EQ(Pinned->Value, 2) << "a pin keeps the service alive past its owner";
}
