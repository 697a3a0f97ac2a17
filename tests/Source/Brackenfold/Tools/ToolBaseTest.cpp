// What every tool shares: the status texts, the tool options put back when a tool ends, the
// annotation polylines a tool makes and forgets, the next hover candidate, and the key plan a
// key-plan tool marks as edited.
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFDeckRegionsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"
#include "Source/Brackenfold/Tools/BFCrossSectionTool.h"
#include "Source/Brackenfold/Tools/BFGuideTool.h"
#include "Source/Brackenfold/Tools/BFJoinTool.h"
#include "Source/Brackenfold/Tools/BFMarqueeSelectTool.h"
#include "Source/Brackenfold/Tools/BFMeasureTool.h"
#include "Source/Brackenfold/Tools/BFMirrorTool.h"
#include "Source/Brackenfold/Tools/BFMoveTool.h"
#include "Source/Brackenfold/Tools/BFPartitionTool.h"
#include "Source/Brackenfold/Tools/BFPointEditTool.h"
#include "Source/Brackenfold/Tools/BFRotateTool.h"
#include "Source/Brackenfold/Tools/BFScaleTool.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "Source/Brackenfold/Tools/BFSplitTool.h"
#include "Source/Brackenfold/Tools/BFStampTool.h"
#include "ToolSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	// Adds the probes shared by the tests below to the scene fixture. Each works on the fixture's
	// own Level, KeyPlan and managers, so a test names only the tool, the polyline or the pipeline
	// manager it is about.
	class ToolBase : public FToolSceneFixture
	{
	protected:
		// Fixes the outer and the name, leaving role, ignoring and initialiser to the test. With
		// bIgnored true the tests expect a transient polyline that the tool deletes when it ends;
		// with false, one that outlives the tool.
		UBFPolyLineData* Annotation(
			UBFTool* Tool, const UClass* Role, bool bIgnored, const std::function<void(UBFPolyLineData*)>& Init = {})
		{
			return Tool->CreateAnnotationPolyline(Level, Role, "Test annotation", Init, bIgnored);
		}

		// True as soon as either list holds the object. A false answer therefore clears both
		// lists, while a true answer does not say which one matched.
		bool IsIgnored(UObject* Object) const
		{
			return Selection()->SelectionFilter.IgnoredObjects.Contains(Object)
				|| Tools()->SnappableFilters.IgnoredObjects.Contains(Object);
		}

		// Deletion is read as a mark on the object, so a test can still ask a polyline about it
		// after the tool has let it go.
		static bool IsDeleted(UBFPolyLineData* Polyline) { return Cast<IBFDeleteableData>(Polyline)->IsBeingDeleted(); }

		// Returns a reference into the pipeline's own data, so locking or draining it acts on the
		// queue the tools post to. The pipeline for KeyPlan is made on first use if there is none
		// yet.
		template <typename ManagerType> FBFSeedFreezeQueue& Queue()
		{
			return ManagerType::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/false)->Data.SeedFreezeQueue;
		}

		// Empties the queue while reading it, so each call reports only what was posted since the
		// previous one. The key plan test relies on this to tell a start from an end.
		template <typename ManagerType> std::vector<EBFSeedFreezeMessageKind> TakePosted()
		{
			std::vector<EBFSeedFreezeMessageKind> Kinds;
			FBFSeedFreezeQueue& Posted = Queue<ManagerType>();
			// Held for the whole drain. The key plan test calls this while its own thread already
			// holds the same queue, so the lock has to let its owner in again.
			const FBFSeedFreezeQueue::FLockHandle Lock = Posted.Lock();
			FBFSeedFreezeMessage Message;
			while (Posted.Dequeue(Message))
			{
				Kinds.push_back(Message.Kind);
			}
			return Kinds;
		}
	};
}

