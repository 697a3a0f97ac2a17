// The quadtree's placement of items and the ordering of points around a centre.
#include "Source/Brackenfold/Utils/Spatial/BFQuadtreeNode.h"
#include "Source/Brackenfold/Utils/Spatial/BFUtils2DSpatial.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace
{
	// With the default Half of 1, BoxAround(100, 100) runs from 99 to 101 on both axes.
	FBox2D BoxAround(double X, double Y, double Half = 1.0) { return FBox2D(FVector2D(X - Half, Y - Half), FVector2D(X + Half, Y + Half)); }

	TEST(Quadtree, AnItemOnACentreLineStaysInTheNode)
	{
		FBFQuadtreeNode<int32, 4> Tree(FBox2D(FVector2D(0, 0), FVector2D(1000, 1000)), 100.0f);
		for (int32 Index = 0; Index < 4; ++Index)
		{
			Tree.Insert(Index, BoxAround(100 + Index * 10, 100));
		}
		// This is the fifth item in a node with room for four, and at 1000 units the node is well
		// above the minimum size of 100, so the insert subdivides it. The first four go to the
		// south-west child and this one to the north-east, which leaves the root without items of
		// its own.
		Tree.Insert(4, BoxAround(800, 800));
		ASSERT_TRUE(Tree.IsSubdivided());
		// The box has no width and lies on x = 500, the border of the west and east children. It
		// meets both, so neither can own it and the root keeps it as its single item.
		Tree.Insert(5, FBox2D(FVector2D(500, 700), FVector2D(500, 710)));
		ASSERT_EQ(Tree.GetItems().size(), 1u);
		EXPECT_EQ(Tree.GetItems()[0].Payload, 5);
		// The band from 499 to 501 takes in the centre line. Items 0 to 3 end at x = 131 and item
		// 4 begins at x = 799, so item 5 alone is met.
		EXPECT_EQ(Tree.QueryBox(FBox2D(FVector2D(499, 0), FVector2D(501, 1000))), std::vector<int32>{5});
	}

	TEST(Quadtree, ANodeWithinTheMinimumSizeNeverSubdivides)
	{
		// At 60 units a side the root is already below the minimum size of 100, so it stays a leaf
		// with 20 items, five times its room.
		FBFQuadtreeNode<int32, 4> Tree(FBox2D(FVector2D(0, 0), FVector2D(60, 60)), 100.0f);
		for (int32 Index = 0; Index < 20; ++Index)
		{
			Tree.Insert(Index, BoxAround(5 + Index * 2, 5));
		}
		EXPECT_FALSE(Tree.IsSubdivided());
		EXPECT_EQ(Tree.GetItems().size(), 20u);
	}

	// Room is both the node's inline capacity and the payload of the item that goes past it, so
	// one body checks the threshold for several capacities. The largest, 8, puts its last small
	// box at 169 to 171, still well inside the south-west quarter.
	template <int32 Room> void ExpectSubdivisionAtTheItemAfterRoom()
	{
		FBFQuadtreeNode<int32, Room> Tree(FBox2D(FVector2D(0, 0), FVector2D(1000, 1000)), 100.0f);
		for (int32 Index = 0; Index < Room; ++Index)
		{
			Tree.Insert(Index, BoxAround(100 + Index * 10, 100));
		}
		EXPECT_FALSE(Tree.IsSubdivided()) << Room;
		// A straddling item stays; the ones that fit one child move down.
		Tree.Insert(Room, FBox2D(FVector2D(400, 400), FVector2D(600, 600)));
		ASSERT_TRUE(Tree.IsSubdivided()) << Room;
		ASSERT_EQ(Tree.GetItems().size(), 1u);
		// The box from 400 to 600 spans the centre 500 on both axes and meets all four children,
		// so it is the one item left in the root.
		EXPECT_EQ(Tree.GetItems()[0].Payload, Room);
		using FTree = FBFQuadtreeNode<int32, Room>;
		// The earlier items were filed in the root while it was a leaf. Finding all of them here
		// shows that subdividing moved them down.
		EXPECT_EQ(Tree.GetChild(FTree::SouthWest)->GetItems().size(), static_cast<size_t>(Room));
	}

	TEST(Quadtree, TheItemAfterTheInlineRoomSubdivides)
	{
		ExpectSubdivisionAtTheItemAfterRoom<4>();
		ExpectSubdivisionAtTheItemAfterRoom<8>();
	}

	// A box that meets no child, inserted into a full subdivided node, stays in that node and
	// leaves the items already in the children where they are.
	TEST(Quadtree, ABoxThatMeetsNoChildKeepsTheChildrensItems)
	{
		const double NaN = std::numeric_limits<double>::quiet_NaN();
		// A comparison with NaN is false, so the first two boxes overlap nothing. The third is
		// reversed: its Min of 700 lies past the west half's end at 500, and its Max of 300 before
		// the east half's start.
		const std::vector<FBox2D> Boxes = {FBox2D(FVector2D(NaN, NaN), FVector2D(NaN, NaN)),
			FBox2D(FVector2D(NaN, 100), FVector2D(NaN, 110)), FBox2D(FVector2D(700, 700), FVector2D(300, 300))};
		for (const FBox2D& Odd : Boxes)
		{
			FBFQuadtreeNode<int32, 4> Tree(FBox2D(FVector2D(0, 0), FVector2D(1000, 1000)), 100.0f);
			for (int32 Index = 0; Index < 4; ++Index)
			{
				// These four boxes run from x = 490 to 510 across the centre line. They fill the
				// root's room and must stay there after it subdivides, so the root is both full
				// and subdivided when the odd box arrives.
				Tree.Insert(Index, FBox2D(FVector2D(490, 100 + Index * 10), FVector2D(510, 105 + Index * 10)));
			}
			Tree.Insert(4, BoxAround(100, 100));
			Tree.Insert(5, BoxAround(800, 800));
			ASSERT_TRUE(Tree.IsSubdivided());
			ASSERT_EQ(Tree.GetItems().size(), 4u);
			Tree.Insert(6, Odd);
			ASSERT_EQ(Tree.GetItems().size(), 5u) << Odd.Min.X;
			// The odd box is appended after the four straddling items. The two queries below then
			// show that each child still answers with its item exactly once.
			EXPECT_EQ(Tree.GetItems().back().Payload, 6);
			EXPECT_EQ(Tree.QueryBox(BoxAround(100, 100)), std::vector<int32>{4});
			EXPECT_EQ(Tree.QueryBox(BoxAround(800, 800)), std::vector<int32>{5});
		}
	}

	TEST(Quadtree, OverlappingChildrenComeSouthWestFirst)
	{
		FBFQuadtreeNode<int32, 4> Tree(FBox2D(FVector2D(0, 0), FVector2D(100, 100)), 10.0f);
		// The tree has no items, so the children are made by hand; GetOverlappingChildren needs
		// them to exist.
		Tree.Subdivide();
		std::array<FBFQuadtreeNode<int32, 4>*, 4> Children{};
		ASSERT_EQ(Tree.GetOverlappingChildren(FBox2D(FVector2D(10, 10), FVector2D(90, 90)), Children), 4);
		EXPECT_EQ(Children[0], Tree.GetChild(FBFQuadtreeNode<int32, 4>::SouthWest));
		EXPECT_EQ(Children[1], Tree.GetChild(FBFQuadtreeNode<int32, 4>::SouthEast));
		EXPECT_EQ(Children[2], Tree.GetChild(FBFQuadtreeNode<int32, 4>::NorthWest));
		EXPECT_EQ(Children[3], Tree.GetChild(FBFQuadtreeNode<int32, 4>::NorthEast));
		// The box starts at x = 50, on the centre line, and lies wholly above y = 50, so it counts
		// for the north-west and the north-east child.
		EXPECT_EQ(Tree.GetOverlappingChildren(FBox2D(FVector2D(50, 60), FVector2D(60, 70)), Children), 2)
			<< "touching the centre line counts on both sides";
	}

	TEST(SortPointsAroundCenter, Cases)
	{
		EXPECT_TRUE(BFUtils2D::SortPointsAroundCenter({{0, 0}, {10, 10}}, FVector2D(50, 50)).empty()) << "centre outside the grown box";
		EXPECT_TRUE(BFUtils2D::SortPointsAroundCenter({{0, 0}, {10, 10}}, FVector2D(11, 5)).empty())
			<< "on the grown box counts as outside";
		const auto Near = BFUtils2D::SortPointsAroundCenter({{10, 0}, {11.5, 1.5}, {-10, 0}}, FVector2D(0, 0));
		ASSERT_EQ(Near.size(), 2u) << "points 1.5 apart: the first is kept";
		// Seen from the centre, (-10, 0) has the angle 180 degrees and (10, 0) the angle 0, so the
		// point that was kept comes second.
		EXPECT_EQ(Near[1], FVector2D(10, 0));
		const auto Sorted = BFUtils2D::SortPointsAroundCenter({{0, -10}, {0, 10}, {-10, 0}, {0, 0}}, FVector2D(0, 0));
		ASSERT_EQ(Sorted.size(), 4u);
		// The angles run from 0 up to 360: (0, -10) counts as 270, not as -90, and so comes before
		// 180, 90 and 0.
		EXPECT_EQ(Sorted[0], FVector2D(0, -10)) << "clockwise, the largest angle first";
		EXPECT_EQ(Sorted[1], FVector2D(-10, 0));
		EXPECT_EQ(Sorted[2], FVector2D(0, 10));
		EXPECT_EQ(Sorted[3], FVector2D(0, 0)) << "a point at the centre has the angle 0";
	}

} // namespace
