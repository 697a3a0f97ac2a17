// The polyline render component's tick: the flash count-down and the draw pass, read back from the
// line renderer.
#include "LineComponentTestFixture.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"

#include <gtest/gtest.h>

namespace
{
	// Packed as red, green, blue, alpha from the high byte down, so opaque red reads 0xFF0000FF
	// and opaque green 0x00FF00FF.
	constexpr uint32 OpaqueBlack = 0x000000FFu;

	// Drives the component through whole ticks and reads the result from the line renderer.
	// TakeLines and TakePoints empty what they return, so each check sees just what was drawn
	// since the last take, and a test that skips a take would count two ticks together.
	class PolyLineRenderComponentTest : public FLineComponentTestFixture
	{
	protected:
		// An open polyline of two segments, shown by an actor 50 up.
		UBFPolyLineRenderComponent* ShowCorner()
		{
			// Three nodes and no closing segment: two lines and three points per tick in the
			// default look.
			Corner = MakePolylineThrough(UBFGuidePolylineRole::StaticClass(), {FVector2D(0.0, 0.0), FVector2D(100.0, 0.0), FVector2D(100.0, 100.0)});
			Actor = SpawnLineActor(Corner, FTransform(FVector(0.0, 0.0, 50.0)));
			UBFPolyLineRenderComponent* Component = Actor->ShowContent();
			// Throws away whatever showing the actor has drawn, so the counts in the tests start
			// with their own first tick.
			TakeLines();
			TakePoints();
			return Component;
		}

		void Select(EBFSelectionKeyType Type) { Select(Corner, Type); }
		// Returns nothing because ASSERT_TRUE needs a void function. A failure there ends this
		// helper, not the test that called it.
		void Select(UBFPolyLineData* PolyLine, EBFSelectionKeyType Type)
		{
			FBFSelectionKey Key;
			Key.MainObject = PolyLine;
			Key.SubObject1 = PolyLine->GetNodes()[0].Get();
			// First and last node stand for the whole polyline. With a single node, as in the
			// single-point test, both sub-objects are that same node.
			Key.SubObject2 = PolyLine->GetNodes().back().Get();
			Key.KeyType = Type;
			ASSERT_TRUE(Owner()->GetSelectionData()->AddSelectedDriverObject(Key, /*bWithExtendedKeys=*/false));
		}

		UBFPolyLineData* Corner = nullptr;
		ALineComponentTestActor* Actor = nullptr;
	};

	TEST_F(PolyLineRenderComponentTest, TheFlashCountsDownToZeroAndFollowsThePolylinesPings)
	{
		UBFPolyLineData* First = MakePolylineThrough(nullptr, {FVector2D(0.0, 0.0), FVector2D(10.0, 0.0)});
		UBFPolyLineData* Second = MakePolylineThrough(nullptr, {FVector2D(0.0, 0.0), FVector2D(10.0, 0.0)});
		// Made without an actor and ticked by hand, so nothing but the pings and the given time
		// step can change the countdown.
		UBFPolyLineRenderComponent* Component = NewObject<UBFPolyLineRenderComponent>();
		Component->SetPolyLine(First);
		First->RequestPing(0.3f);
		EXPECT_FLOAT_EQ(Component->FlashTimeRemaining, 0.3f);
		EXPECT_FLOAT_EQ(Component->FlashDuration, 0.3f);
		// 0.3 left minus a step of 0.5 would be -0.2; the count stops at exactly 0. The duration
		// keeps 0.3, as it records the length of the flash and not what is left of it.
		Component->TickComponent(0.5f, LEVELTICK_All, nullptr);
		EXPECT_EQ(Component->FlashTimeRemaining, 0.0f) << "not -0.2";
		EXPECT_FLOAT_EQ(Component->FlashDuration, 0.3f);

		// Changing the polyline has to drop the binding to First as well as bind to Second. The
		// two pings use different lengths, so a value from the wrong polyline would show.
		Component->SetPolyLine(Second);
		First->RequestPing(2.0f);
		EXPECT_EQ(Component->FlashTimeRemaining, 0.0f) << "the old polyline no longer reaches it";
		Second->RequestPing(1.0f);
		EXPECT_FLOAT_EQ(Component->FlashTimeRemaining, 1.0f);
	}

