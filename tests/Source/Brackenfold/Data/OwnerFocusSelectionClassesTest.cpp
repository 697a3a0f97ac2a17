/*
 * Checks the state of newly made focus managers, selection data, event groups and focus chains,
 * and then how a data owner installs its services and takes them down. The plain tests make their
 * objects directly, while the fixture tests use an owner that is already initialized. The services
 * are reached through process-wide singletons, so two owners cannot hold them at once. The event
 * group tests follow a change from the watched option's canvas through the group to its listeners:
 * a root change is heard at once, placeable changes on the next tick.
 */
#include "ProjectOwnerFixture.h"

#include "Platform/Json/JsonObject.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFProjectEventGroup.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"

#include <string>
#include <vector>

namespace
{
TEST(FocusManagerClass, NewManagerNamesItsFirstTwoEventsAndHasAnEmptyChain)
{
	UBFFocusManager* Manager = NewObject<UBFFocusManager>();
	// The names are compared as exact text and carry the prefix FBF although the class is
	// UBFFocusManager. The third event below has no name at all.
	EXPECT_EQ(Manager->OnFocusChanged.GetName(), "FBFFocusManager::OnFocusChanged");
	EXPECT_EQ(Manager->OnFocusRootChanged.GetName(), "FBFFocusManager::OnFocusRootChanged");
	EXPECT_EQ(Manager->OnCurrentFocusChanged.GetName(), "");
	EXPECT_TRUE(Manager->GetFocusChain(nullptr).Entries.empty());
}

TEST(SelectionDataClass, NewSelectionDataHoversTheEmptyKey)
{
	const UBFSelectionData* Selection = NewObject<UBFSelectionData>();
	EXPECT_EQ(Selection->HoveredInferenceable, FBFSelectionKey());
	EXPECT_EQ(Selection->HoveredInferenceable.MainObject, nullptr);
	// Sub-object indices start at -1, which no element can have, while the candidate index below
	// starts at 0.
	EXPECT_EQ(Selection->HoveredInferenceable.SubObjIndex1, -1);
	EXPECT_EQ(Selection->HoveredInferenceable.SubObjIndex2, -1);
	EXPECT_EQ(Selection->HoveredInferenceable.KeyType, EBFSelectionKeyType::Unknown);
	EXPECT_EQ(Selection->CurrentSelectionCandidateIndex, 0);
	EXPECT_TRUE(Selection->Clipboard.CopiedSelection.empty());
	EXPECT_TRUE(Selection->Clipboard.CopiedPolylines.IsEmpty());
	EXPECT_FALSE(Selection->Clipboard.Owner.IsValid());
}

TEST(ProjectEventGroupClass, EventsAreNamedAfterTheGroup)
{
	UBFProjectEventGroup* Group = NewObject<UBFProjectEventGroup>();
	EXPECT_EQ(Group->OnDesignOptionsChanged.GetName(), "UBFProjectEventGroup::OnDesignOptionsChanged");
	EXPECT_EQ(Group->OnBuildingsChanged.GetName(), "UBFProjectEventGroup::OnBuildingsChanged");
	EXPECT_EQ(Group->OnLevelsChanged.GetName(), "UBFProjectEventGroup::OnLevelsChanged");
	// This name holds only until the root changes: HandleRootFocusChanged leaves the event with a
	// longer one, as a later test checks.
	EXPECT_EQ(Group->OnRootFocusChanged.GetName(), "UBFProjectEventGroup::OnRootFocusChanged");
	EXPECT_EQ(Group->OnKeyplansChanged.GetName(), "UBFProjectEventGroup::OnKeyplansChanged");
	EXPECT_EQ(Group->WatchedDesignOption.Get(), nullptr);
}

TEST(FocusChainRecord, ComparesEntriesByHashAndKeepsItsGuidsInItsForm)
{
	UBFBaseDataObject* First = NewObject<UBFBaseDataObject>();
	UBFBaseDataObject* Second = NewObject<UBFBaseDataObject>();
	FBFFocusChain Chain;
	Chain.Entries = {FBFDataObjectKey(First->GetObjectId()), FBFDataObjectKey(Second->GetObjectId())};
	EXPECT_TRUE(Chain.Contains(Second));
	EXPECT_FALSE(Chain.Contains(NewObject<UBFBaseDataObject>()));
	// Null is a valid question and gets the answer no, even though the chain has entries.
	EXPECT_FALSE(Chain.Contains(nullptr));

	FBFFocusChain Reversed;
	// The same two entries in the other order make a different chain, so equality depends on
	// position.
	Reversed.Entries = {Chain.Entries[1], Chain.Entries[0]};
	EXPECT_FALSE(Chain.Equals(Reversed));
	FBFFocusChain Read;
	// The chain starts with an entry of its own, so reading has to replace the entries. If it
	// added to them, there would be three and the comparison would fail.
	Read.Entries = {FBFDataObjectKey(FGuid(9, 9, 9, 9))};
	Read.InitFromJSONObject(Chain.GetJSONObject(), nullptr);
	EXPECT_TRUE(Read.Equals(Chain));
	// Entries compare by hash, so equality alone would not show that the guid itself survived the
	// JSON form. It is checked separately.
	EXPECT_EQ(Read.Entries[0].GetId(), First->GetObjectId());
}

class DataOwnerServices : public ProjectOwnerFixture
{
};

// The fixture has already initialized the owner, so the first half only looks at the result. The
// second half uninitializes it and expects the services to be gone.
TEST_F(DataOwnerServices, InitializeMakesTheOwnedObjectsAndInstallsTheServicesUntilUninitialize)
{
	EXPECT_NE(Owner->ProjectHistory, nullptr);
	ASSERT_NE(Owner->ProjectEvents, nullptr);
	EXPECT_EQ(Owner->ProjectEvents->GetOuter(), Owner);
	EXPECT_NE(Owner->StyleManager, nullptr);
	EXPECT_NE(Owner->Broker, nullptr);
	EXPECT_TRUE(Owner->CurrentProjectFilePath.empty());
	EXPECT_EQ(Owner->StashedBuildings.Num(), 0);
	const FBFGridSnapSettings& Grid = Owner->GetVisibilitySettings().GridSettings;
	EXPECT_FLOAT_EQ(Grid.GridLineSpacing, 304.8f);
	EXPECT_EQ(Grid.GridExtent, 50);
	EXPECT_EQ(Grid.GridMajorInterval, 10);

	// The vectors are compared in order, so a service that is added, dropped or installed at
	// another point needs a change here too.
	EXPECT_EQ(Owner->GetInstalledServiceNames(),
		(std::vector<std::string>{"FBFOverlayManager", "FBFLocalhubUpdateQueue", "FBFVisibilityManager", "FBFRepresentationManager", "FBFSpacesPipelineManager",
			"FBFGravityPipelineManager", "FBFStructuralFramesPipelineManager", "FBFNonStructuralWallsPipelineManager",
			"FBFStructuralProductsPipelineManager", "FBFDeckRegionsPipelineManager", "FBFBuildingAreaPipelineManager", "FBFUserActivityTracker"}));
	EXPECT_NE(BFInitializedSingleton<FBFOverlayManager>::Pin(), nullptr);
	EXPECT_NE(BFInitializedSingleton<FBFUserActivityTracker>::Pin(), nullptr);
	EXPECT_EQ(BFInitializedSingleton<FBFVisibilityManager>::Pin()->GetDataOwner(), Owner);
	EXPECT_NE(BFInitializedSingleton<FBFLocalhubUpdateQueue>::Pin(), nullptr);
	EXPECT_NE(BFInitializedSingleton<FBFBuildingAreaPipelineManager>::Pin(), nullptr);
	EXPECT_NE(BFInitializedSingleton<FBFStructuralProductsPipelineManager>::Pin(), nullptr);
	// The fixture lets go of its own handles first, so that the null checks below depend on the
	// owner alone and not on a handle held by the test.
	VisibilityManager.reset();
	UpdateQueue.reset();
	Owner->UninitializeComponent();
	EXPECT_EQ(BFInitializedSingleton<FBFOverlayManager>::Pin(), nullptr);
	EXPECT_EQ(BFInitializedSingleton<FBFVisibilityManager>::Pin(), nullptr);
	EXPECT_EQ(BFInitializedSingleton<FBFLocalhubUpdateQueue>::Pin(), nullptr);
	EXPECT_EQ(BFInitializedSingleton<FBFBuildingAreaPipelineManager>::Pin(), nullptr);
	EXPECT_EQ(BFInitializedSingleton<FBFStructuralProductsPipelineManager>::Pin(), nullptr);
	EXPECT_EQ(BFInitializedSingleton<FBFUserActivityTracker>::Pin(), nullptr);
}

TEST_F(DataOwnerServices, ASecondDataOwnerDiesAtItsFirstService)
{
	// In this style the child process starts the test program afresh and runs only this test,
	// which is the mode meant for programs that may have other threads running.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The fixture's owner already holds the services, so the second owner fails when it installs
	// its first one. The text is matched against the child's error output.
	EXPECT_DEATH(NewObject<UBFDataOwner>()->InitializeComponent(), "Singleton initialized twice, this is fatal!");
}

TEST_F(DataOwnerServices, OutgoingChangesAreQueuedInOrderAndTakenOnce)
{
	FBFCrdtChangePath First;
	First.AddKey("first", {}, {});
	Owner->QueueOutgoingChange(First);
	// An empty path is queued as well and is not filtered out. The single segment in the first
	// path taken shows that the order was kept.
	Owner->QueueOutgoingChange(FBFCrdtChangePath());
	const std::vector<FBFCrdtChangePath> Taken = Owner->TakeOutgoingChanges();
	ASSERT_EQ(Taken.size(), 2u);
	EXPECT_EQ(Taken[0].Segments.size(), 1u);
	EXPECT_TRUE(Owner->GetOutgoingChanges().empty());
}

class ProjectEventGroupWatch : public ProjectOwnerFixture
{
protected:
	UBFProjectEventGroup* Group() const { return Owner->ProjectEvents; }
};

TEST_F(ProjectEventGroupWatch, RootChangeBroadcastsOnceAfterRebindingToTheCanvas)
{
	UBFTopLevelDesignOptionData* Option = AddOption();
	std::vector<bool> CanvasBoundWhenHeard;
	// Each broadcast adds one entry saying whether the canvas event was bound at that moment. A
	// list of exactly one true therefore proves both a single broadcast and that the binding came
	// first.
	Group()->OnRootFocusChanged.AddLambda([&]() { CanvasBoundWhenHeard.push_back(Option->Canvas->OnPlaceableDataRemoved.IsBound()); });

	Group()->HandleRootFocusChanged(Option);

	EXPECT_EQ(CanvasBoundWhenHeard, std::vector<bool>{true});
	EXPECT_EQ(Group()->OnRootFocusChanged.GetName(), "UBFProjectEventGroup::HandleRootFocusChanged::OnRootFocusChanged");
	EXPECT_EQ(Group()->WatchedDesignOption.Get(), Option);
}

TEST_F(ProjectEventGroupWatch, PlaceableChangesOfOneFrameGiveOnePairOnTheNextTick)
{
	UBFTopLevelDesignOptionData* Option = AddOption();
	Group()->HandleRootFocusChanged(Option);
	// Watching the same option a second time must not make listeners hear its changes twice.
	Group()->HandleRootFocusChanged(Option);
	std::vector<std::string> Heard;
	Group()->OnBuildingsChanged.AddLambda([&]() { Heard.push_back("buildings"); });
	Group()->OnDesignOptionsChanged.AddLambda([&]() { Heard.push_back("options"); });

	UBFBuildingPlacementData* Placement = NewObject<UBFBuildingPlacementData>(Option->Canvas);
	UBFSitePlacementData* SitePlacement = NewObject<UBFSitePlacementData>(Option->Canvas);
	Option->Canvas->OnPlaceableDataAdded.Broadcast("Test::Added", TScriptInterface<IBFPlaceableData>(SitePlacement));
	// Changes are delivered on the next tick, so without this the check for silence would pass
	// whatever the group did.
	NextTick();
	EXPECT_TRUE(Heard.empty()) << "a site placement added is no building change";

	// Ten broadcasts in one frame must end as a single pair, buildings before options.
	for (int32 Step = 0; Step < 5; ++Step)
	{
		Option->Canvas->OnPlaceableDataAdded.Broadcast("Test::Added", TScriptInterface<IBFPlaceableData>(Placement));
		Option->Canvas->OnPlaceableDataRemoved.Broadcast("Test::Removed", TScriptInterface<IBFPlaceableData>(SitePlacement));
	}
	EXPECT_TRUE(Heard.empty());
	NextTick();
	EXPECT_EQ(Heard, (std::vector<std::string>{"buildings", "options"}));
	// One more tick brings nothing new, so the pending notice was cleared when it was delivered.
	NextTick();
	EXPECT_EQ(Heard.size(), 2u);
}
}
