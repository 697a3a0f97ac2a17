// The edge extrusion: where a chain of selected segments meets the rest of the outline a node goes
// at the chain's end, so that the chain can move away and stay joined.
#include "Source/Brackenfold/Tools/Utils/BFPolylineUtils.h"
#include "tests/Source/Brackenfold/Tools/ToolSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Checks that ExtrudeEdges doubles the node at each end of a selected chain that meets an
// unselected segment, and that the chain can then be moved while the rest keeps its place. The
// first test runs a table of closed and open outlines and compares the points in order. The others
// follow the insertion with an offset, and try the inputs for which nothing may be inserted.
class ExtrudeEdges : public FToolSceneFixture
{
protected:
	static std::vector<FVector2D> PointsOf(const UBFPolyLineData* Polyline)
	{
		std::vector<FVector2D> Points;
		for (const UBFNodeData* Node : Polyline->GetNodes())
		{
			Points.push_back(Node->GetNodeCoords());
		}
		return Points;
	}
};

// The closing edge is not stored as a repeated point: with the closed flag, segment 3 runs from
// the last node back to the first.
const std::vector<FVector2D> Square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
const std::vector<FVector2D> OpenRun{{0, 0}, {1000, 0}, {2000, 0}, {3000, 0}};

TEST_F(ExtrudeEdges, ANodeGoesAtEachChainEndThatMeetsAnUnselectedSegment)
{
	struct FCase
	{
		std::string Name;
		std::vector<FVector2D> Points;
		bool bClosed = true;
		// The selected segments by their first node; a negative one runs from its second node.
		std::vector<int32> Segments;
		std::vector<FVector2D> Expected;
	};
	// Just the ends of a chain are doubled, not the nodes inside it. Edges 1 and 2 form one chain
	// from (1000, 0) to (0, 1000): these two are doubled, (1000, 1000) stays single, and 4 nodes
	// become 6. Edges 0 and 2 are two chains with four ends, which gives 8.
	const FCase Cases[] = {
		{"the east edge of a square", Square, true, {1}, {{0, 0}, {1000, 0}, {1000, 0}, {1000, 1000}, {1000, 1000}, {0, 1000}}},
		{"the east edge keyed the other way", Square, true, {-1}, {{0, 0}, {1000, 0}, {1000, 0}, {1000, 1000}, {1000, 1000}, {0, 1000}}},
		{"two edges in a chain", Square, true, {1, 2}, {{0, 0}, {1000, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 1000}}},
		{"the closing edge", Square, true, {3}, {{0, 0}, {0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 1000}}},
		{"two chains one edge apart", Square, true, {0, 2},
			{{0, 0}, {1000, 0}, {1000, 0}, {1000, 1000}, {1000, 1000}, {0, 1000}, {0, 1000}, {0, 0}}},
		{"every edge: nothing meets the chain", Square, true, {0, 1, 2, 3}, Square},
		{"the middle of an open run", OpenRun, false, {1}, {{0, 0}, {1000, 0}, {1000, 0}, {2000, 0}, {2000, 0}, {3000, 0}}},
		{"the first segment of an open run", OpenRun, false, {0}, {{0, 0}, {1000, 0}, {1000, 0}, {2000, 0}, {3000, 0}}},
	};
	for (const FCase& Case : Cases)
	{
		UBFPolyLineData* Polyline = Line(Case.Points, UBFSpatialPolylineRole::StaticClass(), Case.bClosed);
		std::vector<FBFSelectionKey> Keys;
		for (const int32 Segment : Case.Segments)
		{
			// The sign gives the direction and the magnitude the segment, so segment 0 cannot be
			// listed as reversed.
			FBFSelectionKey Key = SegmentKey(Polyline, Segment < 0 ? -Segment : Segment);
			if (Segment < 0)
			{
				std::swap(Key.SubObject1, Key.SubObject2);
				std::swap(Key.SubObjIndex1, Key.SubObjIndex2);
			}
			Keys.push_back(Key);
		}
		const std::vector<UBFNodeData*> Before(Polyline->GetNodes().begin(), Polyline->GetNodes().end());
		// The result has to be true exactly when nodes were added; with every edge selected the
		// count stays 4 and false is expected.
		EXPECT_EQ(FBFPolylineUtils::ExtrudeEdges(Polyline, Keys), Case.Expected.size() != Case.Points.size()) << Case.Name;
		EXPECT_EQ(PointsOf(Polyline), Case.Expected) << Case.Name;
		// A doubled node has the same coordinates as the old one, so the points cannot show a
		// replaced node; the objects are looked up instead.
		for (UBFNodeData* Node : Before)
		{
			EXPECT_NE(std::find(Polyline->GetNodes().begin(), Polyline->GetNodes().end(), Node), Polyline->GetNodes().end())
				<< Case.Name << ": the old nodes stay";
		}
	}
}

TEST_F(ExtrudeEdges, TheExtrudedEastEdgeMovesAwayAndStaysJoined)
{
	UBFPolyLineData* Polyline = Line(Square, UBFSpatialPolylineRole::StaticClass(), /*bClosed=*/true);
	const std::vector<FBFSelectionKey> Keys{SegmentKey(Polyline, 1)};
	ASSERT_TRUE(FBFPolylineUtils::ExtrudeEdges(Polyline, Keys));
	// The keys date from before the insertion, when the edge joined nodes 1 and 2. They still have
	// to move the right edge, now at places 2 and 3: X goes from 1000 to 1500, and the nodes at
	// 1000 on either side stay as the joints.
	ASSERT_TRUE(Polyline->OffsetObjectPosition(Keys, FVector(500, 0, 0)));
	EXPECT_EQ(PointsOf(Polyline), (std::vector<FVector2D>{{0, 0}, {1000, 0}, {1500, 0}, {1500, 1000}, {1000, 1000}, {0, 1000}}));
}

TEST_F(ExtrudeEdges, NothingIsInsertedWithoutARoleThatAllowsItOrWithoutOwnKeys)
{
	UBFPolyLineData* NoRole = Line(Square, nullptr, /*bClosed=*/true);
	EXPECT_FALSE(FBFPolylineUtils::ExtrudeEdges(NoRole, {SegmentKey(NoRole, 1)}));
	EXPECT_EQ(NoRole->NumNodes(), 4);
	UBFPolyLineData* Other = Line(Square, UBFSpatialPolylineRole::StaticClass(), /*bClosed=*/true);
	UBFPolyLineData* Polyline = Line(Square, UBFSpatialPolylineRole::StaticClass(), /*bClosed=*/true);
	// Both squares have the same points, so nothing but the key's object tells that it belongs to
	// another polyline.
	EXPECT_FALSE(FBFPolylineUtils::ExtrudeEdges(Polyline, {SegmentKey(Other, 1)}));
	EXPECT_EQ(Polyline->NumNodes(), 4);
	EXPECT_FALSE(FBFPolylineUtils::ExtrudeEdges(nullptr, {}));
}
}