	TEST_F(PolyLineRenderComponentTest, ADestroyedComponentLeavesThePolylinesPings)
	{
		UBFPolyLineRenderComponent* Component = ShowCorner();
		ASSERT_NE(Component, nullptr);
		// Checked while the component lives, or the unbound state after hiding would prove
		// nothing.
		EXPECT_TRUE(Corner->OnPing.IsBound());
		// Component is not touched after this call, which is expected to destroy it.
		Actor->HideContent();
		EXPECT_FALSE(Corner->OnPing.IsBound());
	}

	TEST_F(PolyLineRenderComponentTest, EachTickDrawsTheOwnersLinesAndNodesAtTheOffsetHeight)
	{
		UBFPolyLineRenderComponent* Component = ShowCorner();
		// Added to the actor's own height: 50 + 25 gives the 75 expected for lines and points.
		Component->VerticalOffset = 25.0f;
		Tick();
		const std::vector<FBFBatchedLine> Lines = TakeLines();
		ASSERT_EQ(Lines.size(), 2u);
		ExpectLineBetween(Lines[0], FVector(0.0, 0.0, 75.0), FVector(100.0, 0.0, 75.0));
		ExpectLineBetween(Lines[1], FVector(100.0, 0.0, 75.0), FVector(100.0, 100.0, 75.0));
		// Thickness is kept in thousandths, so 8000 is a line size of 8, and the 2.0 set in the
		// unfocused test reads 2000.
		EXPECT_EQ(Lines[0].Thickness, 8000);
		EXPECT_EQ(Lines[0].Color, OpaqueBlack);
		EXPECT_EQ(Lines[0].Flags, 0);
		const std::vector<FBFBatchedPoint> Points = TakePoints();
		ASSERT_EQ(Points.size(), 3u);
		EXPECT_FLOAT_EQ(Points[2].X, 100.0f);
		EXPECT_FLOAT_EQ(Points[2].Z, 75.0f);
		EXPECT_EQ(Points[2].Flags, UBFPolyLineRenderComponent::DrawWithDepthTestRenderFlag);

		// The takes above emptied the renderer, so two lines here mean that the component draws
		// anew each tick.
		Tick();
		EXPECT_EQ(TakeLines().size(), 2u) << "drawn again every frame";

		FBFSegmentGroup Thick = FBFSegmentGroup::CentreOfSpatialSegments(Corner);
		// A thickness moves the two sides away from the centre line.
		for (FBFThickSegment& Segment : Thick.Segments)
		{
			Segment.Thickness = 10.0f;
		}
		Thick.Sides = BFSegmentSides::First | BFSegmentSides::Centre | BFSegmentSides::Second;
		Actor->Groups = std::vector<FBFSegmentGroup>{Thick};
		Tick();
		// Three sides of two segments each. Six and not eight shows that the actor's groups
		// replace the two lines drawn before.
		EXPECT_EQ(TakeLines().size(), 6u) << "the centre line and both sides";
	}

	TEST_F(PolyLineRenderComponentTest, TheSelectionStateDecidesWhatIsDrawnAndItsFlags)
	{
		UBFPolyLineRenderComponent* Component = ShowCorner();
		// Lines are switched off while unselected and points while selected, so each of the first
		// two ticks draws one kind and leaves out the other.
		Component->OverrideSelectionStateToDrawLines.Add(EBFSelectionState::Unselected, false);
		Component->OverrideSelectionStateToDrawPoints.Add(EBFSelectionState::Selected, false);
		// The flags come from three places, each beating the one before: the settings' 0, this
		// override's 4, and the selection state's 32 added further down.
		Component->RenderFlagsOverride = 4;
		Tick();
		EXPECT_TRUE(TakeLines().empty()) << "no lines while unselected";
		EXPECT_EQ(TakePoints().size(), 3u);

		Select(EBFSelectionKeyType::LineSegment);
		Tick();
		std::vector<FBFBatchedLine> Lines = TakeLines();
		ASSERT_EQ(Lines.size(), 2u);
		EXPECT_EQ(Lines[0].Flags, 4) << "the override of the settings' flags";
		EXPECT_TRUE(TakePoints().empty());

		Component->OverrideSelectionStateToRenderFlags.Add(EBFSelectionState::Selected, 32);
		Tick();
		Lines = TakeLines();
		ASSERT_EQ(Lines.size(), 2u);
		EXPECT_EQ(Lines[0].Flags, 32) << "the selection state's flags win";
	}

