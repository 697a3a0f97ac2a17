/*
 * Checks the handlers a building binds to its levels: focus, change, height and deletion. The
 * fixture lists two levels and records the building's own notices, and each test then calls
 * BindDataEvents before it triggers events on a level. The tests cover unbinding when a level is
 * deleted, binding twice without doubling the handlers, and batching a height change into one
 * publication and one run of each pipeline.
 */
#include "BuildingOwnerFixture.h"

#include "Platform/Object/ObjectGlobals.h"

#include <algorithm>
#include <vector>

namespace
{
class BuildingLevelBindings : public BuildingOwnerFixture
{
protected:
	BuildingLevelBindings()
	{
		for (int32 Index = 0; Index < 2; ++Index)
		{
			UBFLevelData* Level = NewObject<UBFLevelData>(Building);
			Level->RegisterAsNewObject();
			Building->AddLevel(Level);
			Levels.push_back(Level);
		}
		// Losing focus is reported through the same event with a null level, so Focused can
		// contain null entries.
		Building->OnLevelFocused.AddLambda([this](UBFLevelData* Level) { Focused.push_back(Level); });
		Building->OnBuildingAreaChanged.AddLambda([this](UBFBuildingData*) { ++AreaChanges; });
	}

	bool IsListed(const UBFLevelData* Level) const
	{
		const auto& Listed = Building->GetLevels();
		return std::find(Listed.begin(), Listed.end(), Level) != Listed.end();
	}

	std::vector<UBFLevelData*> Levels;
	std::vector<UBFLevelData*> Focused;
	int32 AreaChanges = 0;
};

TEST_F(BuildingLevelBindings, ALevelDeletedThroughTheBuildingLeavesLevelsFirstAndIsHeardNoMore)
{
	Building->BindDataEvents(Owner->ProjectData);
	UBFLevelData* Deleted = Levels[0];
	// Starts as true so that the check also fails if the pre-deletion event never fires.
	bool bListedAtPreDeletion = true;
	Deleted->OnPreDeletion.AddLambda([&](UObject*) { bListedAtPreDeletion = IsListed(Deleted); });

	Deleted->MarkForDeletion();
	EXPECT_FALSE(bListedAtPreDeletion);
	EXPECT_EQ(Building->GetLevels().size(), 1u);
	EXPECT_TRUE(IsListed(Levels[1]));
	// The building's own subscription hears the level leave; the deleted level is heard no more.
	const int32 AreaChangesAfterDeletion = AreaChanges;
	// The deletion may itself raise these counts, so the later checks compare with the values
	// taken here and not with zero.
	const int32 AreaRunsAfterDeletion = AreaRuns->Runs;

	// The events are fired by hand on the deleted level: a handler still bound would add to
	// Focused, or raise the area changes or the pipeline runs.
	Deleted->OnGainedFocus.Broadcast("Test::OnGainedFocus", Deleted, nullptr);
	Deleted->OnLevelChanged.Broadcast("Test::OnLevelChanged", Deleted);
	Deleted->SetOverriddenLevelHeight(500.0f);
	EXPECT_TRUE(Focused.empty());
	EXPECT_EQ(AreaChanges, AreaChangesAfterDeletion);
	EXPECT_EQ(AreaRuns->Runs, AreaRunsAfterDeletion);

	Levels[1]->OnGainedFocus.Broadcast("Test::OnGainedFocus", Levels[1], nullptr);
	Levels[1]->OnLostFocus.Broadcast("Test::OnLostFocus", Levels[1], nullptr);
	EXPECT_EQ(Focused, (std::vector<UBFLevelData*>{Levels[1], nullptr}));
	EXPECT_EQ(Building->OnLevelFocused.GetName(), "UBFBuildingData::HandleLevelLostFocus::OnLevelFocused");
}

TEST_F(BuildingLevelBindings, BindingTwiceLeavesOneBindingOfEachHandler)
{
	Building->BindDataEvents(Owner->ProjectData);
	Building->BindDataEvents(Owner->ProjectData);

	// A second binding of the change handler would make this single broadcast count twice.
	Levels[0]->OnLevelChanged.Broadcast("Test::OnLevelChanged", Levels[0]);
	EXPECT_EQ(AreaChanges, 1);
	int32 Changes = 0;
	Building->OnChanged.AddLambda([&](UBFBaseDataObject*) { ++Changes; });
	// One from the height handler, one from the change handler that the level's change notice runs.
	Levels[1]->SetOverriddenLevelHeight(400.0f);
	EXPECT_EQ(Changes, 2);

	const UObject* Self = Building;
	for (UBFLevelData* Level : Levels)
	{
		// RemoveAll returns how many bindings it removed, so 1 means exactly one was there. It
		// also unbinds them, which is why these checks come after the broadcasts above.
		EXPECT_EQ(Level->OnGainedFocus.RemoveAll(Self), 1);
		EXPECT_EQ(Level->OnLostFocus.RemoveAll(Self), 1);
		EXPECT_EQ(Level->OnLevelChanged.RemoveAll(Self), 1);
		EXPECT_EQ(Level->OnOverriddenLevelHeightChanged.RemoveAll(Self), 1);
		EXPECT_EQ(Level->OnPostDeletion.RemoveAll(Self), 1);
		EXPECT_TRUE(Level->DeletionOverride.IsBoundToObject(Self));
	}
	// The spatial-cache hook's dirty marker.
	EXPECT_EQ(Building->OnChanged.RemoveAll(Self), 1);
}

TEST_F(BuildingLevelBindings, ALevelHeightChangeRelaunchesTheBuildingPipelinesInOneBatch)
{
	Building->BindDataEvents(Owner->ProjectData);
	int32 Publications = 0;
	Owner->Broker->Subscribe(Building, FGuid(5, 6, 7, 8))
		.WithObjectFilter(Building)
		.OnChangeTypes(0x60)
		.SetDeferToEventEnd(false)
		.SetCallback([&](UBFBaseDataObject*) { ++Publications; })
		.Done();
	// The height handler's OnChanged comes first, inside the batch; the level's change notice follows.
	std::vector<int32> PublicationsAtOnChanged;
	// Each notice stores how many publications had happened by then. The result {0, 1} means the
	// first notice ran before the batch was published and the second after it.
	Building->OnChanged.AddLambda([&](UBFBaseDataObject*) { PublicationsAtOnChanged.push_back(Publications); });

	Levels[0]->SetOverriddenLevelHeight(250.0f);
	EXPECT_EQ(Publications, 1);
	EXPECT_EQ(PublicationsAtOnChanged, (std::vector<int32>{0, 1}));
	// The two change notices still lead to a single run of each pipeline.
	EXPECT_EQ(AreaRuns->Runs, 1);
	EXPECT_EQ(ProductRuns->Runs, 1);
}
}
