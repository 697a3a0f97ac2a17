// The measure overlay actor: its line at the measure's height, its render flags, and its arc
// component following focus and the Dimensions layer.
#include "LineComponentTestFixture.h"
#include "Source/Brackenfold/Actors/DataViz/BFMeasureOverlayActor.h"
#include "Source/Brackenfold/Components/BFPolyLineArcRenderComponent.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"

#include <gtest/gtest.h>

namespace
{
	// Measures are built first and then given to a spawned overlay actor. Drawing is checked by
	// draining the renderer, ticking once and draining again, so that the counts belong to a
	// single frame.
	class MeasureOverlayActorTest : public FLineComponentTestFixture
	{
	protected:
		UBFPolyLineData* LengthMeasure(EObjectFlags Flags = RF_NoFlags)
		{
			return MakePolylineThrough(UBFLengthMeasurePolylineRole::StaticClass(), {FVector2D(0.0, 0.0), FVector2D(100.0, 0.0)}, false, Flags);
		}

		UBFPolyLineData* AngleMeasure()
		{
			// The middle node is the corner: two arms of 500 along X and Y meet at the origin in a
			// right angle, giving three nodes and two segments.
			return MakePolylineThrough(UBFAngleMeasurePolylineRole::StaticClass(), {FVector2D(500.0, 0.0), FVector2D(0.0, 0.0), FVector2D(0.0, 500.0)});
		}

		// Spawned as the level's annotations are: deferred, with the measure and the owners' keys.
		ABFMeasureOverlayActor* SpawnMeasure(UBFPolyLineData* Measure, double Height = 0.0)
		{
			const FTransform Transform(FVector(0.0, 0.0, Height));
			ABFMeasureOverlayActor* Actor = World()->SpawnActorDeferred<ABFMeasureOverlayActor>(nullptr, Transform);
			Actor->Overlay = Measure;
			Actor->SetOwningDataKeys(OptionA, PlacementA, LevelsA[0]);
			Actor->FinishSpawning(Transform);
			return Actor;
		}

		static int32 CountPolyLineComponents(const ABFMeasureOverlayActor* Actor)
		{
			int32 Count = 0;
			Actor->ForEachPolyLineComponent([&Count](UBFPolyLineRenderComponent*) { ++Count; });
			return Count;
		}

		static void SetDimensionsVisible(bool bVisible)
		{
			// The flags change before the notification, so that whatever reacts to it reads the
			// new visibility and not the old one.
			FBFVisibilityManager::SetLayerFlags({EBFVisibilityLayerName::Dimensions}, bVisible, std::nullopt);
			FBFVisibilityManager::NotifyVisibilityPossiblyChanged();
		}
	};

	TEST_F(MeasureOverlayActorTest, TheLineSitsAtTheMeasuresHeightAboveTheActor)
	{
		UBFPolyLineData* Measure = LengthMeasure();
		Measure->GetRoleComponent()->ZHeight = 300.0f;
		ABFMeasureOverlayActor* Actor = SpawnMeasure(Measure, 120.0);
		ASSERT_EQ(CountPolyLineComponents(Actor), 1);
		// The offset is relative to the actor: the measure's 300 less the actor's 120 leaves 180,
		// which puts the drawn line back at a world height of 300.
		Actor->ForEachPolyLineComponent([](UBFPolyLineRenderComponent* Component) { EXPECT_FLOAT_EQ(Component->VerticalOffset, 180.0f); });
		// Drops anything queued during the spawn, so that the single line expected below comes
		// from the tick alone.
		TakeLines();
		Tick();
		const std::vector<FBFBatchedLine> Lines = TakeLines();
		ASSERT_EQ(Lines.size(), 1u);
		ExpectLineBetween(Lines[0], FVector(0.0, 0.0, 300.0), FVector(100.0, 0.0, 300.0));
		EXPECT_EQ(Lines[0].Flags, 4);
	}

	TEST_F(MeasureOverlayActorTest, ATransientMeasureDrawsWithoutDepthTest)
	{
		const struct
		{
			EObjectFlags Flags;
			uint8 RenderFlags;
		} Cases[] = {{RF_NoFlags, 4}, {RF_Transient, 0}};
		for (const auto& Case : Cases)
		{
			SCOPED_TRACE(static_cast<int>(Case.RenderFlags));
			ABFMeasureOverlayActor* Actor = SpawnMeasure(LengthMeasure(Case.Flags));
			// The checks inside the lambda run once per component, so with no component they would
			// pass unseen; this count rules that out.
			ASSERT_EQ(CountPolyLineComponents(Actor), 1);
			Actor->ForEachPolyLineComponent([&Case](UBFPolyLineRenderComponent* Component) {
				// ASSERT_TRUE returns from the lambda alone, not from the test, but that is enough
				// to guard the dereference on the next line.
				ASSERT_TRUE(Component->RenderFlagsOverride.has_value());
				EXPECT_EQ(*Component->RenderFlagsOverride, Case.RenderFlags);
			});
		}
	}

