// The snap plane context: the planes by the tool's plane mode, the focused level's bottom and top,
// the reference levels' heights, the length step, and the cursor moved to the tool's height.
#include "SnapSceneFixture.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include <gtest/gtest.h>

namespace
{
// Checks which planes and heights GetSnapPlaneContext derives from the focused level, the active
// tool and the cursor. The context is worked out at the moment of the call, so each test sets
// focus, tool mode and reference levels first and asks again after changing them. A height of -1
// means that there is no such level. Two tests go on to run EvaluateSnapping on the cursor itself
// to see whether it is moved to the tool's height.
class SnapPlaneContext : public FSnapSceneFixture
{
};

// Keeps the order of the planes, so a comparison checks their sequence as well. For a horizontal
// plane with its normal along Z, W is the height.
std::vector<double> Heights(const FBFSnapPlaneContext& Context)
{
	std::vector<double> W;
	for (const FBFSnapPlane& Plane : Context.Planes)
	{
		W.push_back(Plane.Plane.W);
	}
	return W;
}
}

TEST_F(SnapPlaneContext, ACustomToolWithoutAFocusedLevelGivesItsOnePlaneAndNoReprojection)
{
	FocusLevel(-1);
	USnapScriptedTool* Tool = UseTool();
	Tool->Mode = EBFSelectionPlaneMode::Custom;
	Tool->CustomHeight = 300.0f;
	FBFCursorContext Cursor = CursorAt(FVector2D(10, 10));
	const FBFSnapPlaneContext Context = Tools()->GetSnapPlaneContext(Cursor);
	ASSERT_EQ(Context.Planes.size(), 1u);
	EXPECT_EQ(Context.Planes[0].PlaneMode, EBFSelectionPlaneMode::Custom);
	EXPECT_EQ(Context.Planes[0].Plane, FPlane(0, 0, 1, 300));
	EXPECT_FALSE(Context.bLevelFocused);
	EXPECT_EQ(Context.LevelBottom, -1.0f);
	EXPECT_FALSE(Context.bAlwaysDrawPlumbBob);
	ASSERT_TRUE(Context.LengthStep.has_value());
	EXPECT_FLOAT_EQ(*Context.LengthStep, 2.54f) << "the tools manager's default step";

	// The cursor lies at 0 and the tool's plane at 300, so a move would show in W.
	Cursor.EvaluateSnapping(*Tools());
	EXPECT_EQ(Cursor.Point.Plane.W, 0.0) << "without a focused level the cursor stays on its plane";
}

TEST_F(SnapPlaneContext, AFocusedLevelGivesItsBottomTopAndTheReferenceLevels)
{
	FocusLevel(2);
	Placement->ReferenceLevels = {FBFDataObjectKey(Levels[1]), FBFDataObjectKey(Levels[3])};
	// The cursor's plane at 5 differs from both level heights, so its place in the list can be
	// told apart.
	const FBFSnapPlaneContext Context = Tools()->GetSnapPlaneContext(CursorAt(FVector2D(0, 0), 5.0));
	EXPECT_TRUE(Context.bLevelFocused);
	EXPECT_EQ(Context.PlaneMode, EBFSelectionPlaneMode::Wysiwyg) << "no active tool";
	EXPECT_FLOAT_EQ(Context.LevelBottom, 600.0f);
	EXPECT_FLOAT_EQ(Context.LevelTop, 1000.0f);
	// Below, the reference counts with its bottom, 300; above, with its top, 1350. These are the
	// far ends as seen from the focused level.
	EXPECT_FLOAT_EQ(Context.ReferenceBelowBottom, 300.0f);
	EXPECT_FLOAT_EQ(Context.ReferenceAboveTop, 1350.0f);
	// The cursor's own plane comes first, then the level's bottom and top; the indices used below
	// rely on that order.
	EXPECT_EQ(Heights(Context), (std::vector<double>{5.0, 600.0, 1000.0}));
	EXPECT_EQ(Context.Planes[1].PlaneMode, EBFSelectionPlaneMode::LevelBottom);
	EXPECT_EQ(Context.Planes[2].PlaneMode, EBFSelectionPlaneMode::LevelTop);
	EXPECT_FALSE(Context.bSkipPlaneFilter);
	EXPECT_FALSE(Context.SnapOrigin.has_value());
}

