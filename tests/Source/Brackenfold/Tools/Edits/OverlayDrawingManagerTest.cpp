// The tools' overlay drawing manager: lines and points per overlay type in world space, placed
// through a placement and a level, cleared by type and drawn each frame in the theme's styles.
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Enums/BFPrimitiveRenderFlags.h"
#include "Source/Brackenfold/Tools/BFOverlayDrawingManager.h"
#include "tests/Source/Brackenfold/Tools/ToolSceneFixture.h"

#include <vector>

namespace
{
	using FLines = FBFOverlayDrawingManager::FOverlayLines;
	using FPoints = FBFOverlayDrawingManager::FOverlayPoints;
	// Feeds points to an overlay drawing manager and compares the world-space lines and points it
	// stores per overlay type, then what it hands to a line batch. Geometry comes in with a fixed
	// height, through a placement and level, through the focus chain, or through a hierarchy of
	// parents, and ends up in the same per-type store. Adding appends to that store, so tests that
	// reuse a type clear it first or expect the results in the order they were added. The flag
	// named here selects a level's top over its bottom.
	constexpr int32 TopOfLevel = FBFOverlayDrawingManager::TopOfLevelFlag;

	// The tool scene's building with a level 350 high below the focused one (300 high), placed at
	// (1000, 2000) scaled by 2.
	class OverlayDrawingManager : public FToolSceneFixture
	{
	protected:
		OverlayDrawingManager()
			: FToolSceneFixture(/*LevelElevation=*/350.0f)
		{
			// With this transform the point (10, 20) lands at (1000 + 2 * 10, 2000 + 2 * 20) =
			// (1020, 2040), and (30, 20) at (1060, 2040). The Z scale of 1 leaves heights alone.
			Placement->SetTransform(FTransform(FQuat::Identity, FVector(1000, 2000, 0), FVector(2, 2, 1)));
			// Index 0 is the lower level with its bottom at 0, index 1 the focused one with its
			// bottom at 350.
			Levels = {Building->GetLevels()[0], Level};
		}

		FBFOverlayDrawingManager Overlays;
		std::vector<UBFLevelData*> Levels;
	};

	TEST_F(OverlayDrawingManager, LinesJoinThePointsInOrderAndClosedLinesGoBackToTheStart)
	{
		struct FCase
		{
			const char* Name;
			std::vector<FVector2D> Points;
			bool bClosed;
			FLines Expected;
		};
		// An open run of n points gives n - 1 lines and a closed one n, but a single point gives
		// none even when closed. The 7 in the expected points is the height passed to AddLines.
		const FCase Cases[] = {
			{"open", {{0, 0}, {10, 0}, {10, 5}}, false, {{FVector(0, 0, 7), FVector(10, 0, 7)}, {FVector(10, 0, 7), FVector(10, 5, 7)}}},
			{"closed", {{0, 0}, {10, 0}, {10, 5}}, true,
				{{FVector(0, 0, 7), FVector(10, 0, 7)}, {FVector(10, 0, 7), FVector(10, 5, 7)}, {FVector(10, 5, 7), FVector(0, 0, 7)}}},
			{"closed of two points: there and back", {{0, 0}, {10, 0}}, true,
				{{FVector(0, 0, 7), FVector(10, 0, 7)}, {FVector(10, 0, 7), FVector(0, 0, 7)}}},
			{"closed of one point", {{4, 4}}, true, {}},
			{"open of one point", {{4, 4}}, false, {}},
			{"no points", {}, true, {}},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			// AddLines appends, so without this the lines of the case before would be counted
			// again.
			Overlays.ClearOverlay(EBFOverlayType::PreviewDrawingLine);
			Overlays.AddLines(EBFOverlayType::PreviewDrawingLine, 7.0f, Case.Points, Case.bClosed);
			EXPECT_EQ(Overlays.GetLines(EBFOverlayType::PreviewDrawingLine), Case.Expected);
		}
		// Adding appends; other types keep what they hold.
		Overlays.AddLines(EBFOverlayType::PlumbBob, 0.0f, {{0, 0}, {1, 0}}, false);
		Overlays.AddLines(EBFOverlayType::PlumbBob, 0.0f, {{2, 0}, {3, 0}}, false);
		EXPECT_EQ(Overlays.GetLines(EBFOverlayType::PlumbBob).size(), 2u);
		// The last case above had no points and left this type empty; the lines added to the other
		// type must not show up here.
		EXPECT_TRUE(Overlays.GetLines(EBFOverlayType::PreviewDrawingLine).empty());
	}

