// The boolean operations of BFUtils2D on small cases with known answers.
#include "BooleanTestSupport.h"

#include "Platform/Core/Misc/ConsoleManager.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanEngine.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFUtils2DBoolean.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using namespace BooleanTest;

// Sorting makes the comparison independent of the order in which an operation returns its
// polygons. The areas are net of holes: a square of 100 with a hole of 20 by 20 counts as 9600.
std::vector<double> SortedAreas(const std::vector<FBFPolygon2D>& Polygons)
{
	std::vector<double> Areas;
	for (const FBFPolygon2D& Polygon : Polygons)
	{
		Areas.push_back(PolygonArea(Polygon));
	}
	std::sort(Areas.begin(), Areas.end());
	return Areas;
}

// Takes Expected by value so that it can be sorted like the actual areas: {12, 12, 4} is compared
// as {4, 12, 12}. An empty list demands that there be no polygon at all, not one of zero area.
void ExpectAreas(const std::vector<FBFPolygon2D>& Polygons, std::vector<double> Expected, const char* Case)
{
	std::sort(Expected.begin(), Expected.end());
	const std::vector<double> Areas = SortedAreas(Polygons);
	// The sizes must match before the loop indexes both lists. A failed ASSERT leaves only this
	// helper, so the calling test goes on.
	ASSERT_EQ(Areas.size(), Expected.size()) << Case;
	for (std::size_t Index = 0; Index < Areas.size(); ++Index)
	{
		EXPECT_NEAR(Areas[Index], Expected[Index], 1e-3) << Case << " polygon " << Index;
	}
}

TEST(BooleanOperationsTest, SquaresSharingASideDoNotIntersect)
{
	const FBFPolygon2D A = Square(0, 0, 10, 1);
	const FBFPolygon2D B = Square(10, 0, 10, 2);
	// The boxes meet at x = 10 and count as overlapping, so the empty intersection is not owed to
	// boxes lying apart.
	EXPECT_TRUE(BFUtils2D::DoBoundsOverlap(A, B));
	EXPECT_TRUE(BFUtils2D::IntersectPolygons(A, B).empty());

	// The shared side collapses into one edge: two faces, each covered by one square.
	const FBFBooleanResult Faces = FBFBooleanEngine::Compute({A, B}, false);
	ASSERT_EQ(Faces.Num(), 2);
	for (const auto& Pair : Faces)
	{
		EXPECT_EQ(Pair.Value.size(), 1u);
		EXPECT_NEAR(PolygonArea(Pair.Key), 100.0, 1e-9);
	}
	ExpectAreas(BFUtils2D::UnionTwoPolygons(A, B), {200}, "union of neighbours");
}

TEST(BooleanOperationsTest, SubtractingAnInnerSquareLeavesAHole)
{
	const FBFPolygon2D A = Square(0, 0, 100, 1);
	const FBFPolygon2D B = Square(40, 40, 20, 2);
	const std::vector<FBFPolygon2D> Result = BFUtils2D::SubtractPolygon(A, B);
	ASSERT_EQ(Result.size(), 1u);
	ASSERT_EQ(Result[0].Holes.size(), 1u);
	EXPECT_NEAR(PolygonArea(Result[0]), 9600.0, 1e-9);
	// An outline and its holes wind in opposite directions: the hole runs counter-clockwise, the
	// outline does not.
	EXPECT_TRUE(Result[0].Holes[0].IsCounterClockwise());
	EXPECT_FALSE(Result[0].IsCounterClockwise());
	EXPECT_EQ(Result[0].Holes[0].Bounds.Min, FVector2D(40, 40));
	EXPECT_EQ(Result[0].Holes[0].Bounds.Max, FVector2D(60, 60));

	ExpectAreas(BFUtils2D::SubtractPolygon(B, A), {}, "inner minus outer");
	ExpectAreas(BFUtils2D::IntersectPolygons(A, B), {400}, "inner and outer");
}