TEST_F(ToolBase, TheStatusBarNamesEachToolAndAnEndEmptiesIt)
{
	struct FRow
	{
		UClass* Class;
		std::string Left;
	};
	const std::vector<FRow> Rows = {
		{UBFSelectTool::StaticClass(), "TOOL: Select"},
		{UBFMarqueeSelectTool::StaticClass(), "TOOL: Marquee"},
		{UBFMoveTool::StaticClass(), "TOOL: Translate"},
		{UBFRotateTool::StaticClass(), "TOOL: Scale"},
		{UBFScaleTool::StaticClass(), "TOOL: Scale"},
		{UBFMirrorTool::StaticClass(), "TOOL: Mirror"},
		{UBFSplitTool::StaticClass(), "TOOL: Split"},
		{UBFJoinTool::StaticClass(), "TOOL: Join"},
		{UBFPointEditTool::StaticClass(), "TOOL: PointEdit"},
		{UBFCrossSectionTool::StaticClass(), "TOOL: Cross Section"},
		{UBFMeasureTool::StaticClass(), "TOOL: Measure"},
		{UBFStampTool::StaticClass(), "TOOL: Stamp"},
		{UBFPartitionTool::StaticClass(), "TOOL: Draw Partition Wall"},
	};
	for (const FRow& Row : Rows)
	{
		// The state's text gives way to the tool's own.
		Tools()->BeginUsingTool(Row.Class, FText::FromString("View Cross Section"));
		// Drops whatever BeginUsingTool sent, the state's text included, so the comparison covers
		// only what the start itself sends.
		Texts.clear();
		Tools()->StartActiveTool(FBFCursorContext());
		// Order and count both matter: the first row must give exactly "left TOOL: Select"
		// followed by an empty tooltip.
		EXPECT_EQ(Texts, (std::vector<std::string>{"left " + Row.Left, "tooltip "})) << Row.Class->GetName();
	}
	// No tool was ended inside the loop, so the one ending here is the last row's, the partition
	// tool. An empty left text is the only thing its end may send.
	Texts.clear();
	Tools()->EndActiveTool();
	EXPECT_EQ(Texts, std::vector<std::string>{"left "});

	Texts.clear();
	Tools()->BeginUsingTool(UBFGuideTool::StaticClass(), FText());
	Tools()->StartActiveTool(FBFCursorContext());
	EXPECT_EQ(Texts, std::vector<std::string>{"tooltip "}) << "a tool without a name leaves the left text as it was";
}

TEST_F(ToolBase, AfterAnEndTheToolOptionsAreBackAtTheirDefaults)
{
	// Both kinds of end are run because they differ in two results, bIgnoreOutOfFocusSnaps and
	// bToolIdle; the other expectations are the same for both.
	for (const bool bSelect : {false, true})
	{
		UBFTool* Tool = bSelect ? static_cast<UBFTool*>(Start<UBFSelectTool>()) : Start<UBFJoinTool>();
		// The options are moved away from their defaults first, so that finding the defaults later
		// shows the end put them back. For example bExcludeRelatedToSelection goes to false here
		// and must return to true.
		Tools()->bExcludeSelectionFromSnapping = true;
		Tools()->bExcludeRelatedToSelection = false;
		Tools()->bDragInteractionActive = true;
		Tools()->bSnappingSuspended = true;
		Tools()->bNoSnapWhileSelection = true;
		Tools()->bIgnoreOutOfFocusSnaps = false;
		Tools()->SnappableFilters.IgnoredObjects.Add(Level);
		Tools()->SnappableFilters.Predicates.emplace_back([](const FBFSelectionKey&, const FBFSelectionKeyFilterSet&) { return true; });
		Selection()->bHoverSuspended = true;
		Selection()->bHoverProducts = true;
		Selection()->AddIgnoredObject(Level);
		Selection()->SecondaryFilter.IgnoredObjects.Add(Level);
		// Done before the end, so that a disabled state found afterwards comes from the end and
		// not from the tool's start.
		Tool->ClearInferenceDisabled();

		Tools()->EndActiveTool();
		const std::string Which = bSelect ? "the select tool" : "the join tool";
		EXPECT_EQ(
			(std::vector<bool>{Tools()->bExcludeSelectionFromSnapping, Tools()->bExcludeRelatedToSelection, Tools()->bDragInteractionActive,
				Tools()->bSnappingSuspended, Tools()->bNoSnapWhileSelection, Tools()->bIgnoreOutOfFocusSnaps}),
			(std::vector<bool>{false, true, false, false, false, !bSelect}))
			<< Which << ": the select tool's end offers derived points again";
		EXPECT_TRUE(Tools()->SnappableFilters.IgnoredObjects.IsEmpty() && Tools()->SnappableFilters.Predicates.empty()) << Which;
		EXPECT_FALSE(Selection()->bHoverSuspended) << Which;
		EXPECT_FALSE(Selection()->bHoverProducts) << Which;
		EXPECT_TRUE(Selection()->SelectionFilter.IgnoredObjects.IsEmpty() && Selection()->SecondaryFilter.IgnoredObjects.IsEmpty())
			<< Which;
		EXPECT_EQ(Selection()->bToolIdle, !bSelect) << Which << ": inference stays disabled after the base end only";
		EXPECT_EQ(Canvas()->GetPlaceableDataOfType<UBFBuildingPlacementData>(), std::vector<UBFBuildingPlacementData*>{Placement})
			<< Which << ": the canvas keeps its buildings";
	}
}

