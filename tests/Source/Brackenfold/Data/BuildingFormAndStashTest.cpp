/*
 * Checks a building's two ways out of memory and back: its JSON form, and the stash that the data
 * owner keeps. Reading a form resolves key plans and levels by GUID among the project's registered
 * objects, so existing objects change hands instead of being duplicated. Stashing empties the
 * building and unregisters its levels, and unstashing restores them with the same ids, order and
 * sharing. The stashed state follows from a record in the data owner, which one test adds by hand.
 */
#include "BuildingStackFixture.h"

#include "Platform/Json/JsonObject.h"

namespace
{
using BuildingForm = BuildingStackFixture;

TEST_F(BuildingForm, AFormReadIntoAFreshBuildingFindsItsKeyPlansAndLevelsByGuid)
{
	Building->BuildingDescription = "Tower";
	Building->LowestFloorNumber = -2;
	Building->SetDefaultLevelHeight(320.0f);
	Building->LastGravityResultsHash = 77;
	Building->ProductInstancesLastUpdatedAt = 5;
	Building->CreationTime = 1234;
	const std::shared_ptr<FJsonObject> Form = Building->GetJSONObject();
	// Counted before the second building reads the form; the same count at the end shows that
	// reading left no extra key plans or levels registered.
	const int32 Registered = Project->NumRegisteredObjects();

	UBFBuildingData* Fresh = NewObject<UBFBuildingData>(Project);
	Fresh->InitFromJSONObject(Form, Project);

	EXPECT_EQ(Fresh->GetObjectId(), Building->GetObjectId());
	EXPECT_EQ(Fresh->BuildingDescription, "Tower");
	EXPECT_EQ(Fresh->LowestFloorNumber, -2);
	EXPECT_EQ(Fresh->GetDefaultLevelHeight(), 320.0f);
	EXPECT_EQ(Fresh->LastGravityResultsHash, 77);
	EXPECT_EQ(Fresh->ProductInstancesLastUpdatedAt, 5);
	EXPECT_EQ(Fresh->CreationTime, 0u) << "written, never read";
	ASSERT_EQ(Fresh->GetKeyPlans().size(), 3u);
	ASSERT_EQ(Fresh->GetLevels().size(), 4u);
	for (int32 Index = 0; Index < 3; ++Index)
	{
		EXPECT_EQ(Fresh->GetKeyPlans()[Index], KeyPlans[Index]) << "found by GUID, not copied";
		EXPECT_EQ(KeyPlans[Index]->GetOuter(), Fresh) << "moved into the reading building";
	}
	EXPECT_EQ(Fresh->GetLevels()[3], Levels[3]);
	EXPECT_EQ(Project->NumRegisteredObjects(), Registered);
}

TEST_F(BuildingForm, FloorNumbersAreTruncatedTowardZero)
{
	// 2.9 giving 2 rules out rounding to the nearest, and -2.9 giving -2 rules out rounding down,
	// which would give -3.
	for (const auto& [Written, Read] : {std::pair{2.9, 2}, std::pair{-2.9, -2}, std::pair{-2.0, -2}})
	{
		auto Form = std::make_shared<FJsonObject>();
		Form->SetStringField("Guid", FGuid::NewGuid().ToString());
		Form->SetNumberField("LowestFloorNumber", Written);
		UBFBuildingData* Read2 = NewObject<UBFBuildingData>(Project);
		Read2->InitFromJSONObject(Form, Project);
		EXPECT_EQ(Read2->LowestFloorNumber, Read) << Written;
	}
}

using BuildingStash = BuildingStackFixture;

TEST_F(BuildingStash, StashAndUnstashGiveBackTheLevelsAndKeyPlansWithTheirIdsAndOrder)
{
	// The ids are copied before stashing, because the levels can't be looked up by GUID while the
	// building is stashed. The checks after unstashing compare ids, not level pointers, so they
	// hold even if the levels are rebuilt as new objects.
	std::vector<FGuid> LevelIds;
	std::vector<FGuid> KeyPlanIdsOfLevels;
	for (const UBFLevelData* Level : Levels)
	{
		LevelIds.push_back(Level->GetObjectId());
		KeyPlanIdsOfLevels.push_back(Level->KeyPlan->GetObjectId());
	}
	Building->Stash();
	ASSERT_TRUE(Building->IsStashed());
	// GetLevelCount is used here because GetLevels would bring the building back, and the lookup
	// on the next line has to run while it is still stashed.
	EXPECT_EQ(Building->GetLevelCount(), 0);
	EXPECT_EQ(Project->FindObjectByGuid(LevelIds[0]), nullptr);
	Building->Unstash();
	ASSERT_FALSE(Building->IsStashed());
	ASSERT_EQ(Building->GetLevels().size(), LevelIds.size());
	EXPECT_EQ(Building->GetKeyPlans().size(), 3u);
	for (std::size_t Index = 0; Index < LevelIds.size(); ++Index)
	{
		const UBFLevelData* Level = Building->GetLevels()[Index];
		EXPECT_EQ(Level->GetObjectId(), LevelIds[Index]);
		ASSERT_NE(Level->KeyPlan, nullptr);
		EXPECT_EQ(Level->KeyPlan->GetObjectId(), KeyPlanIdsOfLevels[Index]);
		EXPECT_EQ(Level->KeyPlan->GetOuter(), Building);
	}
	// The lower two levels share their key plan again.
	EXPECT_EQ(Building->GetLevels()[0]->KeyPlan, Building->GetLevels()[1]->KeyPlan);
}

TEST_F(BuildingStash, AStashedBuildingServesItsFormAndComesBackWhenReached)
{
	// A stashed building as the data owner holds it: its record, its lists empty.
	UBFBuildingData* Stashed = AddBuilding();
	auto StashedForm = std::make_shared<FJsonObject>();
	StashedForm->SetStringField("BuildingDescription", "as stashed");
	FBFStashedBuildingData Record;
	Record.JsonObject = StashedForm;
	// The record under the building's id is all that makes it count as stashed; Stash is not
	// called here.
	Owner->StashedBuildings.Add(Stashed->GetObjectId(), Record);
	Stashed->BuildingDescription = "changed since";

	EXPECT_TRUE(Stashed->IsStashed());
	// The same form object must come back, not a new one written from the members, which would say
	// "changed since".
	EXPECT_EQ(Stashed->GetJSONObject(), StashedForm);
	EXPECT_EQ(Stashed->GetLevelCount(), 0);
	EXPECT_TRUE(Stashed->IsStashed()) << "counting levels does not unstash";

	// The returned list is not needed: the call itself restores the building and takes its record
	// out of the data owner.
	Stashed->GetLevels();
	EXPECT_FALSE(Stashed->IsStashed());
	EXPECT_FALSE(Owner->StashedBuildings.Contains(Stashed->GetObjectId()));
}
}