	TEST_F(PolyLineRenderComponentTest, KeysOfOtherKindsLeaveThePolylineUnselected)
	{
		UBFPolyLineRenderComponent* Component = ShowCorner();
		Component->OverrideSelectionStateToDrawLines.Add(EBFSelectionState::Unselected, false);
		// Same polyline and same nodes as a key that would select it; the key type alone differs.
		// With lines switched off for Unselected, an empty renderer shows that the state has not
		// changed.
		Select(EBFSelectionKeyType::WallFace);
		Tick();
		EXPECT_TRUE(TakeLines().empty());
	}

	TEST_F(PolyLineRenderComponentTest, AnInvalidSegmentIsRedAndOnTopOnlyWhileProblemsAreShown)
	{
		ShowCorner();
		const std::vector<TObjectPtr<UBFNodeData>>& Nodes = Corner->GetNodes();
		FBFGuidCollection Invalid;
		// An invalid segment is named by the ids of its two end nodes, here the second segment
		// from (100, 0) to (100, 100).
		Invalid.Guids = {Nodes[1]->GetObjectId(), Nodes[2]->GetObjectId()};
		Corner->SetInvalidSegments(0, Invalid);
		FBFVisibilityManager::SetLayerFlags({EBFVisibilityLayerName::Problems}, /*bVisible=*/true, std::nullopt);
		Tick();
		std::vector<FBFBatchedLine> Lines = TakeLines();
		ASSERT_EQ(Lines.size(), 2u);
		EXPECT_EQ(Lines[0].Color, OpaqueBlack);
		EXPECT_EQ(Lines[0].Flags, 0) << "the segments after it keep the run's flags";
		EXPECT_EQ(Lines[1].Color, 0xFF0000FFu);
		EXPECT_EQ(Lines[1].Thickness, 8000) << "its own thickness";
		EXPECT_EQ(Lines[1].Flags, 32) << "on top";

		// The segment stays marked as invalid. Hiding the layer is enough to bring back its normal
		// colour and flags.
		FBFVisibilityManager::SetLayerFlags({EBFVisibilityLayerName::Problems}, /*bVisible=*/false, std::nullopt);
		Tick();
		Lines = TakeLines();
		ASSERT_EQ(Lines.size(), 2u);
		EXPECT_EQ(Lines[1].Color, OpaqueBlack);
		EXPECT_EQ(Lines[1].Flags, 0);
	}

	TEST_F(PolyLineRenderComponentTest, EdgesRiseFromEveryNodeWithTheLookupsIds)
	{
		UBFPolyLineRenderComponent* Component = ShowCorner();
		// With lines and points off, whatever TakeLines returns must be an edge. EdgeHeight is
		// still at its default here, which draws none.
		Component->bDefaultDrawLines = false;
		Component->bDefaultDrawPoints = false;
		Tick();
		EXPECT_TRUE(TakeLines().empty()) << "edges of no height draw nothing";

		Component->EdgeHeight = 30.0f;
		// Gives 101 for the first node and 102 for any other, so the ids show which node the
		// component passed for each edge.
		Component->SelectionIdLookup.BindLambda([this](UBFPolyLineData* PolyLine, UBFNodeData* First, UBFNodeData*) -> uint16 {
			EXPECT_EQ(PolyLine, Corner);
			return static_cast<uint16>(100 + (First == Corner->GetNodes()[0].Get() ? 1 : 2));
		});
		Tick();
		const std::vector<FBFBatchedLine> Edges = TakeLines();
		ASSERT_EQ(Edges.size(), 3u);
		// The edge starts at the actor's height of 50, as no vertical offset is set, and ends at
		// 50 + 30 = 80.
		ExpectLineBetween(Edges[0], FVector(0.0, 0.0, 50.0), FVector(0.0, 0.0, 80.0));
		ExpectLineBetween(Edges[2], FVector(100.0, 100.0, 50.0), FVector(100.0, 100.0, 80.0));
		EXPECT_EQ(Edges[0].Id, 101);
		EXPECT_EQ(Edges[1].Id, 102);
	}