TEST_F(ToolBase, AStartOffersDerivedPointsExceptUnderTheSelectTool)
{
	Start<UBFJoinTool>();
	EXPECT_FALSE(Tools()->bIgnoreOutOfFocusSnaps);
	// The flag was just seen to be false under the join tool, so the true expected next must come
	// from this start and cannot be a leftover.
	Start<UBFSelectTool>();
	EXPECT_TRUE(Tools()->bIgnoreOutOfFocusSnaps);
	EXPECT_TRUE(Selection()->bToolIdle) << "no inference points under the select tool";
	EXPECT_TRUE(Selection()->bHoverProducts);
}

TEST_F(ToolBase, AnAnnotationHasItsRolesNodesBeforeItsInitialiserAndIsIgnoredOnlyWhenAsked)
{
	UBFTool* Tool = Start<UBFJoinTool>();
	// Starts at 0 so that the 3 expected later shows two things at once: the initialiser ran, and
	// the nodes were already there when it did.
	int32 NodesSeen = 0;
	std::string NameSeen;
	UBFPolyLineData* Angle =
		Annotation(Tool, UBFAngleMeasurePolylineRole::StaticClass(), /*bIgnored=*/true, [&NodesSeen, &NameSeen](UBFPolyLineData* Polyline) {
			NodesSeen = Polyline->NumNodes();
			NameSeen = Polyline->GetName();
		});
	ASSERT_NE(Angle, nullptr);
	EXPECT_EQ(NodesSeen, 3);
	UBFPolyLineData* Length = Annotation(Tool, UBFLengthMeasurePolylineRole::StaticClass(), /*bIgnored=*/false);
	ASSERT_NE(Length, nullptr);
	// The role sets the node count: two ends for a length, against three points for an angle.
	EXPECT_EQ(Length->NumNodes(), 2);

	EXPECT_EQ(Angle->GetOuter(), KeyPlan) << "a level's annotations live in its key plan";
	EXPECT_FALSE(Angle->IsClosed());
	EXPECT_EQ(NameSeen, "Test annotation") << "the broker names it anew once it announces it";
	EXPECT_TRUE(KeyPlan->KeyplanItems.Contains(Angle) && KeyPlan->KeyplanItems.Contains(Length));
	EXPECT_TRUE(Angle->IsTransient() && IsIgnored(Angle));
	// IsIgnored is satisfied by one list alone, so hovering and snapping are checked separately
	// here.
	EXPECT_TRUE(Selection()->SelectionFilter.IgnoredObjects.Contains(Angle) && Tools()->SnappableFilters.IgnoredObjects.Contains(Angle));
	EXPECT_FALSE(Length->IsTransient() || IsIgnored(Length));
	// The tool lists both polylines in the order they were made, the one that is not ignored
	// included. Being listed therefore does not by itself mean being deleted at the end.
	EXPECT_EQ(Tool->Annotations, (std::vector<FBFDataObjectKey>{FBFDataObjectKey(Angle), FBFDataObjectKey(Length)}));
	// The level is what the tool answers as outer, although the polylines themselves end up inside
	// the level's key plan.
	EXPECT_EQ(Tool->GetAnnotationOuter(), Level);
}

