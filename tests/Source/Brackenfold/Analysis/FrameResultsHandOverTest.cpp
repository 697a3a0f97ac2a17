/*
 * Drives the structural frames pipeline of one key plan through whole runs and checks when it
 * publishes, when it skips and which run stamp the published block carries. The fixture keeps one
 * pipeline for a test, so a second run sees what the first one left behind. RunFrames returns the
 * classes of the stages visited, which is how a test tells a publishing run from one that ended in
 * the skip stage. The last test copies the published block on a second thread while the main
 * thread goes on publishing.
 */
#include "PipelineFixture.h"

#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFPublishFrameResultsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSkipUnchangedFramesStage.h"

#include <atomic>
#include <memory>
#include <thread>
#include <typeindex>
#include <vector>

namespace
{
	class FrameResultsHandOver : public FPipelineFixture
	{
	protected:
		FrameResultsHandOver()
		{
			Frames = std::make_shared<FBFStructuralFramesPipeline>();
			Frames->OwnerKey = FBFDataObjectKey(KeyPlans[0]);
		}

		// Runs the pipeline to its end; the classes of the stages it executed.
		std::vector<std::type_index> RunFrames()
		{
			// The trace is made before the run starts, because Take is asked for this run's visits
			// only once all tasks are done.
			FStageTrace Trace;
			EXPECT_TRUE(Frames->Run(Project));
			RunAllPipelineTasks();
			std::vector<std::type_index> Classes;
			for (const FStageVisit& Visit : Trace.Take())
			{
				Classes.push_back(Visit.Class);
			}
			return Classes;
		}

		static bool Contains(const std::vector<std::type_index>& Classes, const std::type_info& Class)
		{
			return std::find(Classes.begin(), Classes.end(), std::type_index(Class)) != Classes.end();
		}

		int64 PublishedStamp() const
		{
			FBFKeyPlanDataBlock Copy;
			return Frames->CopyPublishedResults(Copy).RunStamp;
		}

		std::shared_ptr<FBFStructuralFramesPipeline> Frames;
	};

	TEST_F(FrameResultsHandOver, ARunWithNothingChangedEndsInTheSkipStageAndConfirmsThePublishedResults)
	{
		EXPECT_FALSE(Frames->AreResultsPublished());
		EXPECT_EQ(Frames->GetLatestRunStamp(), 0);
		const std::vector<std::type_index> First = RunFrames();
		EXPECT_TRUE(Contains(First, typeid(FBFPublishFrameResultsStage)));
		EXPECT_TRUE(Frames->AreResultsPublished());
		const int64 FirstStamp = Frames->GetLatestRunStamp();
		EXPECT_NE(FirstStamp, 0);
		EXPECT_EQ(PublishedStamp(), FirstStamp);

		const std::vector<std::type_index> Second = RunFrames();
		ASSERT_FALSE(Second.empty());
		EXPECT_EQ(Second.back(), std::type_index(typeid(FBFSkipUnchangedFramesStage))) << "the run ends there";
		EXPECT_FALSE(Contains(Second, typeid(FBFPublishFrameResultsStage))) << "and writes nothing";
		// The skipped run still gets a stamp of its own, and the published block takes that stamp
		// over although the publish stage was not visited.
		EXPECT_NE(Frames->GetLatestRunStamp(), FirstStamp);
		EXPECT_EQ(PublishedStamp(), Frames->GetLatestRunStamp());
		EXPECT_TRUE(Frames->AreResultsPublished());
		EXPECT_EQ(Frames->IntegrationContext, nullptr);
		EXPECT_FALSE(Frames->IsRunning());
	}

	TEST_F(FrameResultsHandOver, ARunAfterTheResultsWereClearedPublishesAgain)
	{
		RunFrames();
		Frames->ClearResultsPublished();
		EXPECT_FALSE(Frames->AreResultsPublished());
		const std::vector<std::type_index> Again = RunFrames();
		EXPECT_TRUE(Contains(Again, typeid(FBFPublishFrameResultsStage))) << "nothing changed, yet it does not skip";
		EXPECT_TRUE(Frames->AreResultsPublished());
		EXPECT_FALSE(Frames->Data.bBayResultFlag) << "recorded when the run collected its inputs";
	}

	TEST_F(FrameResultsHandOver, AThreadCopyingThePublishedResultsDuringPublishesSeesWholeRecordsOnly)
	{
		std::atomic<bool> bDone = false;
		std::atomic<int32> Copies = 0;
		std::atomic<int32> Torn = 0;
		std::thread Reader([&] {
			FBFKeyPlanDataBlock Copy;
			while (!bDone)
			{
				// An empty record passes as well, since 0 equals 2 * 0; a record with three frame
				// lines has to bring six directions.
				Frames->CopyPublishedResults(Copy);
				// Every record the test publishes has a column direction at both nodes of each of
				// its frame lines.
				Torn += Copy.NodeColumnDirections.Num() == 2 * Copy.AssembliesByOwner.NumBays() ? 0 : 1;
				++Copies;
			}
		});
		for (int32 Record = 1; Record <= 40; ++Record)
		{
			// Record 1 draws its line at X = 10 and record 40 at X = 400, so no two lines share a
			// node and the last copy must hold 40 bays.
			const double X = 10.0 * Record;
			KeyPlans[0]->KeyplanItems.Add(UBFPolyLineData::CreatePolyLine(
				KeyPlans[0], UBFStructuralBayPolylineRole::StaticClass(), false, {FVector2D(X, 100), FVector2D(X, 200)}));
			RunAllPipelineTasks();
			Frames->ClearResultsPublished();
			RunFrames();
		}
		// The reader loops until this flag is set, so it must come before join, which would
		// otherwise wait for ever. The join must come before the captured locals go out of scope.
		bDone = true;
		Reader.join();
		EXPECT_GT(Copies.load(), 0);
		EXPECT_EQ(Torn.load(), 0);
		FBFKeyPlanDataBlock Last;
		EXPECT_EQ(Frames->CopyPublishedResults(Last).AssembliesByOwner.NumBays(), 40);
		EXPECT_EQ(Last.RunStamp, Frames->GetLatestRunStamp());
	}
}
