// The inference point actor: the directions it keeps from the segments it was snapped to, and the
// point and dashed inference line it draws towards the tools manager's snap position.
#include "LineComponentTestFixture.h"
#include "Source/Brackenfold/Actors/DataViz/BFInferencePointActor.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
	constexpr uint32 Red = 0xFF0000FF;
	constexpr uint32 Green = 0x00FF00FF;
	constexpr uint32 Blue = 0x0000FFFF;

	class InferencePointActorTest : public FLineComponentTestFixture
	{
	protected:
		// Snaps reach the actor through the point's delegates, so the point is assigned before
		// FinishSpawning. Location can be used here because its default initialiser runs before
		// the constructor body.
		InferencePointActorTest()
		{
			Point = NewObject<UBFInferencePoint>(OptionA->Canvas);
			const FTransform Transform(Location);
			Actor = World()->SpawnActorDeferred<ABFInferencePointActor>(nullptr, Transform);
			Actor->InferencePoint = Point;
			Actor->FinishSpawning(Transform);
		}

		void Snap(const FVector2D& Start, const FVector2D& End)
		{
			Point->OnSnappedToLineSegment.Broadcast("Test::OnSnappedToLineSegment", Segment(Start, End));
		}
		void Unsnap(const FVector2D& Start, const FVector2D& End)
		{
			// The actor matches an unsnap by direction, so the segment given here need not be one
			// that was snapped before.
			Point->OnUnsnappedFromLineSegment.Broadcast("Test::OnUnsnappedFromLineSegment", Segment(Start, End));
		}
		static FBFSnappableLineSegment Segment(const FVector2D& Start, const FVector2D& End)
		{
			FBFSnappableLineSegment Result;
			Result.Start = Start;
			Result.End = End;
			return Result;
		}
		void ShowSnapAt(const FVector& Position)
		{
			Controller()->ToolsManager->OnDisplaySnapWidget.Broadcast(
				"Test::OnDisplaySnapWidget", Position, FVector2D(0.0, 0.0), FVector2D(0.0, 0.0), EBFSnappablePointType(), std::nullopt);
		}
		// Both batches are emptied before the draw. Only the lines are returned; the points stay
		// batched, so a TakePoints after this call sees the points of this draw alone.
		std::vector<FBFBatchedLine> DrawnLines()
		{
			TakeLines();
			TakePoints();
			Actor->DrawInference();
			return TakeLines();
		}
		// Every dash lies on the ray from the point along the direction.
		void ExpectOnRay(const std::vector<FBFBatchedLine>& Lines, const FVector2D& Direction) const
		{
			// A fatal assertion in a helper leaves only the helper, so the calling test still goes
			// on to its own checks.
			ASSERT_FALSE(Lines.empty());
			double Farthest = 0.0;
			for (const FBFBatchedLine& Line : Lines)
			{
				for (const FVector2D End : {FVector2D(Line.StartX, Line.StartY), FVector2D(Line.EndX, Line.EndY)})
				{
					const FVector2D FromPoint = End - FVector2D(Location.X, Location.Y);
					// Direction has to be of unit length: the dot product is then the distance
					// along the ray and the cross product the distance off it. An end 3000 along
					// +X and 40 beside it gives Along 3000 and Across -40.
					const double Along = FromPoint.X * Direction.X + FromPoint.Y * Direction.Y;
					const double Across = FromPoint.X * Direction.Y - FromPoint.Y * Direction.X;
					EXPECT_GE(Along, -1.0);
					// The allowance grows with distance, from 0.5 at the point to 1.0 at 500000
					// units, to leave room for rounding in far dashes.
					EXPECT_NEAR(Across, 0.0, 0.5 + std::abs(Along) * 1e-6);
					Farthest = std::max(Farthest, Along);
				}
				EXPECT_EQ(Line.Flags, 32);
			}
			// The ray may reach 500000 units at most, and it has to pass 1000 so that a short stub
			// does not count as an inference line.
			EXPECT_LE(Farthest, 500000.0 + 1.0);
			EXPECT_GT(Farthest, 1000.0);
		}

		const FVector Location = FVector(1000.0, 2000.0, 0.0);
		UBFInferencePoint* Point = nullptr;
		ABFInferencePointActor* Actor = nullptr;
	};

	TEST_F(InferencePointActorTest, CollinearSegmentsKeepOneDirectionThatEitherUnsnapRemoves)
	{
		Snap(FVector2D(0.0, 0.0), FVector2D(100.0, 0.0));
		// This segment runs backwards along the same axis, so it adds no second direction, and the
		// first one keeps its sign at +X. The diagonal makes the count two.
		Snap(FVector2D(500.0, 0.0), FVector2D(200.0, 0.0));
		Snap(FVector2D(0.0, 0.0), FVector2D(100.0, 100.0));
		ASSERT_EQ(Actor->InferenceDirections.size(), 2u);
		EXPECT_NEAR(Actor->InferenceDirections[0].X, 1.0, 1e-12);
		EXPECT_NEAR(Actor->InferenceDirections[1].X, std::sqrt(0.5), 1e-12);

		// Directions are not counted per segment: unsnapping the second segment drops the
		// direction although the first was never unsnapped. The diagonal moves up to index 0.
		Unsnap(FVector2D(500.0, 0.0), FVector2D(200.0, 0.0));
		ASSERT_EQ(Actor->InferenceDirections.size(), 1u);
		EXPECT_NEAR(Actor->InferenceDirections[0].Y, std::sqrt(0.5), 1e-12);
		Snap(FVector2D(0.0, 0.0), FVector2D(100.0, 0.0));
		// This segment lies three units beside the snapped one but is parallel to it, and that is
		// enough to remove the direction.
		Unsnap(FVector2D(7.0, 3.0), FVector2D(107.0, 3.0));
		EXPECT_EQ(Actor->InferenceDirections.size(), 1u);
	}

	TEST_F(InferencePointActorTest, NothingIsDrawnWithoutADirectionOrASnapPosition)
	{
		// First there is a snap position with no direction, then a direction whose snap position
		// was removed. In both states the point itself stays undrawn too.
		ShowSnapAt(FVector(5000.0, 2000.0, 0.0));
		EXPECT_TRUE(DrawnLines().empty());
		EXPECT_TRUE(TakePoints().empty());
		Snap(FVector2D(0.0, 0.0), FVector2D(100.0, 0.0));
		Controller()->ToolsManager->OnRemoveSnapWidget.Broadcast("Test::OnRemoveSnapWidget");
		EXPECT_TRUE(DrawnLines().empty());
		EXPECT_TRUE(TakePoints().empty());
	}

	// The line runs from the point through the snap position, coloured by the direction it follows.
	TEST_F(InferencePointActorTest, TheLineFollowsTheNearestDirectionInItsColour)
	{
		Snap(FVector2D(0.0, 0.0), FVector2D(100.0, 0.0));
		// The Y direction is kept from a segment pointing to +Y, yet the second case snaps on the
		// -Y side, so the ray has to turn towards the snap position.
		Snap(FVector2D(0.0, 0.0), FVector2D(0.0, 100.0));
		Snap(FVector2D(0.0, 0.0), FVector2D(100.0, 100.0));
		struct FCase
		{
			const char* Name;
			FVector SnapPosition;
			FVector2D Direction;
			uint32 Color;
		};
		// The components are sqrt(0.5) so that the diagonal has length one, as ExpectOnRay
		// requires.
		const double Diagonal = std::sqrt(0.5);
		const FCase Cases[] = {
			{"along +X", Location + FVector(3000.0, 40.0, 0.0), FVector2D(1.0, 0.0), Red},
			{"along -Y", Location + FVector(-30.0, -3000.0, 0.0), FVector2D(0.0, -1.0), Blue},
			{"along the diagonal", Location + FVector(2000.0, 2010.0, 0.0), FVector2D(Diagonal, Diagonal), Green},
		};
		for (const FCase& Case : Cases)
		{
			ShowSnapAt(Case.SnapPosition);
			const std::vector<FBFBatchedLine> Lines = DrawnLines();
			SCOPED_TRACE(Case.Name);
			// The snap positions lie slightly off their directions, 40 units in the first case, so
			// this also shows that the dashes follow the direction and not the straight path to
			// the snap.
			ExpectOnRay(Lines, Case.Direction);
			for (const FBFBatchedLine& Line : Lines)
			{
				EXPECT_EQ(Line.Color, Case.Color);
				EXPECT_EQ(Line.Thickness, 14000);
			}
		}
	}

	TEST_F(InferencePointActorTest, ThePointIsDrawnAndASnapWithinOneUnitDrawsNoLine)
	{
		Snap(FVector2D(0.0, 0.0), FVector2D(100.0, 0.0));
		// The offset is sqrt(0.81 + 0.09), about 0.95 units, just inside the limit of one.
		ShowSnapAt(Location + FVector(0.9, 0.3, 0.0));
		EXPECT_TRUE(DrawnLines().empty());
		const std::vector<FBFBatchedPoint> Points = TakePoints();
		ASSERT_EQ(Points.size(), 1u);
		EXPECT_NEAR(Points[0].X, Location.X, 1e-3);
		EXPECT_NEAR(Points[0].Y, Location.Y, 1e-3);
		EXPECT_EQ(Points[0].Flags, 0);
	}

	TEST_F(InferencePointActorTest, TheHighlightDoublesTheThickness)
	{
		Snap(FVector2D(0.0, 0.0), FVector2D(100.0, 0.0));
		ShowSnapAt(Location + FVector(3000.0, 0.0, 0.0));
		// This event turns the highlight on and OnSnappedToLineSegmentEnd below turns it off
		// again. The segment in both is a placeholder with equal ends.
		Point->OnUnsnappedFromLineSegmentEnd.Broadcast("Test::Third", Segment(FVector2D(), FVector2D()));
		for (const FBFBatchedLine& Line : DrawnLines())
		{
			EXPECT_EQ(Line.Thickness, 28000);
		}
		Point->OnSnappedToLineSegmentEnd.Broadcast("Test::Fourth", Segment(FVector2D(), FVector2D()));
		for (const FBFBatchedLine& Line : DrawnLines())
		{
			EXPECT_EQ(Line.Thickness, 14000);
		}
	}

	// A snap position nearer the world origin than to the point's line still follows that line.
	TEST_F(InferencePointActorTest, ASnapNearTheWorldOriginStillFollowsAPointDirection)
	{
		Snap(FVector2D(0.0, 0.0), FVector2D(100.0, 0.0));
		// The snap is about 112 units from the world origin but 1950 from the point's line. Seen
		// from the point it lies 900 units towards -X, which gives the ray its sign.
		ShowSnapAt(FVector(100.0, 50.0, 0.0));
		const std::vector<FBFBatchedLine> Lines = DrawnLines();
		ExpectOnRay(Lines, FVector2D(-1.0, 0.0));
		for (const FBFBatchedLine& Line : Lines)
		{
			EXPECT_EQ(Line.Color, Red);
		}
	}
}