	TEST_F(PolyLineRenderComponentTest, AFlashBlendsTheLinesTowardsTheFlashLook)
	{
		UBFPolyLineRenderComponent* Component = ShowCorner();
		Corner->RequestPing(1.0f);
		// A short step leaves about 0.99 of the one-second flash, so its look is still strong. The
		// checks ask for a change of colour and a thicker line, not for exact blended values.
		Tick(0.01);
		const std::vector<FBFBatchedLine> Flashing = TakeLines();
		ASSERT_EQ(Flashing.size(), 2u);
		EXPECT_NE(Flashing[0].Color, OpaqueBlack);
		EXPECT_GT(Flashing[0].Thickness, 8000);

		// Runs past the end of the flash: the look must return fully to normal in this same tick.
		Tick(2.0);
		const std::vector<FBFBatchedLine> After = TakeLines();
		ASSERT_EQ(After.size(), 2u);
		EXPECT_EQ(After[0].Color, OpaqueBlack);
		EXPECT_EQ(After[0].Thickness, 8000);
		EXPECT_EQ(Component->FlashTimeRemaining, 0.0f);
	}

	TEST_F(PolyLineRenderComponentTest, ASinglePointDriverShowsItsPointOnlyWhileHoveredOrSelected)
	{
		UBFPolyLineData* Guide = MakePolylineThrough(UBFGuidePolylineRole::StaticClass(), {FVector2D(5.0, 5.0)});
		UBFPolyLineData* Bay = MakePolylineThrough(UBFStructuralBayPolylineRole::StaticClass(), {FVector2D(5.0, 5.0)});
		// The rule hangs on this attribute. If bays lost it, the checks below would be testing an
		// ordinary polyline.
		ASSERT_TRUE(EnumHasAnyFlags(Bay->GetAttributes(), EBFPolylineAttributes::SinglePointAllowed));
		ALineComponentTestActor* GuideActor = SpawnLineActor(Guide);
		Tick();
		EXPECT_EQ(TakePoints().size(), 1u) << "a single node of another kind is drawn as usual";

		// Removed first, or its point would be counted in the ticks that follow.
		GuideActor->Destroy();
		UBFPolyLineRenderComponent* Component = SpawnLineActor(Bay)->ShowContent();
		Component->OverrideSelectionStateToDrawPoints.Add(EBFSelectionState::Unselected, true);
		Tick();
		EXPECT_TRUE(TakePoints().empty()) << "unselected, whatever the overrides say";
		Select(Bay, EBFSelectionKeyType::Point);
		Tick();
		EXPECT_EQ(TakePoints().size(), 1u);
	}

	TEST_F(PolyLineRenderComponentTest, UnfocusedAndReferenceLevelLooks)
	{
		UBFPolyLineRenderComponent* Component = ShowCorner();
		Component->Settings.LineColorUnfocused = FLinearColor(0.0f, 1.0f, 0.0f, 1.0f);
		Component->Settings.LineSizeUnfocused = 2.0f;
		// Size and colour have separate switches; the first tick turns on the size alone to show
		// that the colour does not come with it.
		Component->bUseUnfocusedLineSize = true;
		Tick();
		std::vector<FBFBatchedLine> Lines = TakeLines();
		ASSERT_EQ(Lines.size(), 2u);
		EXPECT_EQ(Lines[0].Thickness, 2000);
		EXPECT_EQ(Lines[0].Color, OpaqueBlack) << "the size alone";
		Component->bUseUnfocusedLineColor = true;
		Tick();
		Lines = TakeLines();
		ASSERT_EQ(Lines.size(), 2u);
		EXPECT_EQ(Lines[0].Color, 0x00FF00FFu);

		// Both switches go off again, so the thin green look at the end can come only from the
		// reference level.
		Component->bUseUnfocusedLineSize = false;
		Component->bUseUnfocusedLineColor = false;
		// These flags would win for a selected polyline on a normal level, as the selection test
		// shows. The 32 expected below proves that the reference level beats them.
		Component->OverrideSelectionStateToRenderFlags.Add(EBFSelectionState::Selected, 4);
		Select(EBFSelectionKeyType::LineSegment);
		PlacementA->ReferenceLevels.push_back(FBFDataObjectKey(LevelsA[0]));
		// The list was changed directly in the placement's data, so the visibility change is
		// announced by hand before the actor is asked about it.
		FBFVisibilityManager::NotifyVisibilityPossiblyChanged();
		ASSERT_TRUE(Actor->IsOnReferenceLevel());
		Tick();
		Lines = TakeLines();
		ASSERT_EQ(Lines.size(), 2u);
		EXPECT_EQ(Lines[0].Flags, 32) << "on top, whatever the selection state";
		EXPECT_EQ(Lines[0].Thickness, 2000);
		EXPECT_EQ(Lines[0].Color, 0x00FF00FFu);
	}
}
