/*
 * Checks the figures a building derives from its stack of levels: elevations, floor numbers,
 * heights and footprint area. The first tests use the fixture's four levels, whose heights of 300,
 * 300, 400 and 350 add up to 1350. The footprint tests build further buildings from outlines of
 * their own, because the result depends on how the outlines of the levels overlap.
 */
#include "BuildingStackFixture.h"

#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include <cmath>
#include <limits>

namespace
{
class BuildingMetrics : public BuildingStackFixture
{
protected:
	float ElevationOf(const UBFBaseDataObject* Object) { return Building->GetLevelElevation(FBFDataObjectKey(Object->GetObjectId())); }
};

TEST_F(BuildingMetrics, ElevationsSumTheHeightsBelowAndTheTotalIsTheWholeStack)
{
	// Each value is the sum of the heights below: 0, 300, 300 + 300 = 600, and 600 + 400 = 1000.
	// The top level's own 350 counts only in the total.
	const float Expected[] = {0.0f, 300.0f, 600.0f, 1000.0f};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(ElevationOf(Levels[Index]), Expected[Index]) << Index;
		EXPECT_EQ(Levels[Index]->GetElevation(), Expected[Index]) << Index;
	}
	EXPECT_EQ(Building->GetTotalBuildingHeight(), 1350.0f);
	EXPECT_EQ(Building->GetLevelCount(), 4);
	// Zero is also the lowest level's elevation, so the result alone does not tell a caller
	// whether the key was found.
	EXPECT_EQ(ElevationOf(Building), 0.0f) << "a key that names no level";
}

TEST_F(BuildingMetrics, ElevationMatchesTheLevelByGuidNotByItsHash)
{
	// A key whose hash is the third level's but whose GUID is another: no level matches it.
	struct FCollidingKey : FBFDataObjectKey
	{
		// The base class computes the hash from the first GUID, while the GetId override answers
		// with the second, which makes a collision without searching for one.
		FCollidingKey(const FGuid& Hashed, const FGuid& Named)
			: FBFDataObjectKey(Hashed)
			, Named(Named)
		{
		}
		const FGuid& GetId() const override { return Named; }
		FGuid Named;
	};
	const FCollidingKey Key(Levels[2]->GetObjectId(), FGuid::NewGuid());
	ASSERT_EQ(Key.GetHash(), GetTypeHash(Levels[2]->GetObjectId()));
	EXPECT_EQ(Building->GetLevelElevation(Key), 0.0f);
	EXPECT_EQ(Building->GetLevelElevation(FBFDataObjectKey(Levels[2]->GetObjectId())), 600.0f);
}

TEST_F(BuildingMetrics, FloorsAreNumberedFromTheLowestFloorNumber)
{
	Building->LowestFloorNumber = -1;
	const int32 Expected[] = {-1, 0, 1, 2};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(Building->GetLevelNumber(Levels[Index]), Expected[Index]);
		EXPECT_EQ(Levels[Index]->GetFloorNumber(), Expected[Index]);
	}
	UBFLevelData* Unlisted = NewObject<UBFLevelData>(Building);
	// A level that is not listed and a null level both give one less than the lowest floor number,
	// here -1 - 1 = -2, so the result can't be mistaken for a listed floor.
	EXPECT_EQ(Building->GetLevelNumber(Unlisted), -2);
	EXPECT_EQ(Unlisted->GetFloorNumber(), -2);
	EXPECT_EQ(Building->GetLevelNumber(nullptr), -2);
}

TEST_F(BuildingMetrics, OverridesAtOrBelowZeroFallBackToTheDefaultAndNaNChangesNothing)
{
	Building->SetDefaultLevelHeight(400.0f);
	struct FCase
	{
		float Override;
		float Height;
	};
	// 0 and -5 give the default of 400, while 350 is used as it stands. The last case leaves the
	// override at 350, which the steps after the loop rely on.
	for (const FCase& Case : {FCase{0.0f, 400.0f}, FCase{-5.0f, 400.0f}, FCase{350.0f, 350.0f}})
	{
		Levels[3]->SetOverriddenLevelHeight(Case.Override);
		EXPECT_EQ(Levels[3]->GetLevelHeight(), Case.Height) << Case.Override;
	}
	int32 Changes = 0;
	Levels[3]->OnOverriddenLevelHeightChanged.AddLambda([&](UBFLevelData*) { ++Changes; });
	// NaN is ignored, and the following call sets the value already there, so neither raises the
	// change event. Had NaN been stored, setting 350 would have counted as a change.
	Levels[3]->SetOverriddenLevelHeight(std::numeric_limits<float>::quiet_NaN());
	Levels[3]->SetOverriddenLevelHeight(350.0f);
	EXPECT_EQ(Changes, 0);
	EXPECT_EQ(Levels[3]->OverriddenLevelHeight, 350.0f);
}

