// The generation runs of a mesh cache: batches (one in flight, the last completion flushes and
// starts the next), full runs after a project change (blocking, no OnMeshesIntegrated), the
// sequential switch, and a stress run on real threads.
#include "MeshCacheTestFixture.h"
#include "TestMeshCache.h"

#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Geometry/DynamicMeshAABBTree3.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCacheUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <random>

namespace
{
	using namespace MeshCacheTest;

	// Cache and Log are members, so they are still alive while the destructor body pumps the last
	// callbacks, which write to both.
	struct FMeshCacheRunsTest : FBFMeshCacheTestFixture
	{
		FTestCache Cache;
		std::vector<std::string> Log;
		int32 Integrations = 0;

		FMeshCacheRunsTest()
		{
			Record().Reset();
			// The broadcast goes into the same log as the post-processors and callbacks, so a test
			// can check its place among them as well as its count.
			Cache.OnMeshesIntegrated.AddLambda([this] {
				++Integrations;
				Log.push_back("integrated");
			});
		}

		~FMeshCacheRunsTest() override
		{
			// A test that stops at a failed ASSERT may leave builds held. They must be released
			// before the pump, which waits for the workers and would otherwise not return. The
			// range covers the ids these tests use.
			for (int32 Id = -1; Id < 1000; ++Id)
			{
				Record().Release(Id);
			}
			PumpUntilIdle();
		}

		// Empties the cache's pending full run so that its next generation is a batch.
		void StartInBatchMode()
		{
			// The advance makes a full run due whatever state the cache was in, and the next call
			// spends it on an empty queue.
			BFMeshCacheUtils::AdvanceProjectGeneration();
			Cache.GenerateQueuedMeshes();
		}

		// Name is captured by value because the callback runs after the request has returned.
		// Results is optional, and the vector behind it must live until the pump is done.
		void Request(int32 Id, const std::string& Name, std::vector<std::shared_ptr<FBFMeshCacheResult>>* Results = nullptr)
		{
			FTestCache::FCallback Callback;
			Callback.Delegate.BindLambda([this, Name, Results](const std::shared_ptr<FBFMeshCacheResult>& Result) {
				Log.push_back("called " + Name);
				if (Results != nullptr)
				{
					Results->push_back(Result);
				}
			});
			Cache.RequestNewMesh(FTestKey{Id}, Callback, FTestPostProcessor{&Log, Name});
		}
	};

	// A failed ASSERT leaves just this helper, not the calling test. The variable is global, so a
	// test that turns it on must turn it off again.
	void SetParallelForInSequence(bool bOn)
	{
		IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable("bf.Debug.RunParallelForInSequence");
		ASSERT_NE(Variable, nullptr);
		ASSERT_TRUE(Variable->Set(bOn, ECVF_SetByConsole));
	}

	TEST_F(FMeshCacheRunsTest, KeysWhoseObjectsWentAwayWhileQueuedAreNeverBuilt)
	{
		StartInBatchMode();
		{
			FBFEventContext Context("three requests");
			Request(1, "a");
			Request(2, "b");
			Request(3, "c");
			// The key is killed while the context still holds generation back, so it is removed
			// from the queue before a build can start.
			Record().Kill(2);
		}
		PumpUntilIdle();
		// Workers finish in any order, so the builds are sorted before comparing. The record keeps
		// growing over the whole test, which is why 1 and 3 appear again in the last check.
		const auto SortedBuilds = [] {
			std::vector<int32> Builds = Record().GetBuilds();
			std::sort(Builds.begin(), Builds.end());
			return Builds;
		};
		EXPECT_EQ(SortedBuilds(), (std::vector<int32>{1, 3}));
		EXPECT_EQ(std::count(Log.begin(), Log.end(), "called b"), 0);
		EXPECT_EQ(Integrations, 1);

		// Pruning on its own drops only the keys that went away.
		Record().Hold(4);
		// No context is open, so 4 starts a batch of its own at once and blocks there. That keeps
		// 5 and 6 in the queue, where pruning can be observed.
		Request(4, "d");
		Request(5, "e");
		Request(6, "f");
		EXPECT_EQ(Cache.NumQueuedMeshes(), 2) << "waiting for the batch of 4";
		Record().Kill(5);
		Cache.PruneInvalidKeys();
		EXPECT_EQ(Cache.NumQueuedMeshes(), 1);
		Record().Release(4);
		PumpUntilIdle();
		EXPECT_EQ(SortedBuilds(), (std::vector<int32>{1, 3, 4, 6}));
	}

