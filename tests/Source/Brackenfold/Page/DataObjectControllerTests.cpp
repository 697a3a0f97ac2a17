// The six data-object controllers: what each lists and for which parent, what their adds answer
// without the workspace state, and the single debounced "update" their data events end in.
#include "Source/Brackenfold/Data/BFProjectEventGroup.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/UI/Controllers/BFLevelController.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"
#include "tests/Source/Brackenfold/Page/ControllerPageFixture.h"

namespace
{
// Asks the controllers by bind name, as the page does, and compares answers as GUID lists, so a
// wrong order fails as well as a wrong member.
class PageDataObjects : public FBFControllerPageFixture
{
protected:
	// The listed objects' GUIDs; empty and a failure recorded when the answer failed.
	std::vector<std::string> Listed(const std::string& BindName, const std::string& Parent)
	{
		const FBFBindingCallbackResponse Answer = GetAll(BindName, Parent);
		EXPECT_TRUE(Answer.bSuccess) << BindName << " " << Parent;
		// An ASSERT cannot stand in a function that returns a value. A failed answer therefore
		// gives an empty list, and a case that expects {} is told apart from it by the failure
		// recorded above.
		return Answer.bSuccess ? GuidsOf(Answer.Object) : std::vector<std::string>();
	}
};
}

TEST_F(PageDataObjects, EachControllerListsItsObjectsForTheParentItTakes)
{
	// A second option, site and key plan give those lists two entries, so their order is tested
	// too.
	UBFTopLevelDesignOptionData* Second = Project()->AddDesignOption(nullptr);
	UBFSiteData* SecondSite = MakeRegistered<UBFSiteData>(Project());
	Project()->SitesData.emplace_back(SecondSite);
	UBFKeyPlanData* Podium = UBFKeyPlanData::CreateKeyPlan(Project(), Small.Building, "Podium");
	Small.Building->AddKeyPlan(Podium);
	UBFBuildingData* Empty = MakeRegistered<UBFBuildingData>(Project());

	// The expected order is the order of adding: the small project's object first, then the one
	// made here.
	const std::vector<std::string> Options = GuidsOf(std::vector<UBFTopLevelDesignOptionData*>{Small.Option, Second});
	const std::vector<std::string> Sites = GuidsOf(std::vector<UBFSiteData*>{Small.Site, SecondSite});
	const std::vector<std::string> KeyPlans = GuidsOf(std::vector<UBFKeyPlanData*>{Small.KeyPlan, Podium});
	// Options and sites come back the same whatever the parent text is, even text that is no GUID
	// or names an object of another class. The other controllers look the parent up: the second
	// option has no placement, so its list is empty while the first option's holds one.
	const struct
	{
		const char* BindName;
		std::string Parent;
		std::vector<std::string> Expected;
	} Cases[] = {
		{"bflevelcontroller", GuidOf(Small.Building), GuidsOf(Small.Levels)},
		{"bflevelcontroller", GuidOf(Empty), {}},
		{"bfdesignoptioncontroller", "", Options},
		{"bfdesignoptioncontroller", "not a guid", Options},
		{"bfdesignoptioncontroller", GuidOf(Small.Building), Options},
		{"bfsitecontroller", "", Sites},
		{"bfsitecontroller", GuidOf(Small.Levels[0]), Sites},
		{"bfkeyplandatacontroller", GuidOf(Small.Levels[0]), KeyPlans},
		{"bfkeyplandatacontroller", GuidOf(Small.Levels[2]), KeyPlans},
		{"bfbuildingcontroller", GuidOf(Small.Placement), {GuidOf(Small.Building)}},
		{"bfbuildingplacementcontroller", GuidOf(Small.Option), {GuidOf(Small.Placement)}},
		{"bfbuildingplacementcontroller", GuidOf(Second), {}},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Listed(Case.BindName, Case.Parent), Case.Expected) << Case.BindName << " " << Case.Parent;
	}
	// No levels is still a successful answer, written as an empty JSON array and not as empty
	// text.
	EXPECT_EQ(GetAll("bflevelcontroller", GuidOf(Empty)).Object, "[]");
}

TEST_F(PageDataObjects, AParentThatIsNotOfTheExpectedClassFails)
{
	// Reports is how many error reports a case must leave. A live object of another class, such as
	// a level given as the level controller's parent, leaves one.
	const struct
	{
		const char* BindName;
		std::string Parent;
		int32 Reports;
	} Cases[] = {
		{"bflevelcontroller", GuidOf(Small.Levels[0]), 1},
		{"bflevelcontroller", "", 0},
		{"bfkeyplandatacontroller", GuidOf(Small.Building), 1},
		{"bfbuildingcontroller", GuidOf(Small.Building), 1},
		{"bfbuildingplacementcontroller", "00000000000000000000000000000000", 0},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(GetAll(Case.BindName, Case.Parent), FBFBindingCallbackResponse::Failed()) << Case.BindName << " " << Case.Parent;
		// Taking the reports also clears them, so the count belongs to this case alone.
		EXPECT_EQ(TakeReports().size(), static_cast<std::size_t>(Case.Reports)) << Case.BindName << " " << Case.Parent;
	}
	EXPECT_EQ(Add("bflevelcontroller", GuidOf(Small.Levels[0])), FBFBindingCallbackResponse::Failed());
	TakeReports();
}

