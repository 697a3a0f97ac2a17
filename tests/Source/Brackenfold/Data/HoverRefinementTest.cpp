// How a hovered wall face is refined on its way down from the design option: the option and the
// placement pass it on only for keys under them, the building takes the level at the height where
// the cursor ray meets the wall.
#include "BuildingStackFixture.h"

#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"

#include <vector>

namespace
{
class HoverRefinement : public BuildingStackFixture
{
protected:
	HoverRefinement()
	{
		Option = AddOption();
		Placement = Place(Option, Building);
	}

	// The face along y = 2000 of the top key plan (2000..2500), as gathered through the top level.
	FBFSelectionKey Face() const
	{
		UBFPolyLineData* Boundary = KeyPlans[2]->GetBoundaryPolyline();
		FBFSelectionKey Key;
		Key.MainObject = Boundary;
		Key.SubObject1 = Boundary->GetNodes()[0].Get();
		Key.SubObject2 = Boundary->GetNodes()[1].Get();
		Key.KeyType = EBFSelectionKeyType::WallFace;
		Key.ParentHierarchy = {Boundary, KeyPlans[2], Levels[3], Building, Placement, Option->Canvas, Option};
		return Key;
	}

	// A level ray towards the face at the height.
	static FBFCursorContext RayAt(double Height)
	{
		FBFCursorContext Context;
		Context.RayOrigin = FVector(2250.0, 1000.0, Height);
		Context.RayDirection = FVector(0.0, 1.0, 0.0);
		return Context;
	}

	UBFTopLevelDesignOptionData* Option = nullptr;
	UBFBuildingPlacementData* Placement = nullptr;
};

TEST_F(HoverRefinement, TheOptionPassesAWallFaceDownToTheLevelAtTheHitHeight)
{
	struct FCase
	{
		double Height;
		int32 Level;
	};
	// Level tops at 300, 600, 1000 and 1350.
	for (const FCase& Case : {FCase{150.0, 0}, FCase{500.0, 1}, FCase{1000.0, 2}, FCase{1200.0, 3}})
	{
		FBFSelectionKey Key = Face();
		ASSERT_TRUE(Option->RefineHoverKey(RayAt(Case.Height), Key)) << Case.Height;
		EXPECT_EQ(Key.ParentHierarchy[2], Levels[static_cast<std::size_t>(Case.Level)]) << Case.Height;
	}
	FBFSelectionKey Above = Face();
	EXPECT_FALSE(Option->RefineHoverKey(RayAt(1400.0), Above));
	EXPECT_EQ(Above.ParentHierarchy[2], Levels[3]);
}

TEST_F(HoverRefinement, KeysUnderAnotherOptionOrPlacementAndOtherKindsAreLeftAlone)
{
	UBFTopLevelDesignOptionData* OtherOption = AddOption();
	FBFSelectionKey UnderOtherOption = Face();
	UnderOtherOption.ParentHierarchy.back() = OtherOption;
	EXPECT_FALSE(Option->RefineHoverKey(RayAt(500.0), UnderOtherOption));
	EXPECT_EQ(UnderOtherOption.ParentHierarchy[2], Levels[3]);

	UBFBuildingPlacementData* OtherPlacement = Place(Option, Building);
	FBFSelectionKey UnderOtherPlacement = Face();
	UnderOtherPlacement.ParentHierarchy[4] = OtherPlacement;
	EXPECT_FALSE(Placement->RefineHoverKey(RayAt(500.0), UnderOtherPlacement));
	EXPECT_TRUE(OtherPlacement->RefineHoverKey(RayAt(500.0), UnderOtherPlacement));
	EXPECT_EQ(UnderOtherPlacement.ParentHierarchy[2], Levels[1]);

	FBFSelectionKey Edge = Face();
	Edge.KeyType = EBFSelectionKeyType::Edge;
	Edge.SubObject2 = nullptr;
	EXPECT_FALSE(Option->RefineHoverKey(RayAt(500.0), Edge));
	FBFCursorContext AwayFromTheWall = RayAt(500.0);
	AwayFromTheWall.RayDirection = FVector(0.0, -1.0, 0.0);
	FBFSelectionKey Missed = Face();
	EXPECT_FALSE(Option->RefineHoverKey(AwayFromTheWall, Missed));
	EXPECT_EQ(Missed.ParentHierarchy[2], Levels[3]);
}
}