	TEST_F(FMeshCacheRunsTest, TwoKeysAskedDuringABatchOfThreeWaitForItsLastCompletionThenGoOutTogether)
	{
		StartInBatchMode();
		for (const int32 Id : {1, 2, 3})
		{
			Record().Hold(Id);
		}
		{
			FBFEventContext Context("three requests");
			Request(1, "a");
			Request(2, "b");
			Request(3, "c");
			EXPECT_EQ(Cache.NumQueuedMeshes(), 3) << "deferred to the end of the context";
		}
		EXPECT_EQ(Cache.GetNumPendingTasks(), 3);
		Request(4, "d");
		Request(5, "e");
		EXPECT_EQ(Cache.NumQueuedMeshes(), 2) << "nothing starts while a batch is in flight";
		EXPECT_EQ(Cache.GetNumPendingTasks(), 3);

		// One after the other, so the results arrive in a known order.
		Record().Release(1);
		// The pending count falls when the game thread handles a completion, so the test has to
		// pump. PumpUntilIdle would not do here, as it waits for workers that are still held.
		ASSERT_TRUE(PumpUntil([&] { return Cache.GetNumPendingTasks() == 2; }));
		Record().Release(2);
		ASSERT_TRUE(PumpUntil([&] { return Cache.GetNumPendingTasks() == 1; }));
		EXPECT_TRUE(Log.empty()) << "the first two results wait for the third";
		EXPECT_EQ(Cache.NumQueuedMeshes(), 2);
		EXPECT_TRUE(Cache.HasPendingWork());

		Record().Release(3);
		ASSERT_TRUE(PumpUntil([&] { return Integrations == 1; }));
		// The results are served together once the count reaches zero, in the order their builds
		// completed, and the broadcast follows the last callback.
		EXPECT_EQ(Log, (std::vector<std::string>{"post a", "called a", "post b", "called b", "post c", "called c", "integrated"}));
		EXPECT_EQ(Cache.GetNumPendingTasks(), 2) << "the next batch holds the two keys asked meanwhile";
		EXPECT_EQ(Cache.NumQueuedMeshes(), 0);

		PumpUntilIdle();
		EXPECT_EQ(Integrations, 2);
		EXPECT_FALSE(Cache.HasPendingWork());
	}

	// An entry stops taking requests once its batch has started. The second request for 7
	// therefore gathers anew into a fresh entry, which waits for the running batch.
	TEST_F(FMeshCacheRunsTest, ARequesterAskingBeforeAndDuringABatchIsCalledTwiceOlderResultFirst)
	{
		StartInBatchMode();
		Record().Hold(7);
		std::vector<std::shared_ptr<FBFMeshCacheResult>> Results;
		Request(7, "first", &Results);
		EXPECT_EQ(Cache.GetNumPendingTasks(), 1) << "without a context the batch starts before the request returns";
		Request(7, "second", &Results);
		EXPECT_EQ(Cache.NumQueuedMeshes(), 1) << "the running entry takes no more requests";
		Record().Release(7);
		PumpUntilIdle();
		ASSERT_EQ(Results.size(), 2u);
		EXPECT_NE(Results[0], Results[1]);
		// The test generator writes the number of the gather into the first vertex: 1 for the
		// request that started the batch, 2 for the one made while it ran.
		EXPECT_EQ(Results[0]->Mesh->GetVertex(0).X, 1.0) << "built from the first gather";
		EXPECT_EQ(Results[1]->Mesh->GetVertex(0).X, 2.0) << "built from the second gather";
		EXPECT_TRUE(Results[0]->bIsReady.load());
		ASSERT_NE(Results[0]->Spatial, nullptr);
		EXPECT_TRUE(Results[0]->Spatial->IsValid());
		EXPECT_EQ(Integrations, 2);
	}

