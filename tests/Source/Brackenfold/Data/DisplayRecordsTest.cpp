/*
 * Pins the values that a theme, a line style and a facade definition hold when they are built with
 * no arguments, so that a changed default shows up as a failed test. Each test makes its own
 * constant record and reads it, so the tests share no state and can run in any order.
 */
#include "Platform/Core/Math/Rotator.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Data/Structures/FacadeDefinition.h"

#include <gtest/gtest.h>

namespace
{
TEST(DisplayRecords, DefaultThemeHoldsOneStylePerOverlayLayerAndRole)
{
	const FBFTheme Theme;
	EXPECT_EQ(Theme.OverlayTypeToLineStyle.Num(), 14);
	EXPECT_EQ(Theme.VisibilityLayerToLineStyle.Num(), 16);
	EXPECT_EQ(Theme.StructuralRoleToLineStylePlanView.Num(), 24);
	EXPECT_EQ(Theme.GravityTakeDownRoleToLineStyle.Num(), 24);
	EXPECT_EQ(Theme.DisplayModeProfiles.Num(), 2);
	EXPECT_TRUE(Theme.DisplayModeProfiles.Contains(EBFModelDisplayMode::Analytical));
	EXPECT_TRUE(Theme.DisplayModeProfiles.Contains(EBFModelDisplayMode::Realistic));
	EXPECT_EQ(Theme.StructuralRoleToLine.Num(), 0);
	EXPECT_EQ(Theme.GridSettings.Num(), 0);
	EXPECT_TRUE(Theme.OverlayTypeToLineStyle.Contains(EBFOverlayType::MarqueeSelectPreview));
	// Count is checked as absent because a loop over the overlay types that ran one step too far
	// would add a style for it.
	EXPECT_FALSE(Theme.OverlayTypeToLineStyle.Contains(EBFOverlayType::Count));
	EXPECT_EQ(Theme.ProductSnapEffectSettings.BlinkColor, FColor(0, 255, 0, 255));
	EXPECT_EQ(Theme.ProductUnsnapEffectSettings.BlinkColor, FColor(255, 0, 0, 255));
	EXPECT_EQ(Theme.BlinkSettings.BlinkColor, FColor(243, 156, 18, 255));
	EXPECT_EQ(Theme.GravityLiveLoadLineType, EBFLineType::Dashed);
}

TEST(DisplayRecords, InvalidLinesAreDrawnOnTop)
{
	const FBFLineActorSettings Style;
	EXPECT_EQ(Style.LineType, EBFLineType::Solid);
	EXPECT_EQ(Style.RenderFlags, 0);
	EXPECT_EQ(Style.RenderFlagsUnfocused, 0);
	// The invalid state differs from the normal one by its flag and keeps the line size. The
	// unfocused state is the reverse: no flag, but another size.
	EXPECT_EQ(Style.RenderFlagsInvalid, 32);
	EXPECT_EQ(Style.LineSizeInvalid, Style.LineSize);
	EXPECT_NE(Style.LineSizeUnfocused, Style.LineSize);
}

TEST(DisplayRecords, FacadeCornersRollAndFallBack)
{
	const FacadeDefinition Definition;
	ASSERT_EQ(Definition.MeshPieces.Num(), 3);
	struct FCase
	{
		EFacadeMeshType Type;
		double Roll;
		EFacadePlacementType Placement;
	};
	const FCase Cases[] = {
		{EFacadeMeshType::Wall, 0.0, EFacadePlacementType::WeightedRandom},
		{EFacadeMeshType::InnerCorner, -90.0, EFacadePlacementType::Fallback},
		{EFacadeMeshType::OuterCorner, 180.0, EFacadePlacementType::Fallback},
	};
	for (const FCase& Case : Cases)
	{
		const FacadeMeshPieceSet* Set = Definition.MeshPieces.Find(Case.Type);
		// Both checks stop the test on failure, since the lines below dereference the set and read
		// its first piece.
		ASSERT_NE(Set, nullptr);
		ASSERT_EQ(Set->Pieces.size(), 1u);
		const FacadeMeshPiece& Piece = Set->Pieces[0];
		EXPECT_EQ(Piece.PlacementType, Case.Placement);
		const FRotator Rotation = Piece.RelativeTransform.GetRotation().Rotator();
		EXPECT_NEAR(Rotation.Pitch, 0.0, 1e-9);
		EXPECT_NEAR(Rotation.Yaw, 0.0, 1e-9);
		// Rolls of 180 and -180 are the same rotation, and the way back from a quaternion may give
		// either, so sizes are compared here. The sign is checked below just for the inner corner,
		// where -90 and 90 differ.
		EXPECT_NEAR(std::fabs(Rotation.Roll), std::fabs(Case.Roll), 1e-9);
		if (Case.Roll < 0.0)
		{
			EXPECT_LT(Rotation.Roll, 0.0);
		}
		EXPECT_EQ(Piece.DistributionCurve.Keys.size(), 4u);
	}
	EXPECT_FLOAT_EQ(Definition.CornerThreshold, 0.5f);
}
}