	TEST_F(OverlayDrawingManager, PlacedGeometryTakesThePlacementsTransformAndTheLevelsElevation)
	{
		const std::vector<FVector2D> Local{{10, 20}, {30, 20}};
		struct FCase
		{
			const char* Name;
			const IBFPlaceableData* Placeable;
			const UBFLevelData* Level;
			int32 Flags;
			FLines Expected;
		};
		// The upper level's top is 350 + 300 = 650. Without a placeable, the level and the flag
		// have no effect and the height is 0; without a level, the flag has none. In the last case
		// the flags are 8, whose bit 0 is clear, so the lower level's bottom at 0 is used and not
		// its top at 350.
		const FCase Cases[] = {
			{"no placeable: as given at 0", nullptr, Levels[1], TopOfLevel, {{FVector(10, 20, 0), FVector(30, 20, 0)}}},
			{"a placement without a level", Placement, nullptr, 0, {{FVector(1020, 2040, 0), FVector(1060, 2040, 0)}}},
			{"a placement without a level, top of level", Placement, nullptr, TopOfLevel,
				{{FVector(1020, 2040, 0), FVector(1060, 2040, 0)}}},
			{"the upper level's bottom", Placement, Levels[1], 0, {{FVector(1020, 2040, 350), FVector(1060, 2040, 350)}}},
			{"the upper level's top", Placement, Levels[1], TopOfLevel, {{FVector(1020, 2040, 650), FVector(1060, 2040, 650)}}},
			{"only bit 0 is read", Placement, Levels[0], 8, {{FVector(1020, 2040, 0), FVector(1060, 2040, 0)}}},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			Overlays.ClearOverlay(EBFOverlayType::StampToolArrow);
			Overlays.AddPlacedPolyline(EBFOverlayType::StampToolArrow, Case.Placeable, Case.Level, Local, false, Case.Flags);
			EXPECT_EQ(Overlays.GetLines(EBFOverlayType::StampToolArrow), Case.Expected);
		}
	}

	TEST_F(OverlayDrawingManager, TheFocusedFormTakesTheFocusedPlacementAndALevelAtTheTip)
	{
		UBFFocusManager* Focus = Tools()->FocusManager;
		const std::vector<FVector2D> Local{{10, 20}, {30, 20}};
		// Three focus chains, each one link shorter, add to the same type. With the level at the
		// tip the line lies at 650; with the placement at the tip it is still transformed but at
		// height 0, although the flag is set; with neither, the points stay as given.
		Focus->SetNewFocusChain(Project(), {Option, Placement, Levels[1]});
		Overlays.AddPlacedPolyline(EBFOverlayType::PreviewDrawingLine, Focus, Project(), Local, false, TopOfLevel);
		Focus->SetNewFocusChain(Project(), {Option, Placement});
		Overlays.AddPlacedPolyline(EBFOverlayType::PreviewDrawingLine, Focus, Project(), Local, false, TopOfLevel);
		Focus->SetNewFocusChain(Project(), {Option});
		Overlays.AddPlacedPolyline(EBFOverlayType::PreviewDrawingLine, Focus, Project(), Local, false, TopOfLevel);
		EXPECT_EQ(Overlays.GetLines(EBFOverlayType::PreviewDrawingLine),
			(FLines{{FVector(1020, 2040, 650), FVector(1060, 2040, 650)}, {FVector(1020, 2040, 0), FVector(1060, 2040, 0)},
				{FVector(10, 20, 0), FVector(30, 20, 0)}}));
	}

