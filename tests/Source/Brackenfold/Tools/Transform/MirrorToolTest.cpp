// The mirror tool: two points give the line, the second pastes a reflected copy of the selection as
// one undo step through the tool's own clipboard; the preview shows the line and its extensions.
#include "Platform/Framework/Desktop/InProcessClipboard.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFUpdateSpaceSeedsStage.h"
#include "Source/Brackenfold/Tools/BFMirrorTool.h"
#include "tests/Source/Brackenfold/Analysis/PipelineTestSupport.h"
#include "tests/Source/Brackenfold/Tools/Transform/TransformToolScene.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace
{
// Counter-clockwise, so segment 1 is the east edge from (1000, 0) to (1000, 1000), the line the
// first test mirrors across.
const std::vector<FVector2D> Square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};

class MirrorTool : public FTransformToolScene
{
protected:
	MirrorTool()
	{
		A = Line(Square, UBFSpatialPolylineRole::StaticClass(), /*bClosed=*/true);
		// A marker text: if the tool wrote its copy to the system clipboard, this text would be
		// gone.
		SystemClipboard.SetUnicodeText("untouched");
	}

	// The queue belongs to the key plan's own pipeline, which is made here if there is none yet,
	// so a watch can be set up before any edit has started a run.
	FBFSeedFreezeQueue& SpacesMarkers()
	{
		return FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/false)->Data.SeedFreezeQueue;
	}

	// Empties the queue and appends the kinds to Into in the order they were posted, so several
	// calls on one vector build up a single sequence. The lock is held for the whole drain.
	static void TakeMarkers(FBFSeedFreezeQueue& Queue, std::vector<EBFSeedFreezeMessageKind>& Into)
	{
		const FBFSeedFreezeQueue::FLockHandle Lock = Queue.Lock();
		FBFSeedFreezeMessage Message;
		while (Queue.Dequeue(Message))
		{
			Into.push_back(Message.Kind);
		}
	}

	// Every spaces marker posted from now on, whoever would take it: the spaces runs the edits start
	// on workers find theirs taken just before their seed stage drains the queue.
	class FMarkerWatch
	{
	public:
		explicit FMarkerWatch(FBFSeedFreezeQueue& InQueue)
			: Queue(InQueue)
		{
			// Pending runs are finished and leftover markers thrown away first, so that what the
			// fixture's own edits caused is not counted as the tool's.
			RunAllPipelineTasks();
			std::vector<EBFSeedFreezeMessageKind> Earlier;
			TakeMarkers(Queue, Earlier);
			// The hook captures this, so it has to be taken off before the watch is destroyed.
			FBFPipelineStage::SetRunHook([this](const FBFPipelineStage& Stage, bool) {
				if (dynamic_cast<const FBFUpdateSpaceSeedsStage*>(&Stage) != nullptr)
				{
					// Stages run on worker threads, and Seen is shared between them and the test's
					// thread.
					const std::lock_guard<std::mutex> Guard(Mutex);
					TakeMarkers(Queue, Seen);
				}
			});
		}
		// Also takes the hook off when a failed ASSERT leaves the test before Take is called.
		~FMarkerWatch() { Stop(); }

		// Waits for the runs under way, then gives every marker posted since the watch began.
		std::vector<EBFSeedFreezeMessageKind> Take()
		{
			// Stop comes before the lock: it waits for runs whose hook takes the same mutex, which
			// is not recursive, so waiting with it held could block for ever.
			Stop();
			const std::lock_guard<std::mutex> Guard(Mutex);
			// Picks up markers that no seed stage came to drain.
			TakeMarkers(Queue, Seen);
			return std::move(Seen);
		}

	private:
		void Stop()
		{
			// Take and the destructor both call Stop; the flag makes the second call do nothing.
			if (bWatching)
			{
				// The runs finish while the hook is still on. Taken off first, a seed stage still
				// to come would drain its markers unseen.
				RunAllPipelineTasks();
				FBFPipelineStage::SetRunHook({});
				bWatching = false;
			}
		}

		FBFSeedFreezeQueue& Queue;
		std::mutex Mutex;
		std::vector<EBFSeedFreezeMessageKind> Seen;
		bool bWatching = true;
	};

	FInProcessClipboard SystemClipboard;
	// Declared after the clipboard it refers to, so it is destroyed first.
	TScopedDesktopService<IClipboard> ClipboardScope{SystemClipboard};
	UBFPolyLineData* A = nullptr;
};

