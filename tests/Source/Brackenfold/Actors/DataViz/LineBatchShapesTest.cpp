// The line renderer's status lines, dashed lines, end marks and arcs, read back from its lists.
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/Structures/BFLineActorSettings.h"
#include "Source/Brackenfold/Utils/BFLineDrawing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
	// gtest makes a new fixture object for each test, so every test gets its own batch with empty
	// lists. Lines() drains the line list, so a check sees just what was drawn since the previous
	// call; points stay in their own list and are taken separately.
	class LineBatchShapes : public ::testing::Test
	{
	protected:
		LineBatchShapes() { Batch = NewObject<UBFLineBatchComponent>(); }

		std::vector<FBFBatchedLine> Lines() { return Batch->TakeLines(); }
		void Dashed(EBFLineType Type, const FVector& Start, const FVector& End, float Thickness = 3.0f)
		{
			Batch->AddDashedLine(Type, 3.0f, Thickness, FLinearColor(1.0f, 0.0f, 0.0f, 1.0f), Start, End, nullptr, 0, UBFLineBatchComponent::NoPriority);
		}
		static void ExpectLine(const FBFBatchedLine& Line, double StartX, double StartY, double EndX, double EndY)
		{
			EXPECT_NEAR(Line.StartX, StartX, 0.01);
			EXPECT_NEAR(Line.StartY, StartY, 0.01);
			EXPECT_NEAR(Line.EndX, EndX, 0.01);
			EXPECT_NEAR(Line.EndY, EndY, 0.01);
		}

		UBFLineBatchComponent* Batch = nullptr;
	};

	TEST_F(LineBatchShapes, TooShortLinesDrawNothingAndSolidLinesOneLine)
	{
		Dashed(EBFLineType::Solid, FVector(0.0, 0.0, 0.0), FVector(0.00005, 0.0, 0.0));
		Dashed(EBFLineType::Dashed, FVector(0.0, 0.0, 0.0), FVector(0.00005, 0.0, 0.0));
		// A NaN end gives a NaN length, and ordering comparisons with NaN are false, so a bare
		// "length below the minimum" test would let this line through.
		Dashed(EBFLineType::Solid, FVector(0.0, 0.0, 0.0), FVector(std::nan(""), 0.0, 0.0));
		EXPECT_TRUE(Lines().empty());
		EXPECT_TRUE(Batch->ForegroundPoints.empty());

		Dashed(EBFLineType::Solid, FVector(0.0, 0.0, 0.0), FVector(10.0, 0.0, 0.0));
		const std::vector<FBFBatchedLine> Solid = Lines();
		ASSERT_EQ(Solid.size(), 1u);
		ExpectLine(Solid[0], 0.0, 0.0, 10.0, 0.0);
	}

	TEST_F(LineBatchShapes, DashesAreTheSameEitherWayAndDotsBecomePointsOfAThird)
	{
		// Beside the eye (the origin without a camera): the line subtends 45 degrees there.
		const FVector A(0.0, 1000.0, 0.0);
		const FVector B(1000.0, 1000.0, 0.0);
		Dashed(EBFLineType::DashDot, A, B);
		const std::vector<FBFBatchedLine> Forward = Lines();
		// A moved-from vector has no guaranteed content, hence the clear() after it; without that,
		// points of the first call could mix with those of the second.
		const std::vector<FBFBatchedPoint> Dots = std::move(Batch->ForegroundPoints);
		Batch->ForegroundPoints.clear();
		// With the ends swapped, the dashes must come back in the same order and with the same
		// starts and ends, not mirrored, because they are compared index by index.
		Dashed(EBFLineType::DashDot, B, A);
		const std::vector<FBFBatchedLine> Backward = Lines();
		ASSERT_GT(Forward.size(), 1u);
		ASSERT_EQ(Forward.size(), Backward.size());
		for (size_t Index = 0; Index < Forward.size(); ++Index)
		{
			ExpectLine(Backward[Index], Forward[Index].StartX, Forward[Index].StartY, Forward[Index].EndX, Forward[Index].EndY);
		}
		ASSERT_FALSE(Dots.empty());
		EXPECT_EQ(Dots.front().Size, 1000) << "a third of 3, in thousandths";
		for (size_t Index = 1; Index < Forward.size(); ++Index)
		{
			// Both ends lie at Y 1000 and the dashes run towards rising X, so X alone shows the
			// gap.
			EXPECT_GT(Forward[Index].StartX, Forward[Index - 1].EndX) << "the dashes follow each other with gaps";
		}
	}

	TEST_F(LineBatchShapes, EachStatusHasItsLookAndAnUnknownOneIsThinBlack)
	{
		FBFLineActorSettings Settings;
		Settings.LineColor = FLinearColor(0.0f, 1.0f, 0.0f, 1.0f);
		Settings.LineSize = 5.0f;
		Settings.RenderFlags = 4;
		Settings.LineColorInvalid = FLinearColor(1.0f, 0.0f, 0.0f, 1.0f);
		const struct
		{
			int32 Status;
			// Packed with red in the top byte and alpha in the lowest: the opaque green LineColor
			// (0, 1, 0, 1) becomes 0x00FF00FF.
			uint32 Color;
			uint16 Thickness;
			uint8 Flags;
		} Cases[] = {
			{0, 0x00FF00FFu, 5000, 4},
			{1, 0xBCBCBCFFu, 3000, 0},
			{2, 0xFF0000FFu, 8000, 32},
			{7, 0x000000FFu, 1000, 0},
		};
		for (const auto& Case : Cases)
		{
			SCOPED_TRACE(Case.Status);
			Batch->AddLineWithStatus(FVector(0.0, 0.0, 0.0), FVector(10.0, 0.0, 0.0), nullptr, Settings, static_cast<EBFLineStatus>(Case.Status), -1);
			const std::vector<FBFBatchedLine> Drawn = Lines();
			ASSERT_EQ(Drawn.size(), 1u);
			EXPECT_EQ(Drawn[0].Thickness, Case.Thickness);
			EXPECT_EQ(Drawn[0].Flags, Case.Flags);
			if (Case.Status != 1)
			{
				EXPECT_EQ(Drawn[0].Color, Case.Color);
			}
		}
	}

	TEST_F(LineBatchShapes, ArrowWingsAndTickMarks)
	{
		FBFLineActorSettings Settings;
		Batch->DrawEndPoint(FVector(0.0, 0.0, 0.0), FVector2D(1.0, 0.0), EBFEndPointType::Arrow, Settings, 2.0f, 0);
		const std::vector<FBFBatchedLine> Arrow = Lines();
		ASSERT_EQ(Arrow.size(), 2u);
		// Each wing is 6 long and lies 45 degrees off the reversed direction: 6 / sqrt(2) = 4.2426
		// back and as much to either side. The first ends at the tip and the second starts there,
		// so the order of the ends matters.
		ExpectLine(Arrow[0], -4.2426, -4.2426, 0.0, 0.0);
		ExpectLine(Arrow[1], 0.0, 0.0, -4.2426, 4.2426);
		EXPECT_EQ(Arrow[0].Thickness, 4000);
		EXPECT_EQ(Arrow[1].Thickness, 4000);

		Batch->DrawEndPoint(FVector(0.0, 0.0, 0.0), FVector2D(1.0, 0.0), EBFEndPointType::Tick, Settings, 1.0f, 0);
		const std::vector<FBFBatchedLine> Tick = Lines();
		ASSERT_EQ(Tick.size(), 2u);
		// The slanted stroke reaches 3 to each side of the point at 45 degrees, 3 / sqrt(2) =
		// 2.1213, at twice the thickness of the stub that runs 3 back along the line.
		ExpectLine(Tick[0], -2.1213, -2.1213, 2.1213, 2.1213);
		EXPECT_EQ(Tick[0].Thickness, 2000);
		ExpectLine(Tick[1], 0.0, 0.0, -3.0, 0.0);
		EXPECT_EQ(Tick[1].Thickness, 1000);

		Batch->DrawEndPoint(FVector(0.0, 0.0, 0.0), FVector2D(1.0, 0.0), EBFEndPointType::NONE, Settings, 1.0f, 0);
		EXPECT_TRUE(Lines().empty());
	}

	TEST_F(LineBatchShapes, AQuarterArcIsTwentyFourPieces)
	{
		// The batch keeps one of the lines whose coordinates truncate alike, so the pieces are made
		// long enough here to stay apart.
		FBFLineActorSettings Settings;
		Batch->DrawArc(FVector(0.0, 0.0, 0.0), FVector(1.0, 0.0, 0.0), FVector(0.0, 1.0, 0.0), 500.0f, 16, Settings, 2.0f, 0);
		const std::vector<FBFBatchedLine> Arc = Lines();
		// 90 degrees in 24 pieces is 3.75 degrees each, which at radius 500 is about 32.7 units a
		// piece.
		ASSERT_EQ(Arc.size(), 24u);
		EXPECT_NEAR(Arc.front().StartX, 500.0, 1e-3);
		EXPECT_NEAR(Arc.back().EndY, 500.0, 1e-3);
		for (const FBFBatchedLine& Piece : Arc)
		{
			EXPECT_NEAR(std::hypot(Piece.EndX, Piece.EndY), 500.0, 1e-3);
		}
		// atan(0.01 / 1) is about 0.57 degrees, less than the 3.75 of one piece, so no piece is
		// drawn.
		Batch->DrawArc(FVector(0.0, 0.0, 0.0), FVector(1.0, 0.0, 0.0), FVector(1.0, 0.01, 0.0), 5.0f, 16, Settings, 2.0f, 0);
		EXPECT_TRUE(Lines().empty()) << "under one piece";
	}

	TEST(LineUtils, SolidAndNoneAreTheTwoEndPoints)
	{
		const FVector A(0.0, 0.0, 0.0);
		const FVector B(10.0, 0.0, 0.0);
		EXPECT_EQ(BFLineDrawing::BuildDashedSegments(A, B, EBFLineType::Solid, 3.0f, {}), (std::vector<FVector>{A, B}));
		EXPECT_EQ(BFLineDrawing::BuildDashedSegments(A, B, EBFLineType::NONE, 3.0f, {}), (std::vector<FVector>{A, B}));
		// With a size of zero, stepping along the line would never reach B, so the whole line is
		// expected back instead.
		EXPECT_EQ(BFLineDrawing::BuildDashedSegments(A, B, EBFLineType::Dashed, 0.0f, {}), (std::vector<FVector>{A, B}))
			<< "a pattern that does not advance";
	}
}
