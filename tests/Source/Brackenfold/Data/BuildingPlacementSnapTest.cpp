/*
 * Checks what a building placed on a design option offers for snapping, and which levels it picks
 * as references beside the focused one. The snapping tests pass a focus chain inside the query,
 * and the chain decides between points of one focused level and out-of-focus lines of several
 * levels. The reference tests write the chain into the tools manager's focus manager and ask the
 * placement to recalculate. Both rely on the stack fixture's four levels and three key plans.
 */
#include "BuildingStackFixture.h"

#include "Platform/Framework/GameFramework/Actor.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"

#include <vector>

namespace
{
// The four-level building placed on a design option.
class BuildingPlacementFixture : public BuildingStackFixture
{
protected:
	BuildingPlacementFixture()
	{
		Option = AddOption();
		Placement = Place(Option, Building);
	}

	static FBFDataObjectKey KeyOf(const UBFBaseDataObject* Object) { return FBFDataObjectKey(Object->GetObjectId()); }

	// Builds a query on the horizontal plane through zero with a tolerance of 20. The chain lists
	// the focused objects from the outermost in: option, placement, level.
	FBFSnapQuery QueryAt(const FVector2D& Point, std::vector<FBFDataObjectKey> Chain) const
	{
		FBFSnapQuery Query;
		Query.CursorPoint = FBFPlanePoint(Point, FPlane(0.0, 0.0, 1.0, 0.0));
		Query.Tolerance = 20.0f;
		Query.Visibility.FocusChain.Entries = std::move(Chain);
		return Query;
	}

	UBFTopLevelDesignOptionData* Option = nullptr;
	UBFBuildingPlacementData* Placement = nullptr;
};

using BuildingPlacementSnapping = BuildingPlacementFixture;

TEST_F(BuildingPlacementSnapping, RecordsOfTheFocusedLevelCarryTheWholeChainOfContainers)
{
	// The cursor at (2, 2) is about 2.8 from the corner at (0, 0) of the focused level's outline,
	// well within the tolerance.
	const FBFSnapQuery Query = QueryAt({2, 2}, {KeyOf(Option), KeyOf(Placement), KeyOf(Levels[2])});
	std::vector<FBFSnappablePoint> Points;
	ASSERT_TRUE(Placement->GetSnappablePoints(Points, Query));
	for (const FBFSnappablePoint& Point : Points)
	{
		const std::vector<UObject*> Chain(Point.Key.ParentHierarchy.begin(), Point.Key.ParentHierarchy.end());
		// The hierarchy runs from the innermost container outward, the reverse of the focus chain,
		// and ends with the placement.
		EXPECT_EQ(Chain, (std::vector<UObject*>{KeyPlans[1]->GetBoundaryPolyline(), KeyPlans[1], Levels[2], Building, Placement}));
		EXPECT_FALSE(Point.bOutOfFocus);
		EXPECT_EQ(Point.Key.Elevation, 600.0f);
	}

	std::vector<FBFSnappablePoint> Unplaced;
	EXPECT_FALSE(Placement->GetSnappablePoints(Unplaced, QueryAt({2, 2}, {KeyOf(Option), KeyOf(Levels[2])})));
	EXPECT_TRUE(Unplaced.empty()) << "a chain that does not pass through the placement";
}

TEST_F(BuildingPlacementSnapping, WithoutAFocusedLevelEveryLevelGivesLinesAndNoneGivesPoints)
{
	const FBFSnapQuery Query = QueryAt({2, 2}, {KeyOf(Option), KeyOf(Placement)});
	std::vector<FBFSnappableLineSegment> Segments;
	ASSERT_TRUE(Placement->GetSnappableLineSegments(Segments, Query));
	std::vector<UObject*> LevelsSeen;
	for (const FBFSnappableLineSegment& Segment : Segments)
	{
		const auto& Chain = Segment.Key.ParentHierarchy;
		ASSERT_GE(Chain.size(), 3u);
		// The level is counted from the back, where the last three entries are level, building and
		// placement. The size check above keeps the subtraction from wrapping around.
		LevelsSeen.push_back(Chain[Chain.size() - 3].Get());
		EXPECT_TRUE(Segment.bOutOfFocus);
	}
	// The fourth level is not looked for: its outline spans 2000 to 2500, far beyond the tolerance
	// from the cursor.
	for (int32 Index : {0, 1, 2})
	{
		EXPECT_NE(std::find(LevelsSeen.begin(), LevelsSeen.end(), Levels[Index]), LevelsSeen.end()) << Index;
	}
	std::vector<FBFSnappablePoint> Points;
	Placement->GetSnappablePoints(Points, Query);
	EXPECT_TRUE(Points.empty());
}

class BuildingPlacementReferenceLevels : public BuildingPlacementFixture
{
protected:
	BuildingPlacementReferenceLevels()
	{
		// The placement is handed neither flags nor focus chain, so the tools manager has to sit
		// on the actor that owns the data owner, where it can be reached from the data.
		AActor* Controller = Owner->GetOwner();
		ToolsManager = NewObject<UBFToolsManagerComponent>(Controller);
		Controller->AddOwnedComponent(ToolsManager);
		ToolsManager->CurrentLineReferenceFlags = EBFLevelReferenceModeFlags::LevelAboveFocused | EBFLevelReferenceModeFlags::LevelBelowFocused;
		VisibilityManager->OnVisibilityPossiblyChanged.AddLambda([this]() { ++VisibilityNotices; });
	}

	std::vector<FBFDataObjectKey> ReferencesFocusing(const UBFLevelData* Level)
	{
		// The entries are written straight into the chain instead of through SetNewFocusChain, so
		// the recalculation is the explicit call below and the tests can count one notice for
		// each.
		ToolsManager->FocusManager->GetFocusChain(Project).Entries = {KeyOf(Option), KeyOf(Placement), KeyOf(Level)};
		Placement->RecalculateReferenceLevels();
		// Returned by value, so a later recalculation does not alter a result already taken.
		return Placement->ReferenceLevels;
	}

	UBFToolsManagerComponent* ToolsManager = nullptr;
	int32 VisibilityNotices = 0;
};

TEST_F(BuildingPlacementReferenceLevels, TheLevelsBesideTheFocusedOneWithTheVisibilityNoticeAlways)
{
	// The lowest level has a neighbour only above and the top one only below. A level in between
	// gets both, the lower one first.
	EXPECT_EQ(ReferencesFocusing(Levels[0]), (std::vector<FBFDataObjectKey>{KeyOf(Levels[1])}));
	EXPECT_EQ(ReferencesFocusing(Levels[3]), (std::vector<FBFDataObjectKey>{KeyOf(Levels[2])}));
	EXPECT_EQ(ReferencesFocusing(Levels[1]), (std::vector<FBFDataObjectKey>{KeyOf(Levels[0]), KeyOf(Levels[2])}));
	EXPECT_EQ(VisibilityNotices, 3);

	for (int32 Index : {3, 2, 1})
	{
		Building->RemoveLevel(Levels[Index]);
	}
	EXPECT_TRUE(ReferencesFocusing(Levels[0]).empty()) << "a single level";
	ToolsManager->CurrentLineReferenceFlags = EBFLevelReferenceModeFlags::None;
	EXPECT_TRUE(ReferencesFocusing(Levels[0]).empty());
	// The two calls that found no reference levels raised the notice as well, which takes the
	// count from 3 to 5.
	EXPECT_EQ(VisibilityNotices, 5);
}
}