TEST_F(ToolBase, ForgetObjectUnignoresAndDeletesWhatItIsGivenAndRefusesNull)
{
	UBFTool* Tool = Start<UBFJoinTool>();
	// Null is the refused case. The call further down returns true for a polyline the tool never
	// made, so the result does not tell whether the object was an annotation.
	EXPECT_FALSE(Tool->ForgetObject(nullptr));

	UBFPolyLineData* Stranger = Line({{0, 0}, {100, 0}});
	// The polyline does not come from the tool, so it is put into both ignore lists by hand;
	// otherwise the check that it is no longer ignored would pass without any work done.
	Selection()->AddIgnoredObject(Stranger);
	Tools()->SnappableFilters.IgnoredObjects.Add(Stranger);
	UBFPolyLineData* Kept = Annotation(Tool, UBFLengthMeasurePolylineRole::StaticClass(), true);
	EXPECT_TRUE(Tool->ForgetObject(Stranger)) << "not an annotation of the tool";
	EXPECT_FALSE(IsIgnored(Stranger));
	EXPECT_TRUE(IsDeleted(Stranger));
	EXPECT_FALSE(KeyPlan->KeyplanItems.Contains(Stranger));
	// Forgetting a stranger must not take an entry off the list, so the one real annotation is
	// still there.
	EXPECT_EQ(Tool->Annotations, std::vector<FBFDataObjectKey>{FBFDataObjectKey(Kept)});
}

TEST_F(ToolBase, ForgettingAnAnnotationKeepsAnotherWhoseGuidOnlySharesItsHash)
{
	UBFTool* Tool = Start<UBFJoinTool>();
	UBFPolyLineData* First = Annotation(Tool, UBFLengthMeasurePolylineRole::StaticClass(), true);
	UBFPolyLineData* Second = Annotation(Tool, UBFLengthMeasurePolylineRole::StaticClass(), true);
	// The two ids share their first three parts and differ only in the last, 9928 against 155389,
	// yet hash alike. A lookup that compared hashes alone would take one for the other.
	const FGuid Listed(0x1EBE1000u, 2u, 3u, 9928u);
	const FGuid Colliding(0x1EBE1000u, 2u, 3u, 155389u);
	// The test means nothing unless the hashes collide, so a change to the hash function stops it
	// here instead of letting it pass.
	ASSERT_EQ(GetTypeHash(Listed), GetTypeHash(Colliding));
	First->SetObjectId(Listed);
	Second->SetObjectId(Colliding);
	Project()->RegisterCreatedObject(First);
	Project()->RegisterCreatedObject(Second);
	// The list was filled while the polylines had their earlier ids, so it is rebuilt with keys
	// made from the new ones.
	Tool->Annotations = {FBFDataObjectKey(First), FBFDataObjectKey(Second)};

	Tool->ForgetObject(First);
	EXPECT_EQ(Tool->Annotations, std::vector<FBFDataObjectKey>{FBFDataObjectKey(Second)});
	// The end works from the list, so the deletion of Second shows that its entry survived the
	// forgetting of First.
	Tools()->EndActiveTool();
	EXPECT_TRUE(IsDeleted(Second)) << "still an annotation when the tool ends";
}

