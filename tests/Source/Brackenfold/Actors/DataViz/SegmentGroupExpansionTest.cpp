// Segment groups expanded into centre and offset lines.
#include "Source/Brackenfold/Actors/DataViz/BFSegmentGroupExpansion.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/Structures/BFGuidCollection.h"
#include "tests/Support/ModelTestFixture.h"

#include <cmath>

namespace
{
	std::vector<FBFKeyedLineSegment> Segments(const std::vector<FVector2D>& Points, bool bClosed)
	{
		std::vector<FBFKeyedLineSegment> Result;
		// A closed run has one segment per point, with the modulo leading the last back to the
		// first; an open run has one fewer. Four points give 4 or 3. An open run needs at least
		// one point, because the count is unsigned.
		const size_t Count = bClosed ? Points.size() : Points.size() - 1;
		for (size_t Index = 0; Index < Count; ++Index)
		{
			Result.push_back(FBFKeyedLineSegment::FromPoints(Points[Index], Points[(Index + 1) % Points.size()], FBFSelectionKey()));
		}
		return Result;
	}

	std::vector<FVector2D> Starts(const std::vector<FBFDrawSegment>& Line)
	{
		std::vector<FVector2D> Result;
		for (const FBFDrawSegment& Segment : Line)
		{
			// Just the starts are kept, which is enough for a closed ring, where the last end is
			// the first start again. For an open line the final end has to be checked separately.
			Result.push_back(Segment.Segment.Start);
		}
		return Result;
	}

	void ExpectPoints(const std::vector<FVector2D>& Actual, const std::vector<FVector2D>& Expected)
	{
		// Guards the indexing below. A failure returns from this helper while the calling test
		// goes on.
		ASSERT_EQ(Actual.size(), Expected.size());
		for (size_t Index = 0; Index < Actual.size(); ++Index)
		{
			EXPECT_NEAR(Actual[Index].X, Expected[Index].X, 1e-3) << "point " << Index;
			EXPECT_NEAR(Actual[Index].Y, Expected[Index].Y, 1e-3) << "point " << Index;
		}
	}

	const std::vector<FVector2D> Square = {{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}};
	// The square's corners moved in by the thickness of 10. For this winding order the First side
	// lies inside; reversing the points would swap Inner and Outer.
	const std::vector<FVector2D> Inner = {{10.0, 10.0}, {90.0, 10.0}, {90.0, 90.0}, {10.0, 90.0}};
	const std::vector<FVector2D> Outer = {{-10.0, -10.0}, {110.0, -10.0}, {110.0, 110.0}, {-10.0, 110.0}};

	TEST(SegmentGroupExpansion, AClosedSquareGivesItsRingsInTheOrderCentreFirstSecond)
	{
		const auto FirstOnly = BFSegmentGroupExpansion::ExpandSegmentGroup(FBFSegmentGroup::FromSegments(Segments(Square, true), BFSegmentSides::First, 10.0f), true);
		ASSERT_EQ(FirstOnly.size(), 1u);
		ExpectPoints(Starts(FirstOnly[0]), Inner);

		// 7 asks for the three sides together. The lines come back as centre, first, second.
		const auto All = BFSegmentGroupExpansion::ExpandSegmentGroup(FBFSegmentGroup::FromSegments(Segments(Square, true), 7, 10.0f), true);
		ASSERT_EQ(All.size(), 3u);
		ExpectPoints(Starts(All[0]), Square);
		ExpectPoints(Starts(All[1]), Inner);
		ExpectPoints(Starts(All[2]), Outer);
		for (const auto& Ring : All)
		{
			ASSERT_EQ(Ring.size(), 4u);
			EXPECT_EQ(Ring.back().Segment.End, Ring.front().Segment.Start) << "closed";
		}
	}

	TEST(SegmentGroupExpansion, OpenAndClosedPolylinesAndEmptyGroups)
	{
		const std::vector<FVector2D> Bend = {{0.0, 0.0}, {100.0, 0.0}, {100.0, 50.0}};
		const auto Open = BFSegmentGroupExpansion::ExpandSegmentGroup(FBFSegmentGroup::FromSegments(Segments(Bend, false), BFSegmentSides::Centre, 5.0f), false);
		ASSERT_EQ(Open.size(), 1u);
		// The open ends wrap to each other and fold back there, so they are doubled.
		EXPECT_GE(Open[0].size(), 2u);
		EXPECT_EQ(Open[0].front().Segment.Start, Bend[0]);
		EXPECT_EQ(Open[0].back().Segment.End, Bend[2]);

		const auto Closed = BFSegmentGroupExpansion::ExpandSegmentGroup(FBFSegmentGroup::FromSegments(Segments(Bend, true), BFSegmentSides::Centre, 5.0f), true);
		ASSERT_EQ(Closed.size(), 1u);
		EXPECT_EQ(Closed[0].size(), 3u);

		// An empty group gives no lines at all, not one line without segments.
		EXPECT_TRUE(BFSegmentGroupExpansion::ExpandSegmentGroup(FBFSegmentGroup{}, true).empty());
	}

