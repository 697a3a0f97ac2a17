/*
 * Checks what buildings, key plans, the project, the focus manager and design options do when data
 * around them changes. A fixture or test subscribes the object first, then adds, publishes or
 * deletes something and looks at the delegates heard, the pipeline runs and the outgoing changes
 * queued with the owner. An FBFEventContext scope stands for one user action: some reactions come
 * inside it, others wait for its end and are merged. Where the setup itself would be counted,
 * tests empty the outgoing changes before the step they measure.
 */
#include "PipelineProbe.h"
#include "ProjectOwnerFixture.h"

#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipelineManager.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
class BuildingSubscriptions : public ProjectOwnerFixture
{
protected:
	BuildingSubscriptions()
	{
		Building = AddBuilding();
		Building->SubscribeToChanges();
		// The probes count the runs of the two pipelines for this building, and tests read them
		// through Runs.
		AreaRuns = ProbePipeline(FBFBuildingAreaPipelineManager::Get(), Building);
		ProductRuns = ProbePipeline(FBFStructuralProductsPipelineManager::Get(), Building);
	}
	// Runs tasks the test left queued while the base fixture still exists, because a derived
	// destructor runs before that of its base.
	~BuildingSubscriptions() override { ProcessGameThreadTasks(); }

	UBFLevelData* AddLevel()
	{
		UBFLevelData* Level = NewObject<UBFLevelData>(Building);
		// The level joins the building before it is registered, so it already has its place when
		// the registration is announced.
		Building->AddLevel(Level);
		Level->RegisterAsNewObject();
		return Level;
	}

	UBFBuildingData* Building = nullptr;
	std::shared_ptr<FPipelineProbeStage> AreaRuns;
	std::shared_ptr<FPipelineProbeStage> ProductRuns;
};

TEST_F(BuildingSubscriptions, AddingALevelUpdatesTheAreaAtOnceAndQueuesPipelinesAndTheSharedStateWrite)
{
	std::vector<std::string> Heard;
	Building->OnBuildingAreaChanged.AddLambda([&](UBFBuildingData*) { Heard.push_back("area"); });
	Building->OnChanged.AddLambda([&](UBFBaseDataObject*) { Heard.push_back("changed"); });

	const UBFLevelData* Level = AddLevel();

	// One notice of each kind, with the area first: a listener to OnChanged can count on the area
	// notice having gone out.
	EXPECT_EQ(Heard, (std::vector<std::string>{"area", "changed"}));
	EXPECT_TRUE(Level->OnLevelChanged.IsBound()) << "the added level is bound to the building";
	// A single added level gives a single run in each pipeline, although two notices were heard.
	EXPECT_EQ(AreaRuns->Runs, 1);
	EXPECT_EQ(ProductRuns->Runs, 1);
	EXPECT_EQ(Owner->TakeOutgoingChanges().size(), 1u);
}

TEST_F(BuildingSubscriptions, AStashedBuildingQueuesNoPipelineButStillItsSharedState)
{
	// An entry under the building's id is enough to stash it here, even with default contents.
	Owner->StashedBuildings.Add(Building->GetObjectId(), FBFStashedBuildingData());
	int32 AreaNotices = 0;
	Building->OnBuildingAreaChanged.AddLambda([&](UBFBuildingData*) { ++AreaNotices; });

	AddLevel();

	// The area notice and the outgoing change still come. Only the two pipelines stay idle for a
	// stashed building.
	EXPECT_EQ(AreaNotices, 1);
	EXPECT_EQ(AreaRuns->Runs, 0);
	EXPECT_EQ(ProductRuns->Runs, 0);
	EXPECT_EQ(Owner->TakeOutgoingChanges().size(), 1u);
}

