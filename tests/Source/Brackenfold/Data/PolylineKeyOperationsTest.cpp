/*
 * Checks how a polyline moves, turns and scales the nodes named by selection keys, and how it
 * answers when there is nothing to do or its role refuses. MakeLine builds four nodes ten units
 * apart on Y = 0, so Xs can state a result as four numbers. Where reports matter, the recorder is
 * attached after creation and sees the operation alone. The returned bool and the positions are
 * both checked, because a refused operation must leave the nodes where they were.
 */
#include "ChangeReportRecorder.h"

#include "Source/Brackenfold/Data/PolylineRoles/BFDeckBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "tests/Support/ModelTestFixture.h"

#include <vector>

namespace
{
class PolylineKeyOperations : public FBFModelTestFixture
{
protected:
	UBFPolyLineData* MakeLine(UClass* RoleClass = UBFGuidePolylineRole::StaticClass())
	{
		return UBFPolyLineData::CreatePolyLine(Project(), RoleClass, false, {FVector2D(0, 0), FVector2D(10, 0), FVector2D(20, 0), FVector2D(30, 0)});
	}

	static std::vector<double> Xs(const UBFPolyLineData* Polyline)
	{
		std::vector<double> Result;
		for (const UBFNodeData* Node : Polyline->GetNodes())
		{
			Result.push_back(Node->GetNodeCoords().X);
		}
		return Result;
	}
};

TEST_F(PolylineKeyOperations, ANodeNamedTwiceMovesOnce)
{
	UBFPolyLineData* Polyline = MakeLine();
	FBFChangeReportRecorder Recorder(Broker());
	// The segment key names nodes 2 and 3, and the node key names node 3 again. One move per
	// distinct node gives 25 and 35 with two reports; a second move would put node 3 at 40. The Z
	// offset of 99 has no place in the 2D coordinates.
	EXPECT_TRUE(Polyline->OffsetObjectPosition({Polyline->GetSegmentKey(2, 3), Polyline->GetNodeKey(3)}, FVector(5, 0, 99)));
	EXPECT_EQ(Xs(Polyline), (std::vector<double>{0, 10, 25, 35}));
	EXPECT_EQ(Recorder.Flags(), (std::vector<uint16>{32, 32}));
}

TEST_F(PolylineKeyOperations, KeysWithoutNodesOrARefusingRoleChangeNothing)
{
	UBFPolyLineData* Line = MakeLine();
	// With a main object but no sub-objects the key names no node, so nothing moves and the call
	// returns false.
	FBFSelectionKey Whole;
	Whole.MainObject = Line;
	EXPECT_FALSE(Line->OffsetObjectPosition({Whole}, FVector(5, 0, 0)));

	UBFPolyLineData* Deck = MakeLine(UBFDeckBoundaryPolylineRole::StaticClass());
	// The key is a valid one, so the three refusals below come from the deck boundary role and not
	// from a lack of nodes.
	const std::vector<FBFSelectionKey> Keys{Deck->GetNodeKey(1)};
	EXPECT_FALSE(Deck->OffsetObjectPosition(Keys, FVector(5, 0, 0)));
	EXPECT_FALSE(Deck->RotateObject(Keys, FVector::ZeroVector, 90.0f));
	EXPECT_FALSE(Deck->ScaleObject(Keys, FVector::ZeroVector, 2.0f, std::nullopt));
	EXPECT_EQ(Xs(Deck), (std::vector<double>{0, 10, 20, 30}));
}

TEST_F(PolylineKeyOperations, TheWholePolylineMovesByItsSegmentsOrItsOneNode)
{
	UBFPolyLineData* Line = MakeLine();
	// Neighbouring segments share a node, which must still move once: 10 becomes 11, not 12.
	EXPECT_TRUE(Line->OffsetObjectPosition(FVector(1, 2, 3)));
	EXPECT_EQ(Xs(Line), (std::vector<double>{1, 11, 21, 31}));
	EXPECT_EQ(Line->GetNodes()[0]->GetNodeCoords().Y, 2.0);

	// A single open node makes no segment, so the move falls back on the node itself.
	UBFPolyLineData* Point = UBFPolyLineData::CreatePolyLine(Project(), UBFGuidePolylineRole::StaticClass(), false, {FVector2D(4, 4)});
	EXPECT_TRUE(Point->OffsetObjectPosition(FVector(1, 0, 0)));
	EXPECT_EQ(Point->GetNodes()[0]->GetNodeCoords(), FVector2D(5, 4));
	EXPECT_FALSE(UBFPolyLineData::CreatePolyLine(Project(), UBFGuidePolylineRole::StaticClass(), false, {})->OffsetObjectPosition(FVector(1, 0, 0)));
}

TEST_F(PolylineKeyOperations, ABayHeadingTurnsOncePerKeyNamingTheBay)
{
	struct FCase
	{
		int32 Keys;
		FVector2D Heading;
		std::vector<uint16> AssetReports;
	};
	// A quarter turn takes (x, y) to (-y, x). Ending at (-1, 0) after one key means the heading
	// began at (0, 1), and the second key takes it on to (0, -1). The bay still reports 256 once
	// in both cases.
	for (const FCase& Case : {FCase{1, FVector2D(-1, 0), {256}}, FCase{2, FVector2D(0, -1), {256}}})
	{
		SCOPED_TRACE(Case.Keys);
		UBFPolyLineData* Bay = MakeLine(UBFStructuralBayPolylineRole::StaticClass());
		std::vector<FBFSelectionKey> Keys(static_cast<size_t>(Case.Keys), Bay->GetNodeKey(1));
		FBFChangeReportRecorder Recorder(Broker());
		EXPECT_TRUE(Bay->RotateObject(Keys, FVector(10, 0, 0), 90.0f));
		const FVector2D Heading = Cast<UBFStructuralBayPolylineRole>(Bay->GetRoleComponent())->BayHeading;
		EXPECT_NEAR(Heading.X, Case.Heading.X, 1e-12);
		EXPECT_NEAR(Heading.Y, Case.Heading.Y, 1e-12);
		EXPECT_EQ(Recorder.FlagsOf(Bay), Case.AssetReports);
		EXPECT_EQ(Bay->GetNodes()[1]->GetNodeCoords(), FVector2D(10, 0)) << "the node sits on the pivot";
	}
}

TEST_F(PolylineKeyOperations, RotationAndScalingMoveTheNamedNodes)
{
	UBFPolyLineData* Line = MakeLine();
	EXPECT_TRUE(Line->RotateObject({Line->GetNodeKey(1)}, FVector(0, 0, 0), 90.0f));
	const FVector2D Turned = Line->GetNodes()[1]->GetNodeCoords();
	EXPECT_NEAR(Turned.X, 0.0, 1e-5);
	EXPECT_NEAR(Turned.Y, 10.0, 1e-5);

	// The node lies 10 from the pivot at x = 10, and a factor of 2 puts it 20 away, at x = 30.
	EXPECT_TRUE(Line->ScaleObject({Line->GetNodeKey(2)}, FVector(10, 0, 0), 2.0f, std::nullopt));
	EXPECT_EQ(Line->GetNodes()[2]->GetNodeCoords(), FVector2D(30, 0));
	EXPECT_TRUE(Line->ScaleObject({Line->GetNodeKey(3)}, FVector(0, 0, 0), 2.0f, FVector2D(0, 1)));
	EXPECT_EQ(Line->GetNodes()[3]->GetNodeCoords(), FVector2D(30, 0)) << "along Y only, and the node lies on Y = 0";
}

TEST_F(PolylineKeyOperations, ADirectionOfNoLengthScalesNothing)
{
	UBFPolyLineData* Line = MakeLine();
	// The direction is about 7e-5 long, too short to give an axis. Scaling along the normalised
	// diagonal would take (20, 0) to (40, 20), and scaling without an axis would take it to (60,
	// 0), so the unchanged node rules out both.
	Line->ScaleObject({Line->GetNodeKey(2)}, FVector(0, 0, 0), 3.0f, FVector2D(5e-5, 5e-5));
	EXPECT_EQ(Line->GetNodes()[2]->GetNodeCoords(), FVector2D(20, 0));
}
}