	TEST(SegmentGroupExpansion, ACollinearCornerIsDoubledIntoAZeroLengthSegment)
	{
		// The point (50, 0) lies on a straight run, so that corner is the one without a turn. Four
		// segments plus one of zero length make the five expected below.
		const std::vector<FVector2D> Line = {{0.0, 0.0}, {50.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}};
		const auto Lines = BFSegmentGroupExpansion::ExpandSegmentGroup(FBFSegmentGroup::FromSegments(Segments(Line, true), BFSegmentSides::Centre, 0.0f), true);
		ASSERT_EQ(Lines.size(), 1u);
		int32 ZeroLength = 0;
		for (const FBFDrawSegment& Segment : Lines[0])
		{
			// Compared exactly: with a thickness of 0 the centre line must pass through the given
			// point unchanged.
			if (Segment.Segment.Start == FVector2D(50.0, 0.0) && Segment.Segment.End == FVector2D(50.0, 0.0))
			{
				++ZeroLength;
			}
		}
		EXPECT_EQ(ZeroLength, 1);
		EXPECT_EQ(Lines[0].size(), 5u);
	}

	TEST(SegmentGroupExpansion, AFoldBackBetweenTwoThicknessesStaysFinite)
	{
		// The turn back from (0, 0) towards (50, 0) reads as -pi.
		const std::vector<FVector2D> Fold = {{100.0, 0.0}, {0.0, 0.0}, {50.0, 0.0}};
		FBFSegmentGroup Group = FBFSegmentGroup::FromSegments(Segments(Fold, false), 7, 10.0f);
		// Different thicknesses on the two sides of the fold, 10 and 20, make it the hard case for
		// joining the offset lines.
		Group.Segments[1].Thickness = 20.0f;
		for (const auto& Line : BFSegmentGroupExpansion::ExpandSegmentGroup(Group, false))
		{
			for (const FBFDrawSegment& Segment : Line)
			{
				for (const FVector2D& Point : {Segment.Segment.Start, Segment.Segment.End})
				{
					EXPECT_TRUE(std::isfinite(Point.X) && std::isfinite(Point.Y));
					// The input reaches 100 and the larger thickness is 20, so 200 leaves room for
					// a fair corner but catches one thrown far out.
					EXPECT_LE(std::abs(Point.X), 200.0);
					EXPECT_LE(std::abs(Point.Y), 200.0);
				}
			}
		}
	}

	// Validity is recorded on a polyline by node ids, so these tests need real model objects
	// instead of the bare points used above.
	class SegmentGroupValidity : public FBFModelTestFixture
	{
	};

	TEST_F(SegmentGroupValidity, ASegmentBetweenNodesMarkedInvalidIsNotValid)
	{
		UBFPolyLineData* PolyLine = MakePolyline(Project(), nullptr, 3);
		UBFNodeData* A = PolyLine->GetNodes()[0];
		UBFNodeData* B = PolyLine->GetNodes()[1];
		UBFNodeData* C = PolyLine->GetNodes()[2];
		A->SetNodeCoords(FVector2D(0.0, 0.0));
		B->SetNodeCoords(FVector2D(100.0, 0.0));
		C->SetNodeCoords(FVector2D(100.0, 100.0));
		FBFGuidCollection Invalid;
		Invalid.Guids = {A->GetObjectId(), B->GetObjectId()};
		PolyLine->SetInvalidSegments(0, Invalid);

		FBFSegmentGroup Group;
		Group.Sides = BFSegmentSides::Centre;
		// Built from nodes, so the expansion can find out which polyline and ids the segment
		// belongs to.
		Group.Segments.push_back({FBFKeyedLineSegment::FromNodes(A, B), 0.0f});
		Group.Segments.push_back({FBFKeyedLineSegment::FromNodes(B, C), 0.0f});
		const auto Lines = BFSegmentGroupExpansion::ExpandSegmentGroup(Group, false);
		ASSERT_EQ(Lines.size(), 1u);
		ASSERT_FALSE(Lines[0].empty());
		// Front and back are compared rather than fixed indices, since expanding an open line may
		// add doubled pieces in between. The mark on A to B must not spread to B to C, although
		// they share node B.
		EXPECT_FALSE(Lines[0].front().bValid);
		EXPECT_TRUE(Lines[0].back().bValid);
	}
}