TEST_F(MirrorTool, ASquareMirroredAcrossItsEastEdgeGetsAReversedCopyBesideIt)
{
	Selection()->SetObjectsSelected(AllSegments(A));
	// The watch begins before the tool is started, or the SpacesToolStarted marker would be
	// missed.
	FMarkerWatch Markers(SpacesMarkers());
	const size_t Before = HistorySize();
	int32 Finished = 0;
	UBFMirrorTool* Tool = Start<UBFMirrorTool>();
	Tool->OnToolFinished.AddLambda([&Finished]() { ++Finished; });
	EXPECT_EQ(HistorySize(), Before) << "starting records nothing";
	Tool->SetFirstPoint(At({1000, 0}));
	EXPECT_TRUE(Tool->IsFirstPointSet());
	Trace(Tool, {1000, 600});
	Tool->SetSecondPoint(At({1000, 1000}));
	EXPECT_TRUE(Tool->IsIdle());
	EXPECT_EQ(Finished, 1);

	const std::vector<UBFPolyLineData*> Made = DrawnLinesIn(KeyPlan);
	ASSERT_EQ(Made.size(), 2u);
	EXPECT_TRUE(SamePoints(PointsOf(A->GetObjectId()), Square)) << "the original stays";
	// Picks out the copy without relying on the order in which the lines are listed.
	const UBFPolyLineData* Copy = Made[0] == A ? Made[1] : Made[0];
	// Across x = 1000 a point (x, y) goes to (2000 - x, y), so the corners become (2000, 0),
	// (1000, 0), (1000, 1000), (2000, 1000). That turns clockwise; listed in reverse, as expected
	// here, it turns the same way as the original.
	EXPECT_TRUE(SamePoints(PointsOf(Copy->GetObjectId()), {{2000, 1000}, {1000, 1000}, {1000, 0}, {2000, 0}}))
		<< Describe(PointsOf(Copy->GetObjectId()));
	EXPECT_TRUE(Copy->IsClosed());

	EXPECT_EQ(HistorySize(), Before + 1) << "one step, no paste step of its own";
	EXPECT_EQ(LastStep(), "Mirroring 1 selected objects");
	EXPECT_EQ(SystemClipboard.GetUnicodeText(), "untouched") << "the system clipboard is not used";
	// Ended before Take, so that a second SpacesToolEnded marker would show up in the list.
	Tools()->EndActiveTool();
	EXPECT_EQ(Markers.Take(),
		(std::vector<EBFSeedFreezeMessageKind>{EBFSeedFreezeMessageKind::SpacesToolStarted, EBFSeedFreezeMessageKind::SpacesToolEnded}))
		<< "the tool ends once, though it ended itself before the tools manager ended it";

	// Undone, the copy goes with its one step.
	FBFProjectHistoryEntry Entry;
	ASSERT_TRUE(History()->PopLastHistoryEntry(/*bPushToRedo=*/false, Entry));
	Owner()->RestoreFromHistoryEntry(Entry);
	EXPECT_EQ(Find(Copy->GetObjectId()), nullptr);
}