TEST(BooleanOperationsTest, SubtractingAFarPolygonCopiesTheFirst)
{
	const FBFPolygon2D A = Square(0, 0, 10, 1);
	const FBFPolygon2D B = Square(50, 50, 10, 2);
	const std::vector<FBFPolygon2D> Result = BFUtils2D::SubtractPolygon(A, B);
	ASSERT_EQ(Result.size(), 1u);
	// Guid and points are compared exactly, including the start vertex and the direction, because
	// the result has to be the first input unchanged and not a rebuilt outline of equal area.
	EXPECT_EQ(Result[0].Guid, A.Guid);
	EXPECT_EQ(Result[0].Points, A.Points);
	EXPECT_TRUE(BFUtils2D::IntersectPolygons(A, B).empty());
	// No box shortcut for the exclusive or: both come back.
	ExpectAreas(BFUtils2D::XorPolygons(A, B), {100, 100}, "far xor");
}

// The squares share 50 by 50 = 2500, which leaves 10000 - 2500 = 7500 of each and 7500 + 2500 +
// 7500 = 17500 for the union. Each remainder is an L with six vertices.
TEST(BooleanOperationsTest, CornerOverlapGivesTwoLShapesAndThreeOverlayFaces)
{
	const FBFPolygon2D A = Square(0, 0, 100, 1);
	const FBFPolygon2D B = Square(50, 50, 100, 2);
	const std::vector<FBFPolygon2D> Xor = BFUtils2D::XorPolygons(A, B);
	ExpectAreas(Xor, {7500, 7500}, "xor");
	for (const FBFPolygon2D& Shape : Xor)
	{
		EXPECT_EQ(Shape.Points.size(), 6u);
		EXPECT_TRUE(Shape.Holes.empty());
	}
	ExpectAreas(BFUtils2D::OverlayPolygonSet({A, B}), {7500, 7500, 2500}, "overlay");
	ExpectAreas(BFUtils2D::IntersectPolygons(A, B), {2500}, "intersection");
	ExpectAreas(BFUtils2D::SubtractPolygon(A, B), {7500}, "difference");
	ExpectAreas(BFUtils2D::UnionTwoPolygons(A, B), {17500}, "union");
}

// A face is covered by the inputs its interior point lies in; that point keeps more than 1.25
// units from every side, so faces 5 wide are covered and faces 2 wide by nothing.
TEST(BooleanOperationsTest, FacesWideEnoughForAnInteriorPointAreCovered)
{
	const FBFPolygon2D A = Square(0, 0, 10, 1);
	const FBFPolygon2D B = Square(5, 5, 10, 2);
	ExpectAreas(BFUtils2D::XorPolygons(A, B), {75, 75}, "xor of a width of 5");
	ExpectAreas(BFUtils2D::IntersectPolygons(A, B), {25}, "intersection of a width of 5");

	// The shared face is 2 by 2, so its centre is only 1 from the sides. Each L has 16 - 4 = 12
	// units of area, and even the best point in its corner stays about 1.17 from the sides and the
	// inner vertex, below the 1.25 needed.
	const FBFPolygon2D Small = Square(0, 0, 4, 1);
	const FBFPolygon2D Shifted = Square(2, 2, 4, 2);
	const FBFBooleanResult Faces = FBFBooleanEngine::Compute({Small, Shifted}, false);
	ASSERT_EQ(Faces.Num(), 3);
	for (const auto& Pair : Faces)
	{
		EXPECT_TRUE(Pair.Value.empty());
	}
	// The exclusive or selects faces by the inputs covering them, so uncovered faces drop out,
	// while the overlay returns every face.
	EXPECT_TRUE(BFUtils2D::XorPolygons(Small, Shifted).empty());
	ExpectAreas(BFUtils2D::OverlayPolygonSet({Small, Shifted}), {12, 12, 4}, "overlay keeps them");
}

// A hole that comes within a unit of the outline: the face around it is covered by the outline's
// input alone, so the intersection is the hole's input and the difference the rest.
TEST(BooleanOperationsTest, AnInputReachingNearTheOtherOutlineIsCutOutOnce)
{
	const FBFPolygon2D Outer = Square(0, 0, 1000, 2);
	for (const double TipX : {1.0, 5.0})
	{
		const FBFPolygon2D Tip = MakePolygon({{FVector2D(TipX, 500), FVector2D(800, 300), FVector2D(800, 700)}}, 1);
		// The triangle has a base of 400 and a height of 800 - TipX: 159800 for a tip at 1, 159000
		// for a tip at 5. The tip at 1 is nearer to the outer side than the 1.25 clearance, the
		// one at 5 is not.
		const double Area = 200.0 * (800.0 - TipX);
		ExpectAreas(BFUtils2D::IntersectPolygons(Tip, Outer), {Area}, "intersection");
		ExpectAreas(BFUtils2D::SubtractPolygon(Outer, Tip), {1e6 - Area}, "difference");
		ExpectAreas(BFUtils2D::SubtractPolygon(Tip, Outer), {}, "inner minus outer");
	}
}