TEST_F(BuildingSubscriptions, ItsOwnChildrenChangeWaitsForTheContextThenTellsVisibilityProductsAndSharedState)
{
	AddLevel();
	ProcessGameThreadTasks();
	// Adding the level already ran the pipelines and queued a change. Draining the tasks, noting
	// the run count and emptying the outgoing changes leaves just the effects of the publish
	// below.
	const int32 RunsBefore = ProductRuns->Runs;
	Owner->TakeOutgoingChanges();
	int32 VisibilityNotices = 0;
	VisibilityManager->OnVisibilityPossiblyChanged.AddLambda([&]() { ++VisibilityNotices; });
	{
		FBFEventContext Context("Changing the building");
		Building->PublishChange(EBFDataObjectChangeFlags::ChildrenChanged);
		// The context is still open, so the notice is held back. The closing brace ends the
		// context and lets the reactions through.
		EXPECT_EQ(VisibilityNotices, 0);
	}
	EXPECT_EQ(VisibilityNotices, 1);
	EXPECT_EQ(ProductRuns->Runs, RunsBefore + 1);
	EXPECT_EQ(Owner->TakeOutgoingChanges().size(), 1u);
}

class KeyPlanSubscriptions : public ProjectOwnerFixture
{
protected:
	KeyPlanSubscriptions()
	{
		UBFBuildingData* Building = AddBuilding();
		KeyPlan = AddKeyPlan(Building);
		// Subscribing comes before any polyline exists, so the tests also cover polylines that are
		// added to a key plan already subscribed.
		KeyPlan->SubscribeToChanges();
	}

	template <typename TRole>
	UBFPolyLineData* AddPolyline()
	{
		UBFPolyLineData* Polyline = MakePolyline<TRole>(KeyPlan);
		// The polyline is listed in the key plan before it registers, the same order as for a
		// building's levels.
		KeyPlan->Polylines.emplace_back(Polyline);
		Polyline->RegisterAsNewObject();
		return Polyline;
	}

	UProjectOwnerTestKeyPlan* KeyPlan = nullptr;
};

TEST_F(KeyPlanSubscriptions, AGuideChangeInAContextDefersTheReferenceNoticeButNotOnChanged)
{
	UBFPolyLineData* Guide = AddPolyline<UBFGuidePolylineRole>();
	// The listeners are attached after the guide was added, so its arrival leaves nothing in the
	// list.
	std::vector<std::string> Heard;
	KeyPlan->OnKeyPlanChangedReferenceGeometry.AddLambda([&](UBFKeyPlanData*) { Heard.push_back("reference"); });
	KeyPlan->OnChanged.AddLambda([&](UBFBaseDataObject*) { Heard.push_back("changed"); });
	{
		FBFEventContext Context("Moving a guide");
		Guide->PublishChange(EBFDataObjectChangeFlags::Geometry);
		Guide->PublishChange(EBFDataObjectChangeFlags::Shape);
		// OnChanged is sent at once for each publish, even inside a context.
		EXPECT_EQ(Heard, (std::vector<std::string>{"changed", "changed"}));
	}
	// Two changes of the guide are merged into one reference notice, sent when the context ends.
	EXPECT_EQ(Heard, (std::vector<std::string>{"changed", "changed", "reference"}));
}

TEST_F(KeyPlanSubscriptions, AddedPolylinesAreBoundAndTheirChangesQueueOutgoingChanges)
{
	UBFPolyLineData* Guide = AddPolyline<UBFGuidePolylineRole>();
	EXPECT_TRUE(Guide->OnPolyLineDeleteRequested.IsBound());
	// Drops what adding the guide queued, so the one change counted below comes from the geometry
	// publish.
	Owner->TakeOutgoingChanges();

	Guide->PublishChange(EBFDataObjectChangeFlags::Geometry);

	EXPECT_EQ(Owner->TakeOutgoingChanges().size(), 1u);
}