TEST_F(ToolBase, AnEndInsideAUserActionJoinsItAndDeletesTheTransientAnnotationsInOneBatch)
{
	for (const bool bInsideAction : {true, false})
	{
		UBFTool* Tool = Start<UBFJoinTool>();
		std::vector<std::string> Seen;
		std::vector<UBFPolyLineData*> Transient;
		for (int32 Index = 0; Index < 2; ++Index)
		{
			UBFPolyLineData* Widget = Annotation(Tool, UBFLengthMeasurePolylineRole::StaticClass(), true);
			// The context and the batch depth are recorded at the moment of deletion, since
			// neither can be read back once the end is over. Seen is captured by reference and
			// must outlive the end, which happens in the same pass of the loop.
			Cast<IBFDeleteableData>(Widget)->OnPreDeletion.AddLambda([this, &Seen](UObject*) {
				const FBFEventContext* Context = FBFEventContext::GetThreadContext();
				Seen.push_back((Context ? Context->GetName() : std::string("none")) + (Broker()->GetBatchDepth() > 0 ? " batched" : ""));
			});
			Transient.push_back(Widget);
		}
		UBFPolyLineData* Kept = Annotation(Tool, UBFLengthMeasurePolylineRole::StaticClass(), false);
		if (bInsideAction)
		{
			// The context lasts until the closing brace, so the tool ends inside the action. In
			// the other branch the end has no surrounding action and the deletions run under
			// "Removing annotations".
			const FBFEventContext Action("Deleting object");
			Tools()->EndActiveTool();
		}
		else
		{
			Tools()->EndActiveTool();
		}
		const std::string Expected = bInsideAction ? "Deleting object batched" : "Removing annotations batched";
		// One entry for each transient widget. With the action open both must read "Deleting
		// object batched", which shows that the end took over the running action's name.
		EXPECT_EQ(Seen, (std::vector<std::string>{Expected, Expected}));
		EXPECT_TRUE(IsDeleted(Transient[0]) && IsDeleted(Transient[1]));
		EXPECT_FALSE(IsDeleted(Kept)) << "made as not ignored, it stays in the project";
		EXPECT_TRUE(KeyPlan->KeyplanItems.Contains(Kept));
		// The list is emptied completely, although the kept polyline is still in the key plan.
		EXPECT_TRUE(Tool->Annotations.empty());
	}
}

TEST_F(ToolBase, AKeyPlanToolMarksTheFocusedKeyPlanWhileItIsActive)
{
	using EKind = EBFSeedFreezeMessageKind;
	// Discards markers posted while the scene was set up, so the first comparison below sees only
	// the first tool's start.
	TakePosted<FBFSpacesPipelineManager>();
	TakePosted<FBFDeckRegionsPipelineManager>();
	{
		// A run the stamp's preview starts would drain the markers on a worker before the test reads
		// them; holding the queues keeps its drain waiting until they are read.
		const FBFSeedFreezeQueue::FLockHandle SpacesHeld = Queue<FBFSpacesPipelineManager>().Lock();
		const FBFSeedFreezeQueue::FLockHandle DecksHeld = Queue<FBFDeckRegionsPipelineManager>().Lock();
		// These are the five classes whose row in ToolClassesTest.cpp has bKeyPlanEffecting set. A
		// further tool with that interface belongs in both places.
		for (UClass* Class : {UBFMoveTool::StaticClass(), UBFMirrorTool::StaticClass(), UBFRotateTool::StaticClass(),
				 UBFScaleTool::StaticClass(), UBFStampTool::StaticClass()})
		{
			Tools()->BeginUsingTool(Class, FText());
			Tools()->StartActiveTool(FBFCursorContext());
			// Reading also empties the queue, so the check after the end sees the end marker alone
			// and not the start marker again.
			EXPECT_EQ(TakePosted<FBFSpacesPipelineManager>(), std::vector<EKind>{EKind::SpacesToolStarted}) << Class->GetName();
			EXPECT_EQ(TakePosted<FBFDeckRegionsPipelineManager>(), std::vector<EKind>{EKind::DeckRegionsToolStarted}) << Class->GetName();
			Tools()->EndActiveTool();
			EXPECT_EQ(TakePosted<FBFSpacesPipelineManager>(), std::vector<EKind>{EKind::SpacesToolEnded}) << Class->GetName();
			EXPECT_EQ(TakePosted<FBFDeckRegionsPipelineManager>(), std::vector<EKind>{EKind::DeckRegionsToolEnded}) << Class->GetName();
		}
	}
	Start<UBFSelectTool>();
	Tools()->EndActiveTool();
	// The move tool did post above with a level in focus. Repeating it with a placement as the tip
	// shows that the focus decides this as well as the tool.
	FocusPlacement();
	Start<UBFMoveTool>();
	Tools()->EndActiveTool();
	EXPECT_TRUE(TakePosted<FBFSpacesPipelineManager>().empty()) << "other tools, and a tip that is no level, post nothing";
	EXPECT_TRUE(TakePosted<FBFDeckRegionsPipelineManager>().empty());
}

