// The end-point and arc components' ticks, read back from the line renderer.
#include "LineComponentTestFixture.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Components/BFEndPointComponent.h"
#include "Source/Brackenfold/Components/BFPolyLineArcRenderComponent.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
	class AnnotationComponentsTest : public FLineComponentTestFixture
	{
	protected:
		// Gives each component an actor of its own, so Transform places that component alone. The
		// polyline is set before registration, and KeepRelativeTransform makes the component
		// follow the actor's placement. PolyLine may be null or a key plan, as the tests below use
		// both.
		template <typename T>
		T* Attach(UObject* PolyLine, const FTransform& Transform = FTransform())
		{
			ALineComponentTestActor* Actor = SpawnLineActor(nullptr, Transform);
			T* Component = NewObject<T>(Actor);
			Component->SetPolyLine(PolyLine);
			Component->AttachToComponent(Actor->GetRootComponent(), FAttachmentTransformRules::KeepRelativeTransform);
			Component->RegisterComponent();
			return Component;
		}

		UBFEndPointComponent* EndPoints(UObject* PolyLine, EBFEndPointType Type, float LineSize)
		{
			// Type and line size are set after Attach has registered the component, so they have
			// to be in place before the test calls Tick().
			UBFEndPointComponent* Component = Attach<UBFEndPointComponent>(PolyLine);
			Component->EndPointType = Type;
			Component->Settings.LineSize = LineSize;
			return Component;
		}

		// One-segment polylines under a key plan of their own.
		UBFKeyPlanData* PlanOfSegments(const std::vector<std::pair<FVector2D, FVector2D>>& Segments)
		{
			UBFKeyPlanData* Plan = MakeRegistered<UBFKeyPlanData>(Project());
			for (const auto& [Start, End] : Segments)
			{
				// Each segment is a separate two-node polyline, so segments that meet do so only
				// through equal coordinates.
				UBFPolyLineData* PolyLine = MakePolyline(Plan, nullptr, 2);
				PolyLine->GetNodes()[0]->SetNodeCoords(Start);
				PolyLine->GetNodes()[1]->SetNodeCoords(End);
			}
			return Plan;
		}
	};

	TEST_F(AnnotationComponentsTest, ArrowsAtBothEndsPointIntoTheLine)
	{
		// The wings are three line sizes long at 45 degrees: size 2 gives length 6, and 6 /
		// sqrt(2) = 4.2426 on each axis. They lie outside the segment, at negative X for the start
		// and beyond X = 100 for the end, with their tips on the end points.
		EndPoints(MakePolylineThrough(nullptr, {FVector2D(0.0, 0.0), FVector2D(100.0, 0.0)}), EBFEndPointType::Arrow, 2.0f);
		Tick();
		const std::vector<FBFBatchedLine> Wings = TakeLines();
		ASSERT_EQ(Wings.size(), 4u);
		ExpectLineBetween(Wings[0], FVector(-4.2426, -4.2426, 0.0), FVector(0.0, 0.0, 0.0));
		ExpectLineBetween(Wings[1], FVector(0.0, 0.0, 0.0), FVector(-4.2426, 4.2426, 0.0));
		ExpectLineBetween(Wings[2], FVector(104.2426, 4.2426, 0.0), FVector(100.0, 0.0, 0.0));
		ExpectLineBetween(Wings[3], FVector(100.0, 0.0, 0.0), FVector(104.2426, -4.2426, 0.0));
		for (const FBFBatchedLine& Wing : Wings)
		{
			// Thickness is a whole number in thousandths: line size 2 gives 4000 here, twice the
			// size, just as the slash of size 1 gives 2000 in the next test.
			EXPECT_EQ(Wing.Thickness, 4000);
			EXPECT_EQ(Wing.Flags, 0);
		}
	}

	TEST_F(AnnotationComponentsTest, TicksSlashTheEndsAndExtendBeyondThem)
	{
		// The polyline bends, so the two ends have different directions and a mark that took the
		// wrong segment would show up.
		EndPoints(MakePolylineThrough(nullptr, {FVector2D(0.0, 0.0), FVector2D(0.0, 50.0), FVector2D(100.0, 50.0)}), EBFEndPointType::Tick, 1.0f);
		Tick();
		const std::vector<FBFBatchedLine> Marks = TakeLines();
		ASSERT_EQ(Marks.size(), 4u);
		// The start points up the first segment, the end back along the last.
		ExpectLineBetween(Marks[0], FVector(2.1213, -2.1213, 0.0), FVector(-2.1213, 2.1213, 0.0));
		// Each end yields its slash and then its extension. The slash reaches 3 to either side of
		// the end, 3 / sqrt(2) = 2.1213 per axis. The extension runs 3 away from the line at half
		// the slash's thickness: down from the start, as the first segment goes up, and on to X =
		// 103 at the end.
		ExpectLineBetween(Marks[1], FVector(0.0, 0.0, 0.0), FVector(0.0, -3.0, 0.0));
		EXPECT_EQ(Marks[0].Thickness, 2000);
		EXPECT_EQ(Marks[1].Thickness, 1000);
		ExpectLineBetween(Marks[3], FVector(100.0, 50.0, 0.0), FVector(103.0, 50.0, 0.0));
	}

	TEST_F(AnnotationComponentsTest, NothingWithoutSegmentsOrAMark)
	{
		// Three reasons to draw nothing share one tick: a single node makes no segment, the type
		// is NONE, or there is no polyline. A line from any of them fails the test.
		EndPoints(MakePolylineThrough(nullptr, {FVector2D(0.0, 0.0)}), EBFEndPointType::Arrow, 2.0f);
		EndPoints(MakePolylineThrough(nullptr, {FVector2D(0.0, 0.0), FVector2D(100.0, 0.0)}), EBFEndPointType::NONE, 2.0f);
		EndPoints(nullptr, EBFEndPointType::Arrow, 2.0f);
		Tick();
		EXPECT_TRUE(TakeLines().empty());
	}

	TEST_F(AnnotationComponentsTest, TwoSegmentsMakeAnArcAtTheShorterRadiusAndACornerPoint)
	{
		// The arms from the corner at the origin are 10 and 5 long, so the arc takes radius 5. It
		// starts on the first arm at (5, 0), halfway along it, and finishes at the second arm's
		// far end, (0, 5).
		UBFPolyLineArcRenderComponent* Arc = Attach<UBFPolyLineArcRenderComponent>(
			MakePolylineThrough(nullptr, {FVector2D(10.0, 0.0), FVector2D(0.0, 0.0), FVector2D(0.0, 5.0)}));
		Arc->Settings.PointSize = 6.0f;
		Tick();
		const std::vector<FBFBatchedLine> Pieces = TakeLines();
		ASSERT_FALSE(Pieces.empty());
		EXPECT_NEAR(Pieces.front().StartX, 5.0, 1e-3);
		EXPECT_NEAR(Pieces.front().StartY, 0.0, 1e-3);
		EXPECT_NEAR(Pieces.back().EndX, 0.0, 1e-3);
		EXPECT_NEAR(Pieces.back().EndY, 5.0, 1e-3);
		for (const FBFBatchedLine& Piece : Pieces)
		{
			EXPECT_NEAR(std::hypot(Piece.EndX, Piece.EndY), 5.0, 1e-3);
			EXPECT_EQ(Piece.Thickness, 8000);
		}
		const std::vector<FBFBatchedPoint> Points = TakePoints();
		ASSERT_EQ(Points.size(), 1u);
		EXPECT_EQ(Points[0].X, 0.0f);
		EXPECT_EQ(Points[0].Y, 0.0f);
		// Point sizes are in thousandths too, so the 6.0 set above reads back as 6000.
		EXPECT_EQ(Points[0].Size, 6000);
	}

	TEST_F(AnnotationComponentsTest, AQuarterTurnIsTwentyFourPiecesPlacedByTheActor)
	{
		// Scaled up, the pieces stay apart in the line batch, which keeps one of any lines whose
		// coordinates truncate alike.
		FTransform Placement(FQuat::Identity, FVector(1000.0, 0.0, 30.0), FVector(100.0, 100.0, 100.0));
		Attach<UBFPolyLineArcRenderComponent>(MakePolylineThrough(nullptr, {FVector2D(10.0, 0.0), FVector2D(0.0, 0.0), FVector2D(0.0, 5.0)}), Placement);
		Tick();
		const std::vector<FBFBatchedLine> Pieces = TakeLines();
		// A quarter turn in 24 pieces is 3.75 degrees each. At radius 5 a piece is only about 0.33
		// long, so neighbours could truncate alike; scaled by 100 it is about 33 long and each
		// piece is kept.
		ASSERT_EQ(Pieces.size(), 24u);
		for (const FBFBatchedLine& Piece : Pieces)
		{
			// The actor's scale turns radius 5 into 500, and its translation moves the centre to X
			// = 1000 and the height to 30.
			EXPECT_NEAR(std::hypot(Piece.EndX - 1000.0, Piece.EndY), 500.0, 1e-2);
			EXPECT_NEAR(static_cast<float>(Piece.EndZ), 30.0f, 0.05f);
		}
	}

	TEST_F(AnnotationComponentsTest, OnlyTwoSegmentsThatShareTheirCornerExactlyMakeAnArc)
	{
		// The second case leaves a gap of only 0.001 at the corner, which shows that the corners
		// are compared without a tolerance that wide. The last case has two shared corners and
		// still gives no arc, because the number of segments must be exactly two.
		const struct
		{
			const char* Name;
			std::vector<std::pair<FVector2D, FVector2D>> Segments;
			bool bArc;
		} Cases[] = {
			{"shared corner", {{FVector2D(10.0, 0.0), FVector2D(0.0, 0.0)}, {FVector2D(0.0, 0.0), FVector2D(0.0, 10.0)}}, true},
			{"corners apart", {{FVector2D(10.0, 0.0), FVector2D(0.0, 0.0)}, {FVector2D(0.0, 1e-3), FVector2D(0.0, 10.0)}}, false},
			{"one segment", {{FVector2D(10.0, 0.0), FVector2D(0.0, 0.0)}}, false},
			{"three segments",
				{{FVector2D(10.0, 0.0), FVector2D(0.0, 0.0)}, {FVector2D(0.0, 0.0), FVector2D(0.0, 10.0)}, {FVector2D(0.0, 10.0), FVector2D(10.0, 10.0)}},
				false},
		};
		for (const auto& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			// Here the component gets a key plan holding the segments, where the tests above hand
			// it one polyline with three nodes.
			UBFPolyLineArcRenderComponent* Arc = Attach<UBFPolyLineArcRenderComponent>(PlanOfSegments(Case.Segments));
			Tick();
			EXPECT_EQ(!TakeLines().empty(), Case.bArc);
			// The corner point comes and goes with the arc, so a rejected case must leave neither
			// lines nor points.
			EXPECT_EQ(TakePoints().size(), Case.bArc ? 1u : 0u);
			// Without this the arc of the first case would still draw in the ticks of the later
			// cases, which expect nothing.
			Arc->DestroyComponent();
		}
	}
}