TEST_F(KeyPlanSubscriptions, APolylineQueuesItsPlaceAsItStandsAfterEachChangeOfIt)
{
	UBFPolyLineData* Guide = AddPolyline<UBFGuidePolylineRole>();
	UBFBuildingData* Building = KeyPlan->GetOwningBuilding();
	UProjectOwnerTestKeyPlan* OtherKeyPlan = AddKeyPlan(Building);
	UBFTopLevelDesignOptionData* Option = AddOption();
	// The steps add up: each starts from the ids and owner the step before left behind. Rename
	// with a null name keeps the object's name and only moves it to another outer, which changes
	// the path leading to it.
	const struct
	{
		const char* Name;
		std::function<void()> Change;
	} Steps[] = {
		{"as it was", [] {}},
		{"queued again unchanged", [] {}},
		{"the polyline's id", [&] { Guide->SetObjectId(FGuid(7, 1, 1, 1)); }},
		{"its key plan's id", [&] { KeyPlan->SetObjectId(FGuid(7, 2, 2, 2)); }},
		{"its building's id", [&] { Building->SetObjectId(FGuid(7, 3, 3, 3)); }},
		{"another key plan", [&] { Guide->Rename(nullptr, OtherKeyPlan); }},
		{"back in the first", [&] { Guide->Rename(nullptr, KeyPlan); }},
		{"in the project's design option", [&] { Guide->Rename(nullptr, Option); }},
		{"back under a key plan", [&] { Guide->Rename(nullptr, OtherKeyPlan); }},
	};
	for (const auto& Step : Steps)
	{
		Owner->TakeOutgoingChanges();
		Step.Change();
		// Queued twice on purpose of the count below: two requests for the same polyline must
		// leave one entry.
		Guide->QueueOutgoingChangeTo(*Owner);
		Guide->QueueOutgoingChangeTo(*Owner);
		const std::vector<FBFCrdtChangePath> Taken = Owner->TakeOutgoingChanges();
		ASSERT_EQ(Taken.size(), 1u) << Step.Name;
		// Worked out after the change, so a queued path that still held an old id or an old owner
		// would differ from it. Writers are compared only by number.
		const FBFCrdtChangePath Fresh = Guide->GetChangePath();
		EXPECT_TRUE(Taken[0].HasRoot()) << Step.Name;
		EXPECT_EQ(Taken[0].Segments, Fresh.Segments) << Step.Name;
		EXPECT_EQ(Taken[0].Writers.size(), Fresh.Writers.size()) << Step.Name;
	}
}

TEST_F(KeyPlanSubscriptions, AnAssetChangeRequestsTheSpacesAndTheForcedRecalculationsOnce)
{
	UBFPolyLineData* Guide = AddPolyline<UBFGuidePolylineRole>();
	std::vector<std::string> Heard;
	KeyPlan->OnRecalcSpacesInternal.AddLambda([&](bool) { Heard.push_back("spaces"); });
	KeyPlan->OnRecalcStructuralFramesInternal.AddLambda([&](bool) { Heard.push_back("frames"); });
	KeyPlan->OnRecalcNonStructuralWallsInternal.AddLambda([&](bool) { Heard.push_back("walls"); });
	KeyPlan->OnRecalcDeckRegionsInternal.AddLambda([&](bool) { Heard.push_back("decks"); });
	{
		FBFEventContext Context("Changing an asset");
		Guide->MarkAssetChanged();
		// The asset change asks for four recalculations, but none may start while the action is
		// still going on.
		EXPECT_TRUE(Heard.empty());
	}
	// Four entries in total and one of each name together prove that each ran exactly once. Their
	// order is left open.
	ASSERT_EQ(Heard.size(), 4u);
	for (const char* Recalculation : {"spaces", "frames", "walls", "decks"})
	{
		EXPECT_EQ(std::count(Heard.begin(), Heard.end(), Recalculation), 1) << Recalculation;
	}
}

