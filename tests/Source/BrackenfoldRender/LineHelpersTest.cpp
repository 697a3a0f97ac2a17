// The shapes that fill the line batch: dash layouts, arcs and end marks; and the snapping step.
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/BFLineDashPatterns.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/Structures/BFLineActorSettings.h"
#include "Source/Brackenfold/Utils/BFLineDrawing.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Positive entries are dashes and negative ones gaps: 0.5 and -0.25 make a period of 0.75, two
// thirds of it drawn. A type without a pattern gives null, while NONE shares the very entry of
// Solid, which is why pointers are compared.
TEST(DashPatterns, DashedNoneAndTheBeamWithoutPattern)
{
	ASSERT_NE(BFLineDashPatterns::Find(EBFLineType::Dashed), nullptr);
	EXPECT_EQ(*BFLineDashPatterns::Find(EBFLineType::Dashed), (std::vector<float>{0.5f, -0.25f}));
	EXPECT_EQ(BFLineDashPatterns::Find(EBFLineType::KorvexalOverheadBeam), nullptr);
	EXPECT_EQ(BFLineDashPatterns::Find(EBFLineType::NONE), BFLineDashPatterns::Find(EBFLineType::Solid));
}

// Dashes are laid out by the angle they cover as seen from the origin. A and B both lie on the X
// axis, so the angle between them is zero and no dash fits. Solid skips that layout and returns
// the two ends as they are.
TEST(DashLayout, SolidIsOneDashAndALineAlongTheSightLineHasNone)
{
	const FVector A(100.0, 0.0, 0.0);
	const FVector B(300.0, 0.0, 0.0);
	EXPECT_EQ(BFLineDrawing::BuildDashedSegments(A, B, EBFLineType::Solid, 3.0f, {}), (std::vector<FVector>{A, B}));
	EXPECT_TRUE(BFLineDrawing::BuildDashedSegments(A, B, EBFLineType::Dashed, 3.0f, {}).empty())
		<< "both ends in one direction from the eye";
}

