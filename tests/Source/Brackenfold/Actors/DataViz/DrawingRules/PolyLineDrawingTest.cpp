// The polyline render component's look, one frame of line and point records read back: each
// segment and node in the theme's colour and size of its own selection state, the axis colours,
// the blink, editability, the reference level and the priorities lines carry.
#include "tests/Source/Brackenfold/Actors/DataViz/LineComponentTestFixture.h"

#include "Platform/Core/Math/Color.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponentNodeOffset.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFVisibilityStateOwner.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
	// Full or empty channels come through the sRGB conversion as exactly 255 or 0, so packed
	// colours can be compared for equality.
	const FLinearColor Green(0.0f, 1.0f, 0.0f, 1.0f);
	const FLinearColor Blue(0.0f, 0.0f, 1.0f, 1.0f);
	constexpr uint32 OpaqueBlack = 0x000000FFu;

	// Red goes into the top byte and alpha into the lowest, the layout of a record's Color. Green
	// becomes 0x00FF00FF and Blue 0x0000FFFF.
	uint32 Packed(const FLinearColor& Color)
	{
		const FColor Srgb = Color.ToFColorSRGB();
		return static_cast<uint32>(Srgb.R) << 24 | static_cast<uint32>(Srgb.G) << 16 | static_cast<uint32>(Srgb.B) << 8 | Srgb.A;
	}

	// Sets up the theme; a test then calls ShowCorner, changes the selection or a setting, ticks
	// once and reads the records.
	class PolyLineDrawingTest : public FLineComponentTestFixture
	{
	protected:
		PolyLineDrawingTest()
		{
			ShowAllLayers();
			// Light() is bound by reference, so the entries go into the theme the components draw
			// with and not into a copy.
			FBFTheme& Theme = Tuneables()->Light();
			Theme.ColorBySelectionState.Add(EBFSelectionState::Hovered, Green);
			Theme.ColorBySelectionState.Add(EBFSelectionState::Selected, Blue);
			// The multipliers 1, 2 and 3 make the state readable from the number: a line of base
			// thickness 8000 gives 8000, 16000 or 24000, and a point of base size 4000 gives 4000,
			// 8000 or 12000.
			Theme.ThicknessMultBySelectionState.Add(EBFSelectionState::Unselected, 1.0f);
			Theme.ThicknessMultBySelectionState.Add(EBFSelectionState::Hovered, 2.0f);
			Theme.ThicknessMultBySelectionState.Add(EBFSelectionState::Selected, 3.0f);
		}

		// An open polyline of two segments, (0, 0) → (100, 0) → (100, 100).
		UBFPolyLineRenderComponent* ShowCorner()
		{
			Corner = MakePolylineThrough(UBFGuidePolylineRole::StaticClass(), {FVector2D(0.0, 0.0), FVector2D(100.0, 0.0), FVector2D(100.0, 100.0)});
			Actor = SpawnLineActor(Corner);
			UBFPolyLineRenderComponent* Component = Actor->ShowContent();
			// Whatever showing the content has already drawn is discarded, along with the points,
			// so a test reads only the frames it ticks itself.
			TakeLines();
			TakePoints();
			return Component;
		}

		// Valid for indices 0 to 2, and only after ShowCorner has made the polyline.
		UBFNodeData* NodeOf(int32 Index) const { return Corner->GetNodes()[Index].Get(); }

		// A segment key takes both end nodes; a point key takes its node first and null second.
		FBFSelectionKey KeyOf(EBFSelectionKeyType Type, UBFNodeData* First, UBFNodeData* Second) const
		{
			FBFSelectionKey Key;
			Key.MainObject = Corner;
			Key.SubObject1 = First;
			Key.SubObject2 = Second;
			Key.KeyType = Type;
			return Key;
		}

		UBFSelectionData* Selection() const { return Owner()->GetSelectionData(); }

		// Null until ShowCorner runs; NodeOf and KeyOf depend on it.
		UBFPolyLineData* Corner = nullptr;
		ALineComponentTestActor* Actor = nullptr;
	};

	TEST_F(PolyLineDrawingTest, EachSegmentAndNodeTakesTheLookOfItsOwnKey)
	{
		ShowCorner();
		// The second segment named with its nodes the other way round.
		ASSERT_TRUE(Selection()->AddSelectedDriverObject(KeyOf(EBFSelectionKeyType::LineSegment, NodeOf(2), NodeOf(1)), false));
		// The hover names node 0 only as a point, so the segment starting there does not take the
		// hovered colour.
		Selection()->SetHoveredObject(KeyOf(EBFSelectionKeyType::Point, NodeOf(0), nullptr));
		Tick();

		const std::vector<FBFBatchedLine> Lines = TakeLines();
		ASSERT_EQ(Lines.size(), 2u);
		// No key of its own while the polyline is selected: its own colour, the hovered multiplier.
		EXPECT_EQ(Lines[0].Color, OpaqueBlack);
		// 8000 × 2, although nothing names this segment as hovered.
		EXPECT_EQ(Lines[0].Thickness, 16000);
		// The key was given as node 2 then node 1, while the segment runs from 1 to 2: the match
		// does not depend on the order of the nodes.
		EXPECT_EQ(Lines[1].Color, Packed(Blue));
		EXPECT_EQ(Lines[1].Thickness, 24000);
		EXPECT_EQ(Lines[0].Id, 1) << "without a provider a line has no priority: its id is its place";
		EXPECT_EQ(Lines[1].Id, 2);

		const std::vector<FBFBatchedPoint> Points = TakePoints();
		ASSERT_EQ(Points.size(), 3u);
		EXPECT_EQ(Points[0].Color, 0x00FF00FFu) << "the hovered node in the hovered colour";
		EXPECT_EQ(Points[0].Size, 8000) << "the hovered multiplier";
		// Node 1 is an end of the selected segment, but that key names the segment and not the
		// point, so the node stays plain.
		EXPECT_EQ(Points[1].Color, OpaqueBlack) << "a node without a key keeps the point colour";
		EXPECT_EQ(Points[1].Size, 4000) << "the Unselected multiplier";
	}

	TEST_F(PolyLineDrawingTest, SegmentsAlongAnAxisTakeItsColour)
	{
		const FBFInferencePointData& Axes = Tuneables()->Light().InferencePointData;
		struct FCase
		{
			FVector2D Direction;
			uint32 Expected;
		};
		// The limit on the stray component lies between 0.0009, still on the axis, and 0.0011, no
		// longer on it. The row with -1 shows that the direction along the axis does not matter.
		const FCase Cases[] = {
			{FVector2D(1.0, 0.0009), Packed(Axes.XAxisColor)},
			{FVector2D(-1.0, 0.0009), Packed(Axes.XAxisColor)},
			{FVector2D(1.0, 0.0011), OpaqueBlack},
			{FVector2D(0.0009, 1.0), Packed(Axes.YAxisColor)},
			{FVector2D(1.0, 1.0), OpaqueBlack},
		};
		for (const FCase& Case : Cases)
		{
			UBFPolyLineData* Line = MakePolylineThrough(nullptr, {FVector2D(0.0, 0.0), Case.Direction * 100.0});
			ALineComponentTestActor* LineActor = SpawnLineActor(Line);
			// The flag is set after the content was first shown, so the lines gathered until then
			// are dropped and the next tick draws with it.
			LineActor->ShowContent()->bAxisBasedColor = true;
			TakeLines();
			Tick();
			const std::vector<FBFBatchedLine> Lines = TakeLines();
			ASSERT_EQ(Lines.size(), 1u);
			EXPECT_EQ(Lines[0].Color, Case.Expected) << Case.Direction.X << ", " << Case.Direction.Y;
			// Removed before the next case, or its line would be counted in that case's single
			// line.
			LineActor->Destroy();
		}
	}

	TEST_F(PolyLineDrawingTest, APingBlinksByTheEasedShareLeftAndThenStops)
	{
		ShowCorner();
		// Half a second of blinking, of which the tick of 0.25 leaves half.
		Corner->RequestPing(0.5f);
		Tick(0.25);
		const std::vector<FBFBatchedLine> Blinking = TakeLines();
		ASSERT_EQ(Blinking.size(), 2u);
		// Circular in at half the blink left: 1 - sqrt(1 - 0.5²).
		const float Eased = static_cast<float>(1.0 - std::sqrt(0.75));
		const FBFBlinkSettings& Blink = Tuneables()->Light().BlinkSettings;
		// The share worked out above holds only for this easing, so a theme with another one stops
		// the test here and not at a puzzling colour.
		ASSERT_EQ(Blink.BlinkLineColorEasingFunction, EEasingFunc::CircularIn);
		const FLinearColor Target(Blink.BlinkColor);
		// The line's own colour is black, so blending towards the target by the share, about
		// 0.134, is just the target times that share.
		const FLinearColor Expected(Target.R * Eased, Target.G * Eased, Target.B * Eased, 1.0f);
		EXPECT_EQ(Blinking[0].Color, Packed(Expected));
		// Recorded thickness is a whole number, hence the tolerance of 1.
		EXPECT_NEAR(Blinking[0].Thickness, 8000.0f * (Eased + 1.0f) * Blink.BlinkLineThicknessMultiplier, 1.0f);

		// 0.25 + 0.3 = 0.55 seconds is past the 0.5 requested, so colour and thickness are back to
		// their plain values.
		Tick(0.3);
		const std::vector<FBFBatchedLine> After = TakeLines();
		ASSERT_EQ(After.size(), 2u);
		EXPECT_EQ(After[0].Color, OpaqueBlack);
		EXPECT_EQ(After[0].Thickness, 8000);
	}

	TEST_F(PolyLineDrawingTest, APolylineOnALayerThatCannotBeEditedDrawsAtHalfThickness)
	{
		ShowCorner();
		// Guides is the layer of the corner's role. The other flag is passed as nullopt, so only
		// editability is given a value.
		FBFVisibilityManager::SetLayerFlags({EBFVisibilityLayerName::Guides}, std::nullopt, /*bEditable=*/false);
		ASSERT_FALSE(FBFVisibilityManager::AreObjectsEditable({Corner}));
		Tick();
		const std::vector<FBFBatchedLine> Lines = TakeLines();
		ASSERT_EQ(Lines.size(), 2u);
		// Half of the plain 8000.
		EXPECT_EQ(Lines[0].Thickness, 4000);
	}

	TEST_F(PolyLineDrawingTest, OnAReferenceLevelEveryLineIsOnTopInTheReferenceLook)
	{
		UBFPolyLineRenderComponent* Component = ShowCorner();
		Tuneables()->Light().PlanViewRefrenceLineColor = FColor(0, 128, 255, 255);
		// Green is expected outside plan view only; in plan view the theme's reference colour
		// takes its place. Two different colours keep the branches apart.
		Component->Settings.LineColorUnfocused = Green;
		// One segment is selected on purpose: without the reference look it would be drawn blue at
		// 24000, so the checks below prove that the selection is overruled.
		ASSERT_TRUE(Selection()->AddSelectedDriverObject(KeyOf(EBFSelectionKeyType::LineSegment, NodeOf(0), NodeOf(1)), false));
		PlacementA->ReferenceLevels.push_back(FBFDataObjectKey(LevelsA[0]));
		// The list was changed directly, so the change has to be announced before the actor is
		// asked whether it is on a reference level.
		FBFVisibilityManager::NotifyVisibilityPossiblyChanged();
		ASSERT_TRUE(Actor->IsOnReferenceLevel());

		struct FCase
		{
			EBFCameraMode Mode;
			uint32 Expected;
		};
		for (const FCase& Case : {FCase{EBFCameraMode::Plan, Packed(FLinearColor(FColor(0, 128, 255, 255)))}, FCase{EBFCameraMode::Perspective, Packed(Green)}})
		{
			Project()->AppState->VisibilityStateOwner->HandleCameraModeChanged(static_cast<int32>(Case.Mode));
			Tick();
			const std::vector<FBFBatchedLine> Lines = TakeLines();
			ASSERT_EQ(Lines.size(), 2u);
			for (const FBFBatchedLine& Line : Lines)
			{
				EXPECT_EQ(Line.Color, Case.Expected) << static_cast<int32>(Case.Mode);
				EXPECT_EQ(Line.Thickness, 3000) << "the unfocused size, whatever the selection";
				EXPECT_EQ(Line.Flags, 32);
			}
		}
	}

	TEST_F(PolyLineDrawingTest, EdgesTakeTheNodeColourAndTheSegmentThicknessOnlyWhenAdaptive)
	{
		UBFPolyLineRenderComponent* Component = ShowCorner();
		// With lines and points switched off, the line records hold the vertical edges alone, one
		// for each of the three nodes.
		Component->bDefaultDrawLines = false;
		Component->bDefaultDrawPoints = false;
		Component->EdgeHeight = 50.0f;
		// Selecting both the segment 0–1 and the node 1 lets the middle edge show which of them
		// gives its colour and which its thickness.
		ASSERT_TRUE(Selection()->AddSelectedDriverObject(KeyOf(EBFSelectionKeyType::LineSegment, NodeOf(0), NodeOf(1)), false));
		ASSERT_TRUE(Selection()->AddSelectedDriverObject(KeyOf(EBFSelectionKeyType::Point, NodeOf(1), nullptr), false));
		Tick();
		std::vector<FBFBatchedLine> Edges = TakeLines();
		ASSERT_EQ(Edges.size(), 3u);
		EXPECT_EQ(Edges[1].Color, Packed(Blue)) << "the selected node's colour";
		// Not adaptive: the thickness stays at the plain 8000 although node and segment are both
		// selected.
		EXPECT_EQ(Edges[1].Thickness, 8000);

		Component->bEdgesAdaptiveThickness = true;
		Tick();
		Edges = TakeLines();
		ASSERT_EQ(Edges.size(), 3u);
		EXPECT_EQ(Edges[1].Thickness, 24000) << "the segment from the previous node is selected";
		// The edge at node 2 looks to the segment 1–2, which is not selected itself, and so gets
		// 8000 × 2.
		EXPECT_EQ(Edges[2].Thickness, 16000) << "no key of its own on a selected polyline";
	}

	TEST(PolyLineNodeOffset, TheAlignmentMovesTheNodeToEitherSideOfItsCorner)
	{
		// A right-angled corner at (100, 0) between (0, 0) and (100, 100): the edge normals are
		// (0, -1) and (1, 0), their bisector (1, -1) / sqrt 2.
		const FVector2D Point(100.0, 0.0);
		const FVector2D Previous(0.0, 0.0);
		const FVector2D Next(100.0, 100.0);
		// A move of 10 along the bisector is about 7.07 on each axis. The 10 is measured along the
		// bisector, not from each edge.
		const double Step = 10.0 / std::sqrt(2.0);
		struct FCase
		{
			uint8 Alignment;
			FVector2D Expected;
		};
		// 1 moves against the bisector, into the corner, to about (92.93, 7.07); 4 moves along it,
		// to about (107.07, -7.07); 2 and 3 leave the node in place.
		for (const FCase& Case : {FCase{2, Point}, FCase{1, FVector2D(100.0 - Step, Step)}, FCase{4, FVector2D(100.0 + Step, -Step)}, FCase{3, Point}})
		{
			const FVector2D Moved = BFPolyLineNodeOffset::ComputeOffsetPoint(Point, Previous, Next, Case.Alignment, 10.0f);
			EXPECT_NEAR(Moved.X, Case.Expected.X, 1e-6) << static_cast<int32>(Case.Alignment);
			EXPECT_NEAR(Moved.Y, Case.Expected.Y, 1e-6) << static_cast<int32>(Case.Alignment);
		}
		// The same neighbour on both sides gives opposite normals that cancel out, so there is no
		// bisector to move along. The node must come back unchanged, hence the exact comparison.
		const FVector2D Folded = BFPolyLineNodeOffset::ComputeOffsetPoint(Point, Previous, Previous, 1, 10.0f);
		EXPECT_EQ(Folded, Point) << "an edge folding straight back keeps the node";
	}
}