class ProjectSubscriptions : public ProjectOwnerFixture
{
protected:
	// The base fixture takes the command line in its own constructor, so feature switches are in
	// place before the project subscribes.
	explicit ProjectSubscriptions(std::string_view CommandLine = {})
		: ProjectOwnerFixture(CommandLine)
	{
		Project->SubscribeToChanges();
	}

	// A new site holding a polyline of the role class as its perimeter.
	template <typename TRole>
	UBFPolyLineData* AddSitePolyline(EObjectFlags Flags = RF_NoFlags)
	{
		UBFSiteData* NewSite = NewObject<UBFSiteData>(Project);
		Project->SitesData.emplace_back(NewSite);
		// The site is registered before the polyline is made, and the polyline is set as its
		// perimeter before registering in turn.
		NewSite->RegisterAsNewObject();
		UBFPolyLineData* Polyline = MakePolyline<TRole>(NewSite, Flags);
		NewSite->PerimeterData = Polyline;
		Polyline->RegisterAsNewObject();
		// Asked for last, when the site and its perimeter are both in place.
		Owner->Broker->RequestSnapshotUpdate();
		return Polyline;
	}
};

TEST_F(ProjectSubscriptions, PolylinesAddedBeforeTheNextTickGiveOnePriorityCheck)
{
	for (int32 Index = 0; Index < 3; ++Index)
	{
		AddSitePolyline<UBFGuidePolylineRole>();
	}
	EXPECT_TRUE(Project->IsPriorityCheckPending());
	// Three polylines have been added, yet the check is only scheduled: it is pending and has not
	// run.
	EXPECT_EQ(Project->GetPriorityChecksRun(), 0);
	NextTick();
	EXPECT_EQ(Project->GetPriorityChecksRun(), 1);
	EXPECT_FALSE(Project->IsPriorityCheckPending());
	NextTick();
	// The second tick shows that the check does not repeat by itself once it has run.
	EXPECT_EQ(Project->GetPriorityChecksRun(), 1);
}

TEST_F(ProjectSubscriptions, APolylineThatIsNotSerialisedSchedulesNoCheck)
{
	// RF_Transient keeps an object out of saved data, and such a polyline must not schedule a
	// check at all.
	AddSitePolyline<UBFGuidePolylineRole>(RF_Transient);
	EXPECT_FALSE(Project->IsPriorityCheckPending());
	NextTick();
	EXPECT_EQ(Project->GetPriorityChecksRun(), 0);
}

class ProjectSubscriptionsWithoutPriorityChecks : public ProjectSubscriptions
{
protected:
	// Hands the switch to the base class, since the feature has to be off before the subscription
	// is made.
	ProjectSubscriptionsWithoutPriorityChecks()
		: ProjectSubscriptions("-disablefeatures=DefensivePolylinePriorityChecks")
	{
	}
};

TEST_F(ProjectSubscriptionsWithoutPriorityChecks, AddingAPolylineSchedulesNoCheck)
{
	// The same call that leaves a check pending in the fixture with the feature on.
	AddSitePolyline<UBFGuidePolylineRole>();
	EXPECT_FALSE(Project->IsPriorityCheckPending());
	NextTick();
	EXPECT_EQ(Project->GetPriorityChecksRun(), 0);
}

TEST_F(ProjectSubscriptions, DeletingOneOfTwoOptionsTakesItOutOfTheProject)
{
	UBFTopLevelDesignOptionData* First = AddOption();
	UBFTopLevelDesignOptionData* Second = AddOption();
	int32 Deletions = 0;
	Second->OnPreDeletion.AddLambda([&](UObject*) { ++Deletions; });

	// The mark alone is enough: the test does not touch DesignOptions, so it is the subscribed
	// project that takes the option out.
	Second->MarkForDeletion();

	ASSERT_EQ(Project->DesignOptions.size(), 1u);
	EXPECT_EQ(Project->DesignOptions[0].Get(), First);
	EXPECT_EQ(Deletions, 1);
	EXPECT_EQ(Project->FindObjectByGuid(Second->GetObjectId()), nullptr);
}