	TEST_F(MeasureOverlayActorTest, TheArcComponentLivesExactlyWhileTheDimensionsAreShown)
	{
		FBFLineActorSettings Dimensions;
		Dimensions.LineSize = 2.0f;
		Dimensions.PointColor = FLinearColor(0.0f, 0.0f, 1.0f, 1.0f);
		// The style has to be in the map before the spawn, because the arc component made then is
		// expected to carry these settings already.
		Tuneables()->Light().VisibilityLayerToLineStyle.Add(EBFVisibilityLayerName::Dimensions, Dimensions);
		ABFMeasureOverlayActor* Actor = SpawnMeasure(AngleMeasure());
		UBFPolyLineArcRenderComponent* First = Actor->ArcRenderComponent.Get();
		ASSERT_NE(First, nullptr);
		EXPECT_EQ(First->Settings.LineSize, 2.0f);
		EXPECT_EQ(First->GetPolyLine(), Actor->Overlay.Get());
		EXPECT_EQ(First->GetAttachParent(), Actor->GetRootComponent());

		SetDimensionsVisible(false);
		EXPECT_EQ(Actor->ArcRenderComponent.Get(), nullptr);
		// Either state will do: already marked as garbage or still being destroyed. The actor's
		// own reference must read null in both cases.
		EXPECT_TRUE(First->IsGarbage() || First->IsBeingDestroyed());
		EXPECT_EQ(CountPolyLineComponents(Actor), 0);
		TakeLines();
		Tick();
		EXPECT_TRUE(TakeLines().empty());

		SetDimensionsVisible(true);
		UBFPolyLineArcRenderComponent* Second = Actor->ArcRenderComponent.Get();
		ASSERT_NE(Second, nullptr);
		// Showing the layer again must make a new component, not bring back the old one, so a
		// pointer held across a hide goes stale.
		EXPECT_NE(Second, First);
		EXPECT_EQ(Second->Settings.PointColor, Dimensions.PointColor);
		EXPECT_EQ(CountPolyLineComponents(Actor), 1);
		Tick();
		EXPECT_GT(TakeLines().size(), 2u) << "both segments and the arc";
		// This is the first time the test takes its points, and TakeLines() leaves them alone, so
		// the four also show that neither the spawn nor the hidden tick queued any.
		EXPECT_EQ(TakePoints().size(), 4u) << "three nodes and the corner";
	}

	TEST_F(MeasureOverlayActorTest, OutsideTheShowingFocusStatesTheMeasureIsHidden)
	{
		ABFMeasureOverlayActor* Actor = SpawnMeasure(AngleMeasure());
		ASSERT_NE(Actor->ArcRenderComponent.Get(), nullptr);
		// The actor carries the keys of placement A and its first level. A chain that ends at
		// placement B leaves both out, which removes the arc and the line component together.
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementB});
		EXPECT_EQ(Actor->ArcRenderComponent.Get(), nullptr) << "the level is no longer focused nor before the focus";
		EXPECT_EQ(CountPolyLineComponents(Actor), 0);

		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[0]});
		EXPECT_NE(Actor->ArcRenderComponent.Get(), nullptr);
		EXPECT_EQ(CountPolyLineComponents(Actor), 1);
	}

	TEST_F(MeasureOverlayActorTest, ALengthMeasureKeepsAnArcThatDrawsNothing)
	{
		ABFMeasureOverlayActor* Actor = SpawnMeasure(LengthMeasure());
		// The arc component exists for a measure without an angle too, so its presence does not
		// mean that an arc is drawn; the tick below yields just the one segment and its two nodes.
		EXPECT_NE(Actor->ArcRenderComponent.Get(), nullptr);
		EXPECT_EQ(Actor->EndPointRenderComponent.Get(), nullptr);
		TakeLines();
		Tick();
		EXPECT_EQ(TakeLines().size(), 1u);
		EXPECT_EQ(TakePoints().size(), 2u) << "the nodes, no corner";
	}

	TEST_F(MeasureOverlayActorTest, TheLineIsTheCentreOfTheMeasuresSegments)
	{
		ABFMeasureOverlayActor* Actor = SpawnMeasure(AngleMeasure());
		const std::vector<FBFSegmentGroup> Groups = Actor->GetSegmentsFromData();
		ASSERT_EQ(Groups.size(), 1u);
		EXPECT_EQ(Groups[0].Sides, BFSegmentSides::Centre);
		ASSERT_EQ(Groups[0].Segments.size(), 2u);
		// The second segment ends at the third node, so the segments keep the order of the nodes.
		EXPECT_EQ(Groups[0].Segments[1].Segment.End, FVector2D(0.0, 500.0));
		EXPECT_EQ(Groups[0].Segments[1].Thickness, 0.0f);
	}
}
