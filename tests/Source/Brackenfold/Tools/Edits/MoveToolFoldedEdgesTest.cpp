// The move tool's clean-up after an extrusion, over the selected segments of several polylines.
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Tools/BFMoveTool.h"
#include "tests/Source/Brackenfold/Tools/ToolSceneFixture.h"

#include <vector>

namespace
{
	// Runs the move tool's clean-up on a selection that spans two polylines and compares the nodes
	// left on each. Nodes lying on a straight run beside a selected segment go, while an
	// unselected polyline keeps its own.
	class MoveToolFoldedEdges : public FToolSceneFixture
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

	TEST_F(MoveToolFoldedEdges, EachSelectedPolylineIsCleanedWithItsOwnKeys)
	{
		// The selected segment is the upright one at X 2000; the node at (1000, 0) lies on the
		// straight run leading to it.
		UBFPolyLineData* First = Line({{0, 0}, {1000, 0}, {2000, 0}, {2000, 800}});
		UBFPolyLineData* Second = Line({{0, 800}, {0, 0}, {500, 0}, {1000, 0}});
		UBFPolyLineData* Untouched = Line({{0, 0}, {1000, 0}, {2000, 0}, {2000, 800}});
		UBFMoveTool* Tool = Start<UBFMoveTool>();
		ASSERT_NE(Tool, nullptr);
		EXPECT_FALSE(Tool->CleanUpFoldedEdges()) << "nothing selected";

		FBFSelectionKey Whole;
		Whole.MainObject = Level;
		// A whole level and a single node are selected as well, and must not disturb the clean-up
		// of the segments.
		Selection()->SetObjectsSelected({First->GetSegmentKey(2, 3), Second->GetSegmentKey(0, 1), Whole, First->GetNodeKey(0)});
		// Drops earlier reports, so that the emptiness check below speaks for the clean-up alone.
		TakeReports();
		{
			// The move tool runs it inside this context when an extrusion ends.
			FBFEventContext Context("Cleaning up folded edges after extrude");
			EXPECT_TRUE(Tool->CleanUpFoldedEdges());
		}
		EXPECT_EQ(PointsOf(First), (std::vector<FVector2D>{{0, 0}, {2000, 0}, {2000, 800}}));
		EXPECT_EQ(PointsOf(Second), (std::vector<FVector2D>{{0, 800}, {0, 0}, {1000, 0}}));
		EXPECT_EQ(Untouched->NumNodes(), 4);
		EXPECT_TRUE(TakeReports().empty());

		FBFEventContext Context("Cleaning up folded edges after extrude");
		EXPECT_FALSE(Tool->CleanUpFoldedEdges()) << "nothing is left to remove";
	}
}