	TEST_F(FMeshCacheRunsTest, AFullRunBuildsEverythingBeforeReturningAndBroadcastsNothing)
	{
		// Unlike StartInBatchMode, this leaves the full run pending, so the end of the context
		// below triggers it.
		BFMeshCacheUtils::AdvanceProjectGeneration();
		{
			FBFEventContext Context("after a project change");
			for (const int32 Id : {1, 2, 3})
			{
				Request(Id, std::to_string(Id));
			}
		}
		// Nothing has been pumped yet, so finding all three builds here shows that closing the
		// context waited for them.
		std::vector<int32> Builds = Record().GetBuilds();
		std::sort(Builds.begin(), Builds.end());
		EXPECT_EQ(Builds, (std::vector<int32>{1, 2, 3})) << "built inside the blocking loop";
		EXPECT_EQ(Cache.GetNumPendingTasks(), 0) << "a full run takes no batch count";
		EXPECT_TRUE(Log.empty()) << "integrated later, as game-thread tasks";
		EXPECT_TRUE(Cache.HasPendingWork()) << "integrations still to run";
		PumpUntilIdle();
		// The results come back in the order the loop finished them, each request's post-processor
		// right before its callback.
		ASSERT_EQ(Log.size(), 6u);
		std::set<std::string> Served;
		for (size_t Index = 0; Index < Log.size(); Index += 2)
		{
			// "post " is five characters long, so "post 2" gives "2" and the next entry must be
			// "called 2". The fatal size check above makes reading Index + 1 valid.
			const std::string Name = Log[Index].substr(5);
			EXPECT_EQ(Log[Index + 1], "called " + Name);
			Served.insert(Name);
		}
		EXPECT_EQ(Served, (std::set<std::string>{"1", "2", "3"}));
		EXPECT_EQ(Integrations, 0) << "full runs send no OnMeshesIntegrated";
		EXPECT_FALSE(Cache.HasPendingWork());

		// The full run has been spent, so this request starts an ordinary batch, which does
		// broadcast.
		Request(4, "4");
		EXPECT_EQ(Cache.GetNumPendingTasks(), 1) << "the next generation is a batch";
		PumpUntilIdle();
		EXPECT_EQ(Integrations, 1);
	}

	TEST_F(FMeshCacheRunsTest, AFullRunDuringAnOldBatchRunsAtOnceAndTheOldResultsAreDroppedAtTheirFlush)
	{
		StartInBatchMode();
		Record().Hold(1);
		Request(1, "old");
		EXPECT_EQ(Cache.GetNumPendingTasks(), 1);
		// The project is replaced: the old batch's objects are gone, the next generation is full.
		BFMeshCacheUtils::AdvanceProjectGeneration();
		Record().Kill(1);
		// With no context open, the full run happens inside this call. Build 1 is still held and
		// so not yet in the record, and the one pending task belongs to the old batch.
		Request(2, "new");
		EXPECT_EQ(Record().GetBuilds(), (std::vector<int32>{2})) << "the full run does not wait for the batch in flight";
		EXPECT_EQ(Cache.GetNumPendingTasks(), 1);
		Record().Release(1);
		PumpUntilIdle();
		// The broadcast comes from the old batch, since the full run sends none. It arrives
		// although that batch had no result left to serve.
		EXPECT_EQ(Log, (std::vector<std::string>{"post new", "called new", "integrated"}))
			<< "the old result is dropped, its batch still ends";
		EXPECT_FALSE(Cache.HasPendingWork());
	}