TEST(BooleanOperationsTest, UnionsIgnoreHolesOrRefuseThem)
{
	const FBFPolygon2D A = Square(0, 0, 10, 1);
	const FBFPolygon2D B = MakePolygon({Rectangle(5, 5, 25, 25), Rectangle(15, 15, 20, 20)}, 2);
	// A single input with a hole is enough for UnionPolygons to return nothing, whereas
	// UnionTwoPolygons works on the outlines alone.
	EXPECT_TRUE(BFUtils2D::UnionPolygons({A, B}).empty());
	const std::vector<FBFPolygon2D> Union = BFUtils2D::UnionTwoPolygons(A, B);
	// 100 + 400 - 25 for the shared corner; the hole of 25 is filled, otherwise this would be 450.
	ExpectAreas(Union, {475}, "union two");
	EXPECT_TRUE(Union[0].Holes.empty());
	EXPECT_EQ(Union[0].Points.size(), 8u);
}

TEST(BooleanOperationsTest, RingUnionKeepsTheOuterRing)
{
	const std::vector<FBFPolygon2D> Bars = {
		MakePolygon({Rectangle(0, 0, 300, 100)}, 1),
		MakePolygon({Rectangle(0, 200, 300, 300)}, 2),
		MakePolygon({Rectangle(0, 0, 100, 300)}, 3),
		MakePolygon({Rectangle(200, 0, 300, 300)}, 4),
	};
	const std::vector<FBFPolygon2D> Union = BFUtils2D::UnionPolygons(Bars);
	ASSERT_EQ(Union.size(), 1u);
	// Bar corners that lie along the frame's sides, such as (100, 0), must not survive as
	// vertices. The area below is the full 300 by 300, with the opening filled.
	EXPECT_EQ(Union[0].Points.size(), 4u);
	EXPECT_NEAR(PolygonArea(Union[0]), 90000.0, 1e-9);
	EXPECT_FALSE(Union[0].IsCounterClockwise());

	// The overlay sees the enclosed opening as a face that no bar covers.
	const FBFBooleanResult Faces = FBFBooleanEngine::Compute(Bars, false);
	int32 NumUncovered = 0;
	for (const auto& Pair : Faces)
	{
		// The opening is 100 wide, so it has room for an interior point: its list is empty because
		// no bar contains that point, not because the face is too narrow.
		if (Pair.Value.empty())
		{
			++NumUncovered;
			EXPECT_NEAR(PolygonArea(Pair.Key), 10000.0, 1e-3);
		}
	}
	EXPECT_EQ(NumUncovered, 1);
}

TEST(BooleanOperationsTest, DebugOperationFollowsTheConsoleVariable)
{
	IConsoleVariable* Operation = IConsoleManager::Get().FindConsoleVariable("bf.DebugDraw.BooleanOperation");
	ASSERT_NE(Operation, nullptr);
	EXPECT_NE(IConsoleManager::Get().FindConsoleVariable("bf.DebugDraw.Boolean"), nullptr);
	const FBFPolygon2D A = Square(0, 0, 100, 1);
	const FBFPolygon2D B = Square(50, 50, 100, 2);
	struct FCase
	{
		const char* Value;
		std::vector<double> Areas;
	};
	// Same squares as in the corner overlap: 0 gives the union, 1 the intersection, 2 the
	// exclusive or and 3 the difference. Outside that range, 5 gives the intersection's area again
	// and -1 gives no polygons.
	const FCase Cases[] = {
		{"0", {17500}},
		{"1", {2500}},
		{"2", {7500, 7500}},
		{"3", {7500}},
		{"5", {2500}},
		{"-1", {}},
	};
	for (const FCase& Case : Cases)
	{
		ASSERT_TRUE(Operation->Set(Case.Value, ECVF_SetByConsole));
		ExpectAreas(BFPolygonBoolean::RunDebugOperation(A, B), Case.Areas, Case.Value);
	}
	// The variable belongs to the whole process, so it is set to 0 for whatever runs afterwards.
	Operation->Set("0", ECVF_SetByConsole);
}
}