TEST_F(PageDataObjects, APlacementWithoutABuildingListsNothing)
{
	// The placement itself is still found, so the answer is a success with an empty list, unlike a
	// parent of the wrong class.
	Small.Placement->BuildingDesign = nullptr;
	EXPECT_EQ(GetAll("bfbuildingcontroller", GuidOf(Small.Placement)).Object, "[]");
}

TEST_F(PageDataObjects, AddsFailWithoutTheirHandlerOrItsObjectAndElsewhere)
{
	auto* Levels = PageController<FBFLevelController>("bflevelcontroller");
	const std::string Building = GuidOf(Small.Building);
	// These two adds must come before the BindLambda below, while no handler is bound.
	EXPECT_EQ(Add("bflevelcontroller", Building), FBFBindingCallbackResponse::Failed()) << "unbound";
	EXPECT_EQ(Add("bfdesignoptioncontroller", ""), FBFBindingCallbackResponse::Failed()) << "unbound";
	Levels->OnAddLevelRequested.BindLambda([](UBFBuildingData*) -> UBFLevelData* { return nullptr; });
	EXPECT_EQ(Add("bflevelcontroller", Building), FBFBindingCallbackResponse::Failed()) << "the handler made no level";
	// An add that made nothing must not schedule an update either.
	EXPECT_EQ(Levels->GetPendingDebouncedUpdates(), 0);
	// Here the id names a real object, so the adds and removes do not fail for want of one.
	for (const char* BindName : {"bfbuildingcontroller", "bfbuildingplacementcontroller", "bfsitecontroller", "bfkeyplandatacontroller"})
	{
		EXPECT_EQ(Add(BindName, GuidOf(Small.Placement)), FBFBindingCallbackResponse::Failed()) << BindName;
		EXPECT_EQ(Page->Request(BindName, "RequestRemove", Arguments({GuidOf(Small.Placement)})), FBFBindingCallbackResponse::Failed()) << BindName;
	}
	TakeReports();
}

TEST_F(PageDataObjects, DataEventsWithinTheDebounceSendOneUpdate)
{
	const std::shared_ptr<FBFUserActivityTracker> Tracker = BFInitializedSingleton<FBFUserActivityTracker>::Pin();
	ASSERT_NE(Tracker, nullptr);
	// The tick and the pulls clear what the set-up left behind, so the updates found later come
	// from the broadcasts below.
	Tick();
	for (const char* BindName : {"bflevelcontroller", "bfbuildingcontroller", "bfdesignoptioncontroller", "bfsitecontroller",
			 "bfkeyplandatacontroller", "bfbuildingplacementcontroller"})
	{
		Pull(BindName);
	}
	// Fresh activity holds the debounce back, so the ticks up to the next check must queue
	// nothing.
	Tracker->MarkActivity();
	Screen->GetClassChangeEvent(UBFLevelData::StaticClass()).Broadcast();
	Tick();
	// The levels hear of a second change a frame after the first, and both must end in the same
	// update.
	Screen->GetClassChangeEvent(UBFLevelData::StaticClass()).Broadcast();
	Screen->GetClassChangeEvent(UBFBuildingData::StaticClass()).Broadcast();
	Owner()->ProjectEvents->OnDesignOptionsChanged.Broadcast("test");
	Screen->GetClassChangeEvent(UBFReferenceUnderlayImageData::StaticClass()).Broadcast();
	Screen->GetClassChangeEvent(UBFKeyPlanData::StaticClass()).Broadcast();
	Owner()->ProjectEvents->OnBuildingsChanged.Broadcast("test");
	Tick();
	EXPECT_EQ(PageController<FBFLevelController>("bflevelcontroller")->NumQueuedCommands(), 0u) << "the user is still busy";

	// Sets the quiet time to 250 ms instead of waiting for it, and the next tick then lets the
	// held updates go.
	Tracker->SetTimeSinceLastActivity(FTimespan::FromMilliseconds(250));
	Tick();
	for (const char* BindName : {"bflevelcontroller", "bfbuildingcontroller", "bfdesignoptioncontroller", "bfsitecontroller",
			 "bfkeyplandatacontroller", "bfbuildingplacementcontroller"})
	{
		// One update for each controller, also for the levels, whose class event was broadcast
		// twice.
		EXPECT_EQ(Pull(BindName), UpdateOnly) << BindName;
	}
	// A further tick without events shows that the pending update was used up and does not repeat.
	Tick();
	EXPECT_EQ(Pull("bflevelcontroller"), NothingQueued);
	Screen->GetClassChangeEvent(UBFPolyLineData::StaticClass()).Broadcast();
	Tick();
	EXPECT_EQ(Pull("bflevelcontroller"), NothingQueued) << "another class's change is not the levels'";
}