TEST_F(ProjectSubscriptions, DeletingASpaceTypeTakesItOutOfTheLibrary)
{
	Project->Library = NewObject<UBFLibraryData>(Project);
	Project->Library->RegisterAsNewObject();
	UBFSpaceTypeData* SpaceType = NewObject<UBFSpaceTypeData>(Project->Library);
	Project->Library->ProjectSpaceTypes.emplace_back(SpaceType);
	SpaceType->RegisterAsNewObject();
	// The library was filled directly through its members, so the update of the broker's snapshot
	// is requested by hand before the deletion.
	Owner->Broker->RequestSnapshotUpdate();

	SpaceType->MarkForDeletion();

	EXPECT_TRUE(Project->Library->ProjectSpaceTypes.empty());
	EXPECT_EQ(Project->FindObjectByGuid(SpaceType->GetObjectId()), nullptr);
}

TEST_F(ProjectSubscriptions, RemovingThePlacementOfABuildingDeletesThatBuildingOnce)
{
	UBFTopLevelDesignOptionData* Option = AddOption();
	UBFBuildingData* Kept = AddBuilding();
	UBFBuildingData* Dropped = AddBuilding();
	Place(Option, Kept);
	UBFBuildingPlacementData* Placement = Place(Option, Dropped);
	int32 Deletions = 0;
	Dropped->OnPreDeletion.AddLambda([&](UObject*) { ++Deletions; });

	// The placement leaves the canvas before it is marked. When the deletion is noticed, Dropped
	// has no placement left, while Kept still has its own and must survive.
	CanvasOf(Option)->Unplace(Placement);
	Placement->MarkForDeletion();

	EXPECT_EQ(Deletions, 1);
	ASSERT_EQ(Project->BuildingDesigns.size(), 1u);
	EXPECT_EQ(Project->BuildingDesigns[0].Get(), Kept);
}

TEST_F(ProjectSubscriptions, APlacementOfABuildingOutsideTheProjectSparesNoUnplacedBuilding)
{
	UBFTopLevelDesignOptionData* Option = AddOption();
	UBFBuildingData* Placed = AddBuilding();
	UBFBuildingData* Unplaced = AddBuilding();
	Place(Option, Placed);
	// This building is never added to BuildingDesigns. The project then has two buildings and the
	// option two placements, so merely comparing the numbers would miss that one project building
	// is unplaced.
	Place(Option, NewObject<UBFBuildingData>(Project));
	ASSERT_EQ(Project->BuildingDesigns.size(), 2u);

	Project->DeleteUnplacedBuildingDesigns();

	ASSERT_EQ(Project->BuildingDesigns.size(), 1u);
	EXPECT_EQ(Project->BuildingDesigns[0].Get(), Placed);
	// The foreign placement does not count in favour of Unplaced, which is deleted although a
	// second placement exists.
	EXPECT_TRUE(Unplaced->IsBeingDeleted());
}

class FocusSubscription : public ProjectOwnerFixture
{
protected:
	FocusSubscription() { FocusManager->SetDataOwner(Owner); }

	void Focus(UBFTopLevelDesignOptionData* Option) { FocusManager->SetNewFocusChain(Project, {Option}); }
	// No subscription of the project is made in this fixture, so the option is taken out of the
	// list by hand. That happens before the mark, so the list holds only the remaining options
	// when the focus has to move.
	void RemoveOption(UBFTopLevelDesignOptionData* Option)
	{
		std::erase(Project->DesignOptions, Option);
		Option->MarkForDeletion();
	}
	// The checked access throws on an empty chain, so a lost focus fails the test instead of
	// reading past the end.
	FGuid FocusedId() { return FocusManager->GetFocusChain(Project).Entries.at(0).GetId(); }

