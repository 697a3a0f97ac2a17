// The data model's small helpers that the scene layer and the property panel call: a new building,
// placeholder nodes of a legacy file, floor numbers, the priority range and key resolution.
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectFilters.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"
#include "tests/Support/ModelTestFixture.h"

namespace
{
class SceneDataHelpers : public FBFModelTestFixture
{
};

TEST_F(SceneDataHelpers, ANewBuildingHasOneKeyPlanAndOneLevelOnItAllRegistered)
{
	// Taken before the building is made, so that the growth can be checked below.
	const int32 Before = Project()->NumRegisteredObjects();
	UBFBuildingData* Building = Project()->CreateBuildingData(Project());
	ASSERT_NE(Building, nullptr);
	EXPECT_EQ(Building->GetOuter(), Project());
	ASSERT_EQ(Building->GetKeyPlans().size(), 1u);
	ASSERT_EQ(Building->GetLevels().size(), 1u);
	UBFKeyPlanData* KeyPlan = Building->GetKeyPlans()[0];
	UBFLevelData* Level = Building->GetLevels()[0];
	EXPECT_EQ(Level->KeyPlan, KeyPlan);
	EXPECT_EQ(Level->GetOuter(), Building);
	EXPECT_EQ(KeyPlan->GetOuter(), Building);
	EXPECT_EQ(KeyPlan->Name, "");
	EXPECT_EQ(Level->LevelName, "");
	ASSERT_NE(Building->CalculatedData, nullptr);
	// The list's type is spelled out because the four pointers have different types, from which
	// none could be deduced.
	for (const UBFBaseDataObject* Made : std::initializer_list<const UBFBaseDataObject*>{Building, Building->CalculatedData, KeyPlan, Level})
	{
		EXPECT_EQ(Project()->FindObjectByGuid(Made->GetObjectId()), Made) << Made->GetClass()->GetName();
	}
	// Four for the building, its calculated data, the key plan and the level. The check is a lower
	// bound, so further registrations don't break it.
	EXPECT_GE(Project()->NumRegisteredObjects(), Before + 4);
	// The project's own lists are the caller's.
	EXPECT_TRUE(Project()->BuildingDesigns.empty());
	EXPECT_EQ(Building->GetLevelNumber(Level), 0);
}

TEST_F(SceneDataHelpers, PlaceholderNodesOfALegacyFile)
{
	UBFBuildingData* Building = Project()->CreateBuildingData(Project());
	const int32 Before = Project()->NumRegisteredObjects();
	// An id that is not set gives no node, and the unchanged count shows that nothing was
	// registered on the way.
	EXPECT_EQ(Project()->FindOrStubByGuid<UBFNodeData>(FGuid(), Building), nullptr);
	EXPECT_EQ(Project()->NumRegisteredObjects(), Before);
	// A registered object of another class is no node, and no node is made in its place.
	EXPECT_EQ(Project()->FindOrStubByGuid<UBFNodeData>(Building->GetObjectId(), Building), nullptr);
	EXPECT_EQ(Project()->NumRegisteredObjects(), Before);

	const FGuid Id = FGuid::NewGuid();
	// An unknown id makes a node that carries this very id. With no owner given, the project
	// becomes its outer.
	UBFNodeData* Stub = Project()->FindOrStubByGuid<UBFNodeData>(Id);
	ASSERT_NE(Stub, nullptr);
	EXPECT_EQ(Stub->GetOuter(), Project());
	EXPECT_EQ(Project()->FindObjectByGuid(Id), Stub);
	EXPECT_TRUE(Project()->IsStubbedFromJsonLegacy(Id));
	// Met again inside its owner, the same node moves there.
	EXPECT_EQ(Project()->FindOrStubByGuid<UBFNodeData>(Id, Building), Stub);
	EXPECT_EQ(Stub->GetOuter(), Building);
}

TEST_F(SceneDataHelpers, FloorNumbersPriorityRangesAndKeys)
{
	UBFBuildingData* Building = Project()->CreateBuildingData(Project());
	UBFBuildingData* Other = Project()->CreateBuildingData(Project());
	Building->LowestFloorNumber = -2;
	UBFLevelData* Upper = Building->AddLevel("Upper", Building->GetKeyPlans()[0]);
	// A level's number is the lowest floor number plus its place in the list: -2 + 0 for the first
	// and -2 + 1 = -1 for the second.
	EXPECT_EQ(Building->GetLevelNumber(Building->GetLevels()[0]), -2);
	EXPECT_EQ(Building->GetLevelNumber(Upper), -1);
	EXPECT_EQ(Upper->GetFloorNumber(), -1);
	// A level of another building has no place in this list and counts as -1, so the result is -2
	// - 1 = -3, one below the lowest floor.
	EXPECT_EQ(Building->GetLevelNumber(Other->GetLevels()[0]), -3);

	struct FRange
	{
		int32 Lowest;
		int32 Highest;
		bool bSane;
	};
	// A range is sane when the lowest lies below the highest and the highest is not negative. Thus
	// -5..0 passes, -5..-1 fails on its highest, and 3..3 fails for being equal.
	for (const FRange& Row : {FRange{0, 1, true}, FRange{3, 3, false}, FRange{5, 2, false}, FRange{-5, -1, false}, FRange{-5, 0, true}})
	{
		Project()->AppState->LowestPriority = Row.Lowest;
		Project()->AppState->HighestPriority = Row.Highest;
		EXPECT_EQ(Project()->AppState->HasSanePriorities(), Row.bSane) << Row.Lowest << ".." << Row.Highest;
	}

	// A key without an id resolves to null, with no need for the caller to test it first.
	EXPECT_EQ(FBFDataObjectKey().Resolve(Project()), nullptr);
	EXPECT_EQ(FBFDataObjectKey(Upper).Resolve(Project()), Upper);

	UBFPolyLineData* Line = UBFPolyLineData::CreatePolyLine(Building->GetKeyPlans()[0], UBFBoundaryPolylineRole::StaticClass(), true, {});
	// A mask without bits matches no line, not every line.
	EXPECT_FALSE(FBFPolylineAttributeFilter(0).Matches(Line, nullptr));
	// The mask with every bit set still doesn't match a building, since the object has to be a
	// polyline first.
	EXPECT_FALSE(FBFPolylineAttributeFilter(~0ull).Matches(Building, nullptr));
}
}