TEST_F(SnapPlaneContext, AReferenceThatIsNotALevelOfTheBuildingIsSkipped)
{
	// Left as it was, such a reference counted as a level below at elevation 0.
	FocusLevel(2);
	UBFLevelData* Elsewhere = MakeRegistered<UBFLevelData>(Project());
	// Three kinds of reference that must not count: a key that names no object, a level registered
	// in the project but not added to the building, and the focused level.
	Placement->ReferenceLevels = {FBFDataObjectKey(FGuid(1, 2, 3, 4)), FBFDataObjectKey(Elsewhere), FBFDataObjectKey(Levels[2])};
	FBFSnapPlaneContext Context = Tools()->GetSnapPlaneContext(CursorAt(FVector2D(0, 0)));
	EXPECT_EQ(Context.ReferenceBelowBottom, -1.0f);
	EXPECT_EQ(Context.ReferenceAboveTop, -1.0f) << "the focused level itself changes nothing";

	// A later entry overwrites an earlier one.
	Placement->ReferenceLevels = {FBFDataObjectKey(Levels[0]), FBFDataObjectKey(FGuid(9, 9, 9, 9)), FBFDataObjectKey(Levels[1])};
	// Levels[1] comes last, so its 300 stands, and the unknown key between the two levels does no
	// harm.
	Context = Tools()->GetSnapPlaneContext(CursorAt(FVector2D(0, 0)));
	EXPECT_FLOAT_EQ(Context.ReferenceBelowBottom, 300.0f);
}

TEST_F(SnapPlaneContext, AFocusedLevelMissingFromItsBuildingSetsNoReference)
{
	FocusLevel(2);
	Placement->ReferenceLevels = {FBFDataObjectKey(Levels[0]), FBFDataObjectKey(Levels[3])};
	// The level is removed after it was focused, and the focus outlives it. Both references are
	// real levels of the building, yet neither height is set.
	ASSERT_TRUE(Building->RemoveLevel(Levels[2]));
	const FBFSnapPlaneContext Context = Tools()->GetSnapPlaneContext(CursorAt(FVector2D(0, 0)));
	EXPECT_TRUE(Context.bLevelFocused);
	EXPECT_EQ(Context.ReferenceBelowBottom, -1.0f);
	EXPECT_EQ(Context.ReferenceAboveTop, -1.0f);
}

TEST_F(SnapPlaneContext, ALevelToolMovesTheCursorOnlyWhenItLiesMoreThanOneUnitOff)
{
	FocusLevel(2);
	USnapScriptedTool* Tool = UseTool();
	Tool->Mode = EBFSelectionPlaneMode::LevelBottom;
	// 600.5 is half a unit from the level's bottom at 600 and stays; 598 is two units off and is
	// moved to 600.
	for (const auto& [PlaneW, ExpectedW] : {std::pair{600.5, 600.5}, std::pair{598.0, 600.0}})
	{
		// Each pass needs its own cursor, because EvaluateSnapping may change its plane.
		FBFCursorContext Cursor = CursorAt(FVector2D(20, 30), PlaneW);
		const FBFSnapPlaneContext Context = Tools()->GetSnapPlaneContext(Cursor);
		EXPECT_TRUE(Context.bSkipPlaneFilter);
		EXPECT_TRUE(Context.bAlwaysDrawPlumbBob);
		// The context was taken before the evaluation, so it still shows 598 in the pass where the
		// cursor ends at 600.
		EXPECT_EQ(Heights(Context), std::vector<double>{PlaneW}) << "the cursor's own plane only";
		Cursor.EvaluateSnapping(*Tools());
		EXPECT_NEAR(Cursor.Point.Plane.W, ExpectedW, 1e-9) << PlaneW;
	}

	Tool->Mode = EBFSelectionPlaneMode::Custom;
	Tool->CustomHeight = 250.0f;
	// With a level focused, a custom tool still gives a single plane, but at its own height of 250
	// and not at the cursor's 0.
	const FBFSnapPlaneContext Custom = Tools()->GetSnapPlaneContext(CursorAt(FVector2D(0, 0)));
	EXPECT_EQ(Heights(Custom), std::vector<double>{250.0});
	EXPECT_TRUE(Custom.bSkipPlaneFilter);
}