	// Member initialisers run after the base fixture is built and before this constructor's body,
	// so Owner exists here and the manager exists when it is given its owner.
	UBFFocusManager* FocusManager = NewObject<UBFFocusManager>(Owner);
};

TEST_F(FocusSubscription, RemovingTheFocusedOptionFocusesTheFirstRemaining)
{
	UBFTopLevelDesignOptionData* First = AddOption();
	UBFTopLevelDesignOptionData* Second = AddOption();
	Focus(Second);
	RemoveOption(Second);
	EXPECT_EQ(FocusManager->GetFocusChain(Project).Entries.size(), 1u);
	EXPECT_EQ(FocusedId(), First->GetObjectId());
}

TEST_F(FocusSubscription, RemovingTheLastOptionAddsOneFirst)
{
	UBFTopLevelDesignOptionData* Only = AddOption();
	Focus(Only);
	RemoveOption(Only);
	// The project had no option left after the erase, so the one found here was added in reaction
	// to the deletion.
	ASSERT_EQ(Project->DesignOptions.size(), 1u);
	UBFTopLevelDesignOptionData* Added = Project->DesignOptions[0];
	EXPECT_NE(Added, Only);
	// The replacement uses the fixture's site and has no name, and the focus moves to it.
	EXPECT_EQ(Added->SiteData.Get(), Site);
	EXPECT_TRUE(Added->OptionName.empty());
	EXPECT_EQ(FocusedId(), Added->GetObjectId());
}

TEST_F(FocusSubscription, RemovingAnUnfocusedOptionLeavesTheChain)
{
	UBFTopLevelDesignOptionData* First = AddOption();
	UBFTopLevelDesignOptionData* Second = AddOption();
	Focus(First);
	// Only the loss of the focused option moves the focus, so the chain keeps pointing to First.
	RemoveOption(Second);
	EXPECT_EQ(FocusedId(), First->GetObjectId());
}

TEST_F(FocusSubscription, RefocusingUnstashesTheBuildingsOfTheNewRootAndDropsUnplacedOnes)
{
	UBFTopLevelDesignOptionData* First = AddOption();
	UBFTopLevelDesignOptionData* Second = AddOption();
	UBFBuildingData* Stashed = AddBuilding();
	UBFBuildingData* OnlyOnSecond = AddBuilding();
	Place(First, Stashed);
	Place(Second, OnlyOnSecond);
	// The building stands on the first option and is stashed while the second one has the focus.
	Owner->StashedBuildings.Add(Stashed->GetObjectId(), FBFStashedBuildingData());
	Focus(Second);

	// The focus falls back to First. Stashed is placed there and so leaves the stash, while
	// OnlyOnSecond loses its only placement with the removed option and is deleted.
	RemoveOption(Second);

	EXPECT_FALSE(Stashed->IsStashed());
	EXPECT_TRUE(OnlyOnSecond->IsBeingDeleted());
	EXPECT_EQ(FocusedId(), First->GetObjectId());
}

// Adds no setup of its own, so each test has to subscribe the option it creates.
class DesignOptionSubscription : public ProjectOwnerFixture
{
};

TEST_F(DesignOptionSubscription, ChangesBelowMarkTheCacheWithoutRebuildingIt)
{
	UBFTopLevelDesignOptionData* Option = AddOption();
	Option->SubscribeToChanges();
	UBFBuildingPlacementData* Placement = Place(Option, AddBuilding());
	// Cleared by hand so that a rebuild caused by the publish below would show as a pointer that
	// is no longer null.
	Option->SpatialCache.reset();
	// Adding the placement already reported a change below the option.
	EXPECT_TRUE(Option->NeedsSpatialCacheRebuild());

	Placement->PublishChange(EBFDataObjectChangeFlags::Geometry);

	EXPECT_TRUE(Option->NeedsSpatialCacheRebuild());
	// A change only sets the mark. The cache stays empty until somebody asks for it.
	EXPECT_EQ(Option->SpatialCache, nullptr);
}