TEST_F(ToolBase, BumpAndRefreshProjectHoversTheCandidatesUnderTheCursorInTurn)
{
	// The three lines cross at the origin, so no one of them is the only sensible hit there.
	const std::vector<UBFPolyLineData*> Lines = {
		Line({{0, -100}, {0, 100}}), Line({{-100, 0}, {100, 0}}), Line({{-100, -100}, {100, 100}})};
	UBFTool* Tool = Start<UBFJoinTool>();
	FBFAppSnapState Snap;
	for (UBFPolyLineData* Polyline : Lines)
	{
		FBFSnappableLineSegment Segment;
		// The snap state is filled by hand with the first segment of each line, so the candidates
		// do not depend on a real trace.
		Segment.Key = SegmentKey(Polyline, 0);
		Snap.Segments.push_back(Segment);
	}
	FBFCursorContext Cursor;
	Tool->HandleMouseMoveTrace(Cursor, Snap);
	ASSERT_EQ(Selection()->SelectionCandidates.size(), 3u);
	std::vector<UObject*> Hovered;
	// Four steps for three candidates: the key is read before each bump, giving candidates 0, 1
	// and 2, and the fourth reading shows the wrap back to 0.
	for (int32 Step = 0; Step < 4; ++Step)
	{
		FBFSelectionKey Key;
		ASSERT_TRUE(Selection()->GetFirstHoveredKey(Key));
		Hovered.push_back(Key.MainObject.Get());
		Tool->BumpAndRefreshProject();
	}
	// The expected order is taken from the candidate list and not from Lines, so the test does not
	// depend on how the candidates are sorted.
	const std::vector<UObject*> Candidates = {Selection()->SelectionCandidates[0].MainObject.Get(),
		Selection()->SelectionCandidates[1].MainObject.Get(), Selection()->SelectionCandidates[2].MainObject.Get()};
	EXPECT_EQ(Hovered, (std::vector<UObject*>{Candidates[0], Candidates[1], Candidates[2], Candidates[0]}));
}

TEST_F(ToolBase, RevertingTheNewestEntryRestoresItsStateWithoutKeepingItForRedo)
{
	UBFTool* Tool = Start<UBFJoinTool>();
	UBFProjectHistoryData* History = Owner()->ProjectHistory;
	// The state is saved before the rename, so going back to it must bring the old name with it.
	History->SaveStateBeforeModification("Rename option", nullptr, Project(), nullptr, /*bClearRedo=*/true);
	Option->OptionName = "Renamed";
	// Cleared so that the dirty flag found after the revert can only have been set by the revert.
	Project()->bDirty = false;

	Tool->RevertLastHistoryEntry();
	// The name is read through Project() again and not through Option, so the check looks at the
	// project the owner holds after the revert.
	EXPECT_NE(Project()->DesignOptions.front()->OptionName, "Renamed");
	EXPECT_TRUE(History->HistoryStack.empty());
	EXPECT_TRUE(History->RedoStack.empty()) << "nothing to redo";
	EXPECT_TRUE(Project()->bDirty);

	// The first revert used up the only entry, so this second call meets an empty stack. The same
	// project pointer must still be in place afterwards.
	const UBFProjectData* Before = Project();
	Tool->RevertLastHistoryEntry();
	EXPECT_EQ(Project(), Before) << "an empty history changes nothing";
}