	TEST_F(OverlayDrawingManager, AHierarchyGivesItsOutermostLevelAndPlaceable)
	{
		// A decoy: if the inner placement were taken, (10, 20) would land at (5, 15).
		UBFBuildingPlacementData* Inner = MakeRegistered<UBFBuildingPlacementData>(Option->Canvas);
		Inner->SetTransform(FTransform(FVector(-5, -5, 0)));
		// The parents run from the innermost outwards, so the last level and the last placeable in
		// the list have to win: the upper level and the outer placement.
		const FBFOverlayDrawingManager::FParentHierarchy Parents{Levels[0], Inner, Levels[1], Building, Placement};
		Overlays.AddHierarchyPolyline(EBFOverlayType::PointEditToolPreview, Parents, {{10, 20}, {30, 20}}, false, 0);
		// The same parents with the top flag give 650. Without a level the height falls to 0, and
		// with no parents at all the point stays where it was given.
		Overlays.AddHierarchyPoint(EBFOverlayType::PointEditToolPreview, Parents, {10, 20}, TopOfLevel);
		Overlays.AddHierarchyPoint(EBFOverlayType::PointEditToolPreview, {Building, Placement}, {10, 20}, TopOfLevel);
		Overlays.AddHierarchyPoint(EBFOverlayType::PointEditToolPreview, {}, {10, 20}, TopOfLevel);
		EXPECT_EQ(Overlays.GetLines(EBFOverlayType::PointEditToolPreview), (FLines{{FVector(1020, 2040, 350), FVector(1060, 2040, 350)}}));
		EXPECT_EQ(Overlays.GetPoints(EBFOverlayType::PointEditToolPreview),
			(FPoints{FVector(1020, 2040, 650), FVector(1020, 2040, 0), FVector(10, 20, 0)}));
	}

	TEST_F(OverlayDrawingManager, ClearingForgetsATypeUntilTheNextAddAndSetLinesReplaces)
	{
		Overlays.AddLines(EBFOverlayType::MirrorToolFiniteSegment, 0.0f, {{0, 0}, {1, 0}}, false);
		Overlays.AddHierarchyPoint(EBFOverlayType::MirrorToolFiniteSegment, {}, {5, 5}, 0);
		Overlays.AddLines(EBFOverlayType::MirrorToolInfiniteSegment, 0.0f, {{0, 0}, {1, 0}}, false);
		// One call has to drop both the lines and the points of the type, and leave the other
		// mirror type alone.
		Overlays.ClearOverlay(EBFOverlayType::MirrorToolFiniteSegment);
		EXPECT_TRUE(Overlays.GetLines(EBFOverlayType::MirrorToolFiniteSegment).empty());
		EXPECT_TRUE(Overlays.GetPoints(EBFOverlayType::MirrorToolFiniteSegment).empty());
		EXPECT_EQ(Overlays.GetLines(EBFOverlayType::MirrorToolInfiniteSegment).size(), 1u);

		const FLines Bob{{FVector(1, 2, 0), FVector(1, 2, 300)}};
		// Two lines are set first and then one, so a SetLines that appended would leave three.
		Overlays.SetLines(EBFOverlayType::PlumbBob, {{FVector(0, 0, 0), FVector(9, 9, 9)}, {FVector(1, 1, 1), FVector(2, 2, 2)}});
		Overlays.SetLines(EBFOverlayType::PlumbBob, Bob);
		EXPECT_EQ(Overlays.GetLines(EBFOverlayType::PlumbBob), Bob);

		// Fills each type below Count with a line and a point, so that a type passed over by
		// ClearAllOverlays would show.
		for (int32 Type = 0; Type < static_cast<int32>(EBFOverlayType::Count); ++Type)
		{
			Overlays.AddLines(static_cast<EBFOverlayType>(Type), 0.0f, {{0, 0}, {1, 0}}, false);
			Overlays.AddHierarchyPoint(static_cast<EBFOverlayType>(Type), {}, {0, 0}, 0);
		}
		Overlays.ClearAllOverlays();
		EXPECT_FALSE(Overlays.HasAnyOverlay());
	}