TEST_F(BuildingMetrics, ABuildingWithoutLevelsMeasuresZero)
{
	UBFBuildingData* Empty = AddBuilding();
	EXPECT_EQ(Empty->GetBuildingFootprintArea(), 0.0f);
	EXPECT_EQ(Empty->GetGrossFloorArea(), 0.0f);
	EXPECT_EQ(Empty->GetTotalBuildingHeight(), 0.0f);
	EXPECT_EQ(Empty->GetLevelCount(), 0);
	// The key names a level of the other building, where its elevation is 300; this building does
	// not list it and answers zero.
	EXPECT_EQ(Empty->GetLevelElevation(FBFDataObjectKey(Levels[1]->GetObjectId())), 0.0f);
}

using BuildingFootprint = BuildingStackFixture;

TEST_F(BuildingFootprint, FootprintFollowsTheUnionOfTheDistinctOutlines)
{
	struct FCase
	{
		const char* Name;
		std::vector<std::vector<FVector2D>> Outlines;
		// For each level from the lowest up, the index of its outline; a repeated index means a
		// shared key plan.
		std::vector<int32> PlanOfLevel;
		float Area;
	};
	// Two squares of side 100 shifted by 50 cover 150 x 100 = 15000. The four 300 x 100 bars form
	// a ring around a 100 x 100 hole; their union would cover 80000, but the lowest bar alone
	// gives 300 x 100 = 30000.
	const std::vector<FCase> Cases = {
		{"shared key plan", {Square(0, 0, 100)}, {0, 0}, 10000.0f},
		{"disjoint outlines: the lowest level's", {Square(0, 0, 100), Square(500, 500, 50)}, {0, 1}, 10000.0f},
		{"overlapping, one polygon: the union", {Square(0, 0, 100), Square(50, 0, 100)}, {0, 1}, 15000.0f},
		{"union with a hole: the lowest level's",
			{{{0, 0}, {300, 0}, {300, 100}, {0, 100}}, {{0, 0}, {100, 0}, {100, 300}, {0, 300}}, {{200, 0}, {300, 0}, {300, 300}, {200, 300}},
				{{0, 200}, {300, 200}, {300, 300}, {0, 300}}},
			{0, 1, 2, 3}, 30000.0f},
	};
	for (const FCase& Case : Cases)
	{
		// Opened anew for each case, so one case's edits form one action that ends before the next
		// case starts.
		FBFEventContext Context("Building the case");
		std::vector<UBFKeyPlanData*> Plans;
		for (const std::vector<FVector2D>& Outline : Case.Outlines)
		{
			Plans.push_back(MakeKeyPlan(Outline));
		}
		UBFBuildingData* Subject = AddBuilding();
		for (int32 Plan : Case.PlanOfLevel)
		{
			UBFLevelData* Level = UBFLevelData::CreateLevel(Project, Subject, Plans[Plan], "");
			Subject->AddLevel(Level);
		}
		EXPECT_FLOAT_EQ(Subject->GetBuildingFootprintArea(), Case.Area) << Case.Name;
	}
}

TEST_F(BuildingFootprint, AKeyPlanWithoutBoundaryIsLeftOut)
{
	FBFEventContext Context("Building the case");
	UBFKeyPlanData* Stub = NewObject<UBFKeyPlanData>(Building);
	Stub->RegisterAsNewObject();
	UBFBuildingData* Subject = AddBuilding();
	// The plan without a boundary comes first and so belongs to the lowest level. The area of
	// 10000 must then come from the level above it.
	for (UBFKeyPlanData* Plan : {Stub, MakeKeyPlan(Square(0, 0, 100))})
	{
		UBFLevelData* Level = UBFLevelData::CreateLevel(Project, Subject, Plan, "");
		Subject->AddLevel(Level);
	}
	EXPECT_FLOAT_EQ(Subject->GetBuildingFootprintArea(), 10000.0f);
}
}