// What a change below the option leaves: the cache marked at the end of the action (at once for a
// removal), for a change at any depth, and untouched by changes elsewhere.
TEST_F(DesignOptionSubscription, EveryKindOfChangeBelowMarksTheCacheWhenTheActionEnds)
{
	UBFTopLevelDesignOptionData* Option = AddOption();
	Option->SubscribeToChanges();
	UBFBuildingData* Placed = AddBuilding();
	Place(Option, Placed);
	UProjectOwnerTestKeyPlan* KeyPlan = AddKeyPlan(Placed);
	// This key plan belongs to a building that is never placed, so changes to it lie outside the
	// option.
	UProjectOwnerTestKeyPlan* Elsewhere = AddKeyPlan(AddBuilding());
	// Builds a line of three nodes, so index 1 is the middle one, and then asks for a snapshot
	// update of that key plan alone.
	const auto AddLine = [this](UProjectOwnerTestKeyPlan* Plan) {
		UBFPolyLineData* Line = UBFPolyLineData::CreatePolyLine(Plan, UBFGuidePolylineRole::StaticClass(), false, {{0, 0}, {100, 0}, {200, 0}});
		Plan->Polylines.emplace_back(Line);
		Owner->Broker->RequestSnapshotUpdateOf(Plan);
		return Line;
	};
	UBFPolyLineData* Line = AddLine(KeyPlan);
	UBFPolyLineData* Unplaced = AddLine(Elsewhere);

	struct FCase
	{
		const char* Name;
		std::function<void()> Change;
		// Two moments are checked: bMarkedBeforeTheEnd while the context is still open, bMarked
		// after it has closed.
		bool bMarkedBeforeTheEnd;
		bool bMarked;
	};
	// The cases run in order on the same two lines, so later ones see the earlier edits: the
	// removal follows an insertion into the same line. It is the only case marked before the
	// action ends. The last three leave the cache unmarked, one because only an asset changed, two
	// because the building is not placed in the option.
	const FCase Cases[] = {
		{"a node moved", [&] { Line->GetNodes()[1]->SetNodeCoords({100, 50}); }, false, true},
		{"a polyline's shape", [&] { Line->PublishChange(EBFDataObjectChangeFlags::Shape); }, false, true},
		{"the placed building's geometry", [&] { Placed->PublishChange(EBFDataObjectChangeFlags::Geometry); }, false, true},
		{"the canvas's geometry", [&] { Option->Canvas->PublishChange(EBFDataObjectChangeFlags::Geometry); }, false, true},
		{"a node inserted", [&] { Line->InsertNode(0, 1, {50, 0}); }, false, true},
		{"a polyline's children", [&] { Line->PublishChange(EBFDataObjectChangeFlags::ChildrenChanged); }, false, true},
		{"a node removed", [&] { Line->RemoveNode(1); }, true, true},
		{"an asset change only", [&] { Line->PublishChange(EBFDataObjectChangeFlags::Asset); }, false, false},
		{"a node of an unplaced building moved", [&] { Unplaced->GetNodes()[1]->SetNodeCoords({100, 50}); }, false, false},
		{"an unplaced building's node inserted", [&] { Unplaced->InsertNode(0, 1, {50, 0}); }, false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Asking for the cache rebuilds it and clears the mark.
		ASSERT_NE(Option->GetSpatialCache(), nullptr);
		// Each case must start unmarked, or a mark left by the one before would let it pass
		// without any reaction.
		ASSERT_FALSE(Option->NeedsSpatialCacheRebuild());
		{
			FBFEventContext Context("Changing below the option");
			Case.Change();
			EXPECT_EQ(Option->NeedsSpatialCacheRebuild(), Case.bMarkedBeforeTheEnd);
		}
		EXPECT_EQ(Option->NeedsSpatialCacheRebuild(), Case.bMarked);
	}
}
}