	TEST_F(OverlayDrawingManager, DrawOverlaysQueuesEveryTypeInItsThemeStyleAndKeepsTheGeometry)
	{
		FBFTheme Theme;
		// Emptied first, so that the two styles added below are the only ones, whatever the theme
		// starts with.
		Theme.OverlayTypeToLineStyle.Empty();
		FBFLineActorSettings Style;
		Style.LineColor = FLinearColor(0.0f, 1.0f, 0.0f, 1.0f);
		Style.LineSize = 5.0f;
		Style.RenderFlags =
			static_cast<uint8>(EBFPrimitiveRenderFlags::DrawWithDepthTest) | static_cast<uint8>(EBFPrimitiveRenderFlags::DrawOnTop);
		Style.LineType = EBFLineType::Solid;
		Style.PointColor = FLinearColor(1.0f, 0.0f, 0.0f, 1.0f);
		Style.PointSize = 6.0f;
		Theme.OverlayTypeToLineStyle.Add(EBFOverlayType::PointEditToolPreview, Style);
		// The same style without the depth test, which should send its point to the other list of
		// the batch.
		FBFLineActorSettings Flat = Style;
		Flat.RenderFlags = static_cast<uint8>(EBFPrimitiveRenderFlags::DrawOnTop);
		Theme.OverlayTypeToLineStyle.Add(EBFOverlayType::MarqueeSelectPreview, Flat);

		Overlays.AddLines(EBFOverlayType::PointEditToolPreview, 0.0f, {{0, 0}, {100, 0}}, false);
		Overlays.AddHierarchyPoint(EBFOverlayType::PointEditToolPreview, {}, {50, 0}, 0);
		Overlays.AddHierarchyPoint(EBFOverlayType::MarqueeSelectPreview, {}, {60, 0}, 0);
		// The theme has no style for this one: it is not drawn.
		Overlays.AddLines(EBFOverlayType::StampToolInvalid, 0.0f, {{0, 500}, {100, 500}}, false);

		UBFLineBatchComponent* Batch = NewObject<UBFLineBatchComponent>();
		Overlays.DrawOverlays(Batch, Controller(), Theme);
		const std::vector<FBFBatchedLine> Lines = Batch->TakeLines();
		// One line out of two stored: the type without a style is skipped.
		ASSERT_EQ(Lines.size(), 1u);
		// The batch holds the thickness as a whole number, a thousand times the style's size: 5.0
		// becomes 5000.
		EXPECT_EQ(Lines[0].Thickness, 5000);
		EXPECT_EQ(Lines[0].Flags, Style.RenderFlags);
		// The colour is packed with red in the highest byte and alpha in the lowest, so opaque
		// green reads 00 FF 00 FF.
		EXPECT_EQ(Lines[0].Color, 0x00FF00FFu);
		EXPECT_FLOAT_EQ(Lines[0].EndX, 100.0f);
		// This style has both flags set; its point belongs in the depth-tested list and, as the
		// count of 1 below shows, not in the foreground list as well.
		ASSERT_EQ(Batch->DepthTestedPoints.size(), 1u);
		EXPECT_FLOAT_EQ(Batch->DepthTestedPoints[0].X, 50.0f);
		EXPECT_EQ(Batch->DepthTestedPoints[0].Color, 0xFF0000FFu);
		ASSERT_EQ(Batch->ForegroundPoints.size(), 1u);
		EXPECT_FLOAT_EQ(Batch->ForegroundPoints[0].X, 60.0f);

		// Drawing takes nothing away: the next frame draws the same.
		EXPECT_EQ(Overlays.GetLines(EBFOverlayType::PointEditToolPreview).size(), 1u);
		Overlays.DrawOverlays(Batch, Controller(), Theme);
		// TakeLines emptied the batch after the first drawing, so the single line found here comes
		// from the second.
		EXPECT_EQ(Batch->TakeLines().size(), 1u);
	}
}