	// The order is that of the requests: 5, 3, 9, 1 is not sorted by id, and the builds are
	// compared unsorted.
	TEST_F(FMeshCacheRunsTest, InSequenceAFullRunBuildsInKeyOrderOnTheCallingThread)
	{
		SetParallelForInSequence(true);
		BFMeshCacheUtils::AdvanceProjectGeneration();
		{
			FBFEventContext Context("sequential");
			for (const int32 Id : {5, 3, 9, 1})
			{
				Request(Id, std::to_string(Id));
			}
		}
		// The run has finished by the time the context closed, so the switch can go back before
		// the checks and does not reach later tests.
		SetParallelForInSequence(false);
		EXPECT_EQ(Record().GetBuilds(), (std::vector<int32>{5, 3, 9, 1}));
		for (const std::thread::id Thread : Record().BuildThreads)
		{
			EXPECT_EQ(Thread, std::this_thread::get_id());
		}
		PumpUntilIdle();
	}

	TEST_F(FMeshCacheRunsTest, FlushingNothingBroadcastsNothingAndOnlyDroppedResultsBroadcastOnce)
	{
		StartInBatchMode();
		Cache.FlushQueuedMeshIntegrations();
		Cache.GenerateQueuedMeshes();
		EXPECT_EQ(Integrations, 0);
		EXPECT_EQ(Cache.GetNumPendingTasks(), 0) << "an empty queue starts nothing";

		Record().Hold(1);
		Record().Hold(2);
		{
			FBFEventContext Context("two doomed");
			Request(1, "a");
			Request(2, "b");
		}
		// Both batch members are killed after the start but before their release, so the builds
		// still finish and the results are dropped at the flush.
		Record().Kill(1);
		Record().Kill(2);
		Record().Release(1);
		Record().Release(2);
		PumpUntilIdle();
		EXPECT_EQ(Log, (std::vector<std::string>{"integrated"})) << "no post-processing and no callback for invalid keys";

		// Until its OnMeshesIntegrated, a batch being served is still pending work.
		std::vector<bool> PendingInCallback;
		FTestCache::FCallback Callback;
		// HasPendingWork is asked from inside the callback, after the build has completed but
		// before the broadcast.
		Callback.Delegate.BindLambda([this, &PendingInCallback](const std::shared_ptr<FBFMeshCacheResult>&) {
			PendingInCallback.push_back(Cache.HasPendingWork());
		});
		Cache.RequestNewMesh(FTestKey{9}, Callback, FTestPostProcessor{});
		PumpUntilIdle();
		EXPECT_EQ(PendingInCallback, (std::vector<bool>{true}));
		EXPECT_FALSE(Cache.HasPendingWork());
	}

	TEST_F(FMeshCacheRunsTest, ABurstOfRequestsOnRealThreadsLosesNoCallbackAndDoublesNone)
	{
		StartInBatchMode();
		std::map<int32, int32> Calls;
		// The fixed seed repeats the same keys on every run with the same standard library.
		std::mt19937 Random(11);
		std::uniform_int_distribution<int32> AnyKey(0, 39);
		int32 Requests = 0;
		for (int32 Round = 0; Round < 40; ++Round)
		{
			// Every third round, starting with round 0, gets a context: 14 of the 40 rounds, or
			// 210 of the 600 requests. The optional lets the context end at the reset below, which
			// does nothing in the other rounds.
			std::optional<FBFEventContext> Context;
			if (Round % 3 == 0)
			{
				Context.emplace("burst");
			}
			for (int32 Index = 0; Index < 15; ++Index)
			{
				const int32 RequestId = Requests++;
				FTestCache::FCallback Callback;
				Callback.Delegate.BindLambda([&Calls, RequestId](const std::shared_ptr<FBFMeshCacheResult>&) { ++Calls[RequestId]; });
				Cache.RequestNewMesh(FTestKey{AnyKey(Random)}, Callback, FTestPostProcessor{});
			}
			Context.reset();
			// This does not wait for the workers, so later rounds ask for keys whose builds are
			// still running.
			ProcessGameThreadTasks();
		}
		PumpUntilIdle();
		EXPECT_FALSE(Cache.HasPendingWork());
		// The 600 requests share 40 keys, so many merge into one entry. 600 distinct ids mean that
		// no callback was lost, and a count of 1 for each means that none ran twice.
		ASSERT_EQ(static_cast<int32>(Calls.size()), Requests);
		for (const auto& [RequestId, Count] : Calls)
		{
			EXPECT_EQ(Count, 1) << "request " << RequestId;
		}
	}
}