TEST_F(MirrorTool, ReflectionKeepsPointsOnTheLineAndAZeroLineMovesNothing)
{
	struct FCase
	{
		FVector2D Point;
		FVector2D First;
		FVector2D Second;
		FVector2D Expected;
	};
	// The diagonal case: (300, 100) projects onto y = x at (200, 200), and twice that less the
	// point gives (100, 300). In the last case both line points are (5, 5), so there is no
	// direction and the point comes back unchanged.
	const FCase Cases[] = {
		{{0, 0}, {1000, 0}, {1000, 1000}, {2000, 0}},
		{{1000, 500}, {1000, 0}, {1000, 1000}, {1000, 500}},
		{{1000, 0}, {1000, 0}, {1000, 1000}, {1000, 0}},
		{{300, 100}, {0, 0}, {1, 1}, {100, 300}},
		{{300, 100}, {5, 5}, {5, 5}, {300, 100}},
	};
	for (const FCase& Case : Cases)
	{
		const FVector2D Reflected = UBFMirrorTool::ReflectAcrossLine(Case.Point, Case.First, Case.Second);
		EXPECT_NEAR(Reflected.X, Case.Expected.X, 1e-3) << Case.Point.ToString() << " across " << Case.First.ToString();
		EXPECT_NEAR(Reflected.Y, Case.Expected.Y, 1e-3) << Case.Point.ToString() << " across " << Case.First.ToString();
	}
}

TEST_F(MirrorTool, ThePreviewExtendsTheLineOnlyOnceItIsAUnitLong)
{
	Selection()->SetObjectsSelected(AllSegments(A));
	UBFMirrorTool* Tool = Start<UBFMirrorTool>();
	Tool->SetFirstPoint(At({0, 0}));
	Trace(Tool, {0.9, 0});
	EXPECT_EQ(Tools()->Overlays.GetLines(EBFOverlayType::MirrorToolFiniteSegment).size(), 1u);
	EXPECT_TRUE(Tools()->Overlays.GetLines(EBFOverlayType::MirrorToolInfiniteSegment).empty());
	// Exactly one unit is already long enough. Each extension runs 500000 past its end of the
	// line, from 0 to -500000 and from 1 to 500001.
	Trace(Tool, {1, 0});
	const auto& Extensions = Tools()->Overlays.GetLines(EBFOverlayType::MirrorToolInfiniteSegment);
	ASSERT_EQ(Extensions.size(), 2u);
	EXPECT_NEAR(Extensions[0].second.X, -500000.0, 1e-3);
	EXPECT_NEAR(Extensions[1].second.X, 500001.0, 1e-3);
	Tool->BackOut();
	EXPECT_TRUE(Tools()->Overlays.GetLines(EBFOverlayType::MirrorToolFiniteSegment).empty());
}

TEST_F(MirrorTool, NothingMirrorableEndsTheToolWithoutAStep)
{
	UBFPolyLineData* Boundary = Line({{0, 2000}, {500, 2000}}, UBFBoundaryPolylineRole::StaticClass());
	Selection()->SetObjectsSelected({SegmentKey(Boundary, 0)});
	const size_t Before = HistorySize();
	int32 Finished = 0;
	// Begun by hand instead of through Start, because the tool finishes inside StartActiveTool and
	// the handler must be bound before that.
	auto* Tool = Cast<UBFMirrorTool>(Tools()->BeginUsingTool(UBFMirrorTool::StaticClass(), FText()));
	Tool->OnToolFinished.AddLambda([&Finished]() { ++Finished; });
	Tools()->StartActiveTool(FBFCursorContext());
	EXPECT_EQ(Finished, 1);
	EXPECT_EQ(Tool->GetMirrorSelection().Num(), 0);
	EXPECT_EQ(HistorySize(), Before);
}

TEST_F(MirrorTool, BackingOutAfterTheFirstPointKeepsTheHistoryAndItsRedo)
{
	Selection()->SetObjectsSelected(AllSegments(A));
	// A redo entry is planted by hand, since the history's size alone would not show whether the
	// redo stack was disturbed.
	FBFProjectHistoryEntry& Undone = History()->RedoStack.emplace_back();
	Undone.Description = "An undone step";
	const size_t Before = HistorySize();
	UBFMirrorTool* Tool = Start<UBFMirrorTool>();
	Tool->SetFirstPoint(At({1000, 0}));
	Trace(Tool, {1000, 500});
	Tool->BackOut();
	EXPECT_TRUE(Tool->IsIdle());
	EXPECT_EQ(HistorySize(), Before);
	ASSERT_EQ(History()->RedoStack.size(), 1u);
	EXPECT_EQ(History()->RedoStack[0].Description, "An undone step");
	EXPECT_EQ(DrawnLinesIn(KeyPlan).size(), 1u);
}
}