// A step that is zero, negative, NaN or infinite can't divide the angle into chunks, so the line
// falls back to one whole dash instead of vanishing. The value 200, which is cast into the enum,
// takes the same way out as a type without a pattern.
TEST(DashLayout, TypesWithoutPatternAndBadAngleStepsDrawSolid)
{
	const FVector A(0.0, 1000.0, 0.0);
	const FVector B(1000.0, 1000.0, 0.0);
	const std::vector<FVector> Whole{A, B};
	EXPECT_EQ(BFLineDrawing::BuildDashedSegments(A, B, EBFLineType::KorvexalOverheadBeam, 3.0f, {}), Whole);
	EXPECT_EQ(BFLineDrawing::BuildDashedSegments(A, B, static_cast<EBFLineType>(200), 3.0f, {}), Whole);
	for (const float Step : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
	{
		EXPECT_EQ(BFLineDrawing::BuildDashedSegments(A, B, EBFLineType::Dashed, Step, {}), Whole) << Step;
	}
}

TEST(DashLayout, DashesRunFromTheFirstEndAndKeepTheirAngle)
{
	// The line seen from the origin sweeps 45 degrees: about 15 chunks of 3 degrees, one dash each.
	const FVector A(0.0, 1000.0, 0.0);
	const FVector B(1000.0, 1000.0, 0.0);
	const std::vector<FVector> Points = BFLineDrawing::BuildDashedSegments(A, B, EBFLineType::Dashed, 3.0f, {});
	// 45 degrees by 3 gives 15 dashes or 30 points; the range leaves room for one dash more or
	// less.
	ASSERT_GE(Points.size(), 28u);
	ASSERT_LE(Points.size(), 32u);
	// Points come in pairs, the start and the end of a dash, so an odd count would mean half a
	// dash.
	ASSERT_EQ(Points.size() % 2, 0u);
	EXPECT_EQ(Points.front(), A);
	for (size_t Index = 1; Index < Points.size(); ++Index)
	{
		// X never falling means that the dashes neither overlap nor run backwards; the upper bound
		// keeps the last one from passing the end of the line.
		EXPECT_GE(Points[Index].X, Points[Index - 1].X) << Index;
		EXPECT_LE(Points[Index].X, B.X + 1e-6);
	}
	// Each dash with its gap subtends one step: two thirds of it are dash.
	const auto AngleAtEye = [](const FVector& P, const FVector& Q) { return std::acos(FVector::DotProduct(P.GetSafeNormal(), Q.GetSafeNormal())) * 57.29577951308232; };
	// 0.5 of a 0.75 period times 3 degrees is 2 degrees.
	EXPECT_NEAR(AngleAtEye(Points[0], Points[1]), 2.0, 0.05);
	// The sixth dash is longer in space than the first, about 38 units against 35, because it is
	// seen at a slant. Only its angle is the same.
	EXPECT_NEAR(AngleAtEye(Points[10], Points[11]), 2.0, 0.05);
}

TEST(DashLayout, ATinyAngleStepStillEnds)
{
	// 45 degrees by a millionth of a degree would be 45 million chunks. The layout stops at
	// MaxDashChunks, with two points for each.
	const std::vector<FVector> Points =
		BFLineDrawing::BuildDashedSegments(FVector(0.0, 1000.0, 0.0), FVector(1000.0, 1000.0, 0.0), EBFLineType::Dashed, 1e-6f, {});
	EXPECT_LE(Points.size(), static_cast<size_t>(BFLineDrawing::MaxDashChunks) * 2);
}

namespace
{
	// The test framework builds a new fixture for each test, so each starts with an empty batch.
	class LineShapes : public ::testing::Test
	{
	protected:
		UBFLineBatchComponent* Batch = NewObject<UBFLineBatchComponent>();
		FBFLineActorSettings Settings;
	};
} // namespace

TEST_F(LineShapes, ScreenDashesAreTheSameWhicheverEndComesFirst)
{
	const FVector2D P(100.0, 50.0);
	const FVector2D Q(900.0, 400.0);
	Batch->DrawDashedScreenLine(EBFLineType::Dashed, 3.0f, 2.0f, FLinearColor::White, 0, P, Q, nullptr);
	// Taking the lines also empties the batch, so the second drawing is counted by itself.
	const std::vector<FBFBatchedLine> Forward = Batch->TakeScreenLines();
	Batch->DrawDashedScreenLine(EBFLineType::Dashed, 3.0f, 2.0f, FLinearColor::White, 0, Q, P, nullptr);
	const std::vector<FBFBatchedLine> Backward = Batch->TakeScreenLines();
	ASSERT_GT(Forward.size(), 2u);
	ASSERT_EQ(Forward.size(), Backward.size());
	for (size_t Index = 0; Index < Forward.size(); ++Index)
	{
		EXPECT_EQ(Forward[Index].StartX, Backward[Index].StartX) << Index;
		EXPECT_EQ(Forward[Index].EndY, Backward[Index].EndY) << Index;
	}
	// Swapping the ends changes nothing because the layout picks its own starting end. Here that
	// is P in both calls.
	EXPECT_NEAR(Forward.front().StartX, P.X, 1e-3) << "from the end nearer the top left";
	// The ends are only 0.00005 apart, too short to have a direction to lay dashes along, so
	// nothing is queued.
	Batch->DrawDashedScreenLine(EBFLineType::Dashed, 3.0f, 2.0f, FLinearColor::White, 0, P, P + FVector2D(0.00005, 0.0), nullptr);
	EXPECT_TRUE(Batch->TakeScreenLines().empty());
}

// The count is the angle over 60 times the pieces per 60 degrees, rounded down: 90 degrees at 4
// gives 6, and 180 at 16 gives 48. The arc to -Y also has 6 and not 18, so the shorter way round
// is taken. An angle of 0.2 radians, about 11.5 degrees, comes to 0.76 of a piece and draws
// nothing.
TEST_F(LineShapes, ArcsHaveTheirPieceCount)
{
	const struct
	{
		FVector To;
		int32 PiecesPer60;
		size_t Pieces;
	} Cases[] = {{FVector(0.0, 1.0, 0.0), 4, 6}, {FVector(0.0, -1.0, 0.0), 4, 6}, {FVector(-1.0, 0.0, 0.0), 16, 48},
		{FVector(std::cos(0.2), std::sin(0.2), 0.0), 4, 0}, {FVector(1.0, 0.0, 0.0), 16, 0}};
	for (const auto& Case : Cases)
	{
		Batch->DrawArc(FVector(0.0, 0.0, 0.0), FVector(1.0, 0.0, 0.0), Case.To, 500.0f, Case.PiecesPer60, Settings, 1.0f, 0);
		EXPECT_EQ(Batch->TakeLines().size(), Case.Pieces) << Case.To.X << ", " << Case.To.Y;
	}
	Batch->DrawArc(FVector(0.0, 0.0, 0.0), FVector(1.0, 0.0, 0.0), FVector(0.0, 1.0, 0.0), 500.0f, 4, Settings, 1.0f, 0);
	const std::vector<FBFBatchedLine> Quarter = Batch->TakeLines();
	// The last piece has to end on the target direction at the full radius, with no gap left by
	// the division into pieces.
	EXPECT_NEAR(Quarter.back().EndX, 0.0, 1e-3);
	EXPECT_NEAR(Quarter.back().EndY, 500.0, 1e-3);
}

TEST_F(LineShapes, AnArrowHasTwoWingsAndATickASlashAndAnExtension)
{
	// A wing is 3 long and stands at 45 degrees, so it moves about 2.12 along each axis. The
	// arrow's first wing runs from (7.88, 17.88) to the tip, the second from the tip to (7.88,
	// 22.12).
	const double Wing = 3.0 * std::sqrt(0.5);
	Batch->DrawEndPoint(FVector(10.0, 20.0, 5.0), FVector2D(1.0, 0.0), EBFEndPointType::Arrow, Settings, 1.0f, 0);
	const std::vector<FBFBatchedLine> Arrow = Batch->TakeLines();
	ASSERT_EQ(Arrow.size(), 2u);
	EXPECT_NEAR(Arrow[0].StartX, 10.0 - Wing, 1e-4);
	EXPECT_NEAR(Arrow[0].StartY, 20.0 - Wing, 1e-4);
	EXPECT_NEAR(Arrow[0].EndX, 10.0, 1e-4);
	EXPECT_NEAR(Arrow[1].EndX, 10.0 - Wing, 1e-4);
	EXPECT_NEAR(Arrow[1].EndY, 20.0 + Wing, 1e-4);
	// The same thickness argument of 1.0 is stored as 2000 for a wing and as 1000 for the tick's
	// extension below.
	EXPECT_EQ(Arrow[0].Thickness, 2000);
	EXPECT_FLOAT_EQ(Arrow[0].StartZ.GetFloat(), 5.0f);

	Batch->DrawEndPoint(FVector(10.0, 20.0, 5.0), FVector2D(1.0, 0.0), EBFEndPointType::Tick, Settings, 1.0f, 0);
	const std::vector<FBFBatchedLine> Tick = Batch->TakeLines();
	ASSERT_EQ(Tick.size(), 2u);
	// The slash goes through the end point, from (7.88, 17.88) to (12.12, 22.12), where a wing
	// would stop at it.
	EXPECT_NEAR(Tick[0].StartX, 10.0 - Wing, 1e-4);
	EXPECT_NEAR(Tick[0].EndX, 10.0 + Wing, 1e-4);
	EXPECT_NEAR(Tick[0].EndY, 20.0 + Wing, 1e-4);
	EXPECT_NEAR(Tick[1].EndX, 7.0, 1e-4) << "the extension beyond the end";
	EXPECT_EQ(Tick[1].Thickness, 1000);
}

// The edge's ends come back with the smaller coordinate first. The direction needn't be a unit
// vector, as (5, 0) shows, and a zero direction faces no edge and gives two zero points.
TEST(BoxEdges, TheEdgeFacingTheDirection)
{
	const FBox2D Box(FVector2D(10.0, 20.0), FVector2D(30.0, 50.0));
	const struct
	{
		FVector2D Direction;
		FVector2D Start;
		FVector2D End;
	} Cases[] = {{FVector2D(0.0, -1.0), FVector2D(10.0, 20.0), FVector2D(30.0, 20.0)}, {FVector2D(5.0, 0.0), FVector2D(30.0, 20.0), FVector2D(30.0, 50.0)},
		{FVector2D(0.0, 0.0), FVector2D(0.0, 0.0), FVector2D(0.0, 0.0)}};
	for (const auto& Case : Cases)
	{
		FVector2D Direction = Case.Direction;
		const auto [Start, End] = BFUtils2D::FindBoxEdgeFacingDirection(Box, Direction);
		EXPECT_EQ(Start, Case.Start) << Case.Direction.X << ", " << Case.Direction.Y;
		EXPECT_EQ(End, Case.End) << Case.Direction.X << ", " << Case.Direction.Y;
	}
}

// Halves round up, so 150 by 100 becomes 200 while 149 becomes 100. A distance under half a step
// collapses onto the origin, and a step of zero leaves the distance as it is.
TEST(SnapStep, DistancesRoundToTheStep)
{
	const FVector2D Origin(0.0, 0.0);
	const struct
	{
		double Distance;
		float Step;
		double Snapped;
	} Cases[] = {{149.0, 100.0f, 100.0}, {150.0, 100.0f, 200.0}, {49.0, 100.0f, 0.0}, {149.0, 0.0f, 149.0}};
	for (const auto& Case : Cases)
	{
		const FVector2D Snapped = BFUtils2D::SnapDistanceAlongDirection(Origin, FVector2D(0.0, Case.Distance), Case.Step);
		EXPECT_NEAR(Snapped.Y, Case.Snapped, 1e-9) << Case.Distance << " by " << Case.Step;
		EXPECT_EQ(Snapped.X, 0.0);
	}
}
