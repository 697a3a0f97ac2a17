// Rings and polygons: cleaning, winding, offsets, holes, copies and keys.
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "tests/Source/Brackenfold/Utils/Geometry/GeometryTestHelpers.h"

#include "Platform/Core/Containers/Set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace geometry_tests
{
namespace
{

// This is 10 divided by the square root of 2, the distance a square's corner moves on each axis
// when it slides 10 units along its 45 degree bisector.
constexpr double Diagonal10 = 7.0710678118654755;

TEST(Ring, CleaningConstructorCases)
{
	// Each row gives raw input and the exact points that must survive, in order and from the same
	// starting point.
	struct FCase
	{
		const char* Name;
		FPoints Input;
		FPoints Expected;
	};
	// A point is measured against the last kept point, not against its predecessor in the input.
	// In the row creeping past 1 unit, 0.9 goes, 1.8 stays because it is 1.8 from the first point,
	// and 2.7 goes because it is only 0.9 from 1.8. A single point is its own closing duplicate,
	// so it leaves an empty ring.
	const FCase Cases[] = {
		{"near duplicate, then the first point goes as a closing duplicate", {{0, 0}, {0.5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0.5}},
			{{10, 0}, {10, 10}, {0, 10}, {0, 0.5}}},
		{"point in the middle of a side", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
		{"spike folding back on itself loses its tip", {{0, 0}, {10, 0}, {10, 10}, {10, 20}, {10, 10.5}, {0, 10}},
			{{0, 0}, {10, 0}, {10, 10.5}, {0, 10}}},
		{"a little more than 1 unit stays", {{0, 0}, {1.0001, 0}, {1.0001, 5}}, {{0, 0}, {1.0001, 0}, {1.0001, 5}}},
		{"exactly 1 unit goes", {{0, 0}, {1, 0}, {1, 5}}, {{0, 0}, {1, 5}}},
		{"four collinear points", {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {{0, 0}}},
		{"one point", {{3, 4}}, {}},
		{"two points within 1 unit", {{0, 0}, {0.5, 0.5}}, {}},
		{"two points 5 apart", {{0, 0}, {5, 0}}, {{0, 0}, {5, 0}}},
		{"creeping within 1 unit of the first point", {{0, 0}, {0.4, 0}, {0.8, 0}, {0.6, 0.5}}, {}},
		{"creeping past 1 unit keeps a point", {{0, 0}, {0.9, 0}, {1.8, 0}, {2.7, 0}}, {{0, 0}, {1.8, 0}}},
		{"empty", {}, {}},
	};
	for (const FCase& Case : Cases)
	{
		const FBFRing2D Ring(Case.Input);
		ExpectPointsNear(Ring.Points, Case.Expected, 0.0, Case.Name);
		// Even a ring that cleaning empties gets a GUID, whereas its bounds are valid only if a
		// point is left.
		EXPECT_TRUE(Ring.Guid.IsValid()) << Case.Name;
		EXPECT_EQ(Ring.Bounds.bIsValid, !Case.Expected.empty()) << Case.Name;
	}
}

// The walk as the rule states it, removing from the array as it goes.
FPoints CleanByTheRule(FPoints Points)
{
	FPoints Kept;
	for (const FVector2D& Point : Points)
	{
		// The comparison is strict, so a point exactly 1 unit from the last kept one is dropped.
		if (Kept.empty() || FVector2D::DistSquared(Kept.back(), Point) > 1.0)
		{
			Kept.push_back(Point);
		}
	}
	// The closing duplicate is removed at the front, not the back, and the loop repeats because
	// the next point may also be near the last one. A lone survivor compares equal to itself and
	// is removed too.
	while (!Kept.empty() && FVector2D::DistSquared(Kept.front(), Kept.back()) <= 1.0)
	{
		Kept.erase(Kept.begin());
	}
	// The size is checked once, before the walk, so a ring of four can shrink below three points.
	// With 0, 10, 20 and 30 on one line, the points 30, 20 and 10 go in turn. The last point then
	// has itself as both neighbours, which gives zero normals, and it stays.
	if (Kept.size() > 3)
	{
		// Walking backwards keeps the indices still to be visited valid after an erase. The
		// neighbours come from the already shortened array, so the direction of the walk affects
		// the result.
		for (int Index = static_cast<int>(Kept.size()) - 1; Index >= 0; --Index)
		{
			const int Count = static_cast<int>(Kept.size());
			const FVector2D& Previous = Kept[(Index - 1 + Count) % Count];
			const FVector2D& Next = Kept[(Index + 1) % Count];
			const FVector2D U = BFUtils2D::SafeNormal(Kept[Index] - Previous);
			const FVector2D V = BFUtils2D::SafeNormal(Kept[Index] - Next);
			// Both vectors point from a neighbour to this point, so a straight run gives a dot
			// product near -1 and a fold-back gives one near +1. The absolute value catches both.
			// The limit corresponds to about one degree off the line.
			if (std::fabs(static_cast<float>(U | V)) >= 0.999845f)
			{
				Kept.erase(Kept.begin() + Index);
			}
		}
	}
	return Kept;
}

TEST(Ring, CleaningMatchesTheRuleOnRandomRings)
{
	// The fixed seed repeats the same trials on each run with a given standard library.
	std::mt19937 Random(20240917);
	std::uniform_int_distribution<int> Coordinate(0, 6);
	std::uniform_int_distribution<int> Length(0, 14);
	for (int Trial = 0; Trial < 3000; ++Trial)
	{
		// Coarse grid points give many collinear runs, fold-backs and duplicates.
		FPoints Input;
		const int Count = Length(Random);
		for (int Index = 0; Index < Count; ++Index)
		{
			// Multiples of 3 put distinct points at least 3 units apart, so the distance rule can
			// only remove exact repeats. The other removals come from the collinearity rule.
			Input.emplace_back(Coordinate(Random) * 3.0, Coordinate(Random) * 3.0);
		}
		const FBFRing2D Ring(Input);
		ExpectPointsNear(Ring.Points, CleanByTheRule(Input), 0.0, Describe(Input));
	}
}

TEST(Ring, RawPointsAreKept)
{
	// The repeated point and the collinear one would both go in the cleaning constructor. The raw
	// factory keeps them, leaves the GUID invalid and still computes the bounds.
	const FPoints Input = {{0, 0}, {0, 0}, {5, 0}, {10, 0}};
	const FBFRing2D Ring = FBFRing2D::FromRawPoints(Input);
	ExpectPointsNear(Ring.Points, Input, 0.0);
	EXPECT_FALSE(Ring.Guid.IsValid());
	EXPECT_EQ(Ring.Bounds.Max, FVector2D(10, 0));
	// Points with three coordinates are flattened by dropping Z.
	const FBFRing2D Flat = FBFRing2D::FromRawPoints(std::vector<FVector>{{1, 2, 3}, {4, 5, 6}});
	ExpectPointsNear(Flat.Points, {{1, 2}, {4, 5}}, 0.0);
}

// FromPolyLine works with these local types, so it needs no more from a polyline than Nodes
// holding pointers to something with NodeCoords.
struct FTestNode
{
	FVector2D NodeCoords;
};

struct FTestPolyLine
{
	std::vector<const FTestNode*> Nodes;
};

TEST(Ring, FromPolyLineReadsNodeCoords)
{
	const FTestNode First{{1, 1}};
	const FTestNode Second{{1, 1.2}};
	// The null node is skipped. The two others are only 0.2 apart and both stay, so this path does
	// not clean either, but unlike the raw factory it does assign a GUID.
	const FTestPolyLine PolyLine{{&First, nullptr, &Second}};
	const FBFRing2D Ring = FBFRing2D::FromPolyLine(PolyLine);
	ExpectPointsNear(Ring.Points, {{1, 1}, {1, 1.2}}, 0.0);
	EXPECT_TRUE(Ring.Guid.IsValid());
}

TEST(Ring, WindingAndEnforcement)
{
	FBFRing2D Outline = FBFRing2D::FromRawPoints(Square(10));
	// Square(10) has a positive shoelace sum and counts as not counter-clockwise, so in this code
	// counter-clockwise means a negative sum.
	EXPECT_FALSE(Outline.IsCounterClockwise());
	FBFRing2D Wrong = FBFRing2D::FromRawPoints(Reversed(Square(10)));
	EXPECT_TRUE(Wrong.IsCounterClockwise());
	Wrong.EnforceWinding();
	ExpectPointsNear(Wrong.Points, Square(10), 0.0);
	// A second call must change nothing: the ring is reversed only when its winding is wrong.
	Wrong.EnforceWinding();
	ExpectPointsNear(Wrong.Points, Square(10), 0.0);

	// Holes take the opposite winding to outlines, so the same square that an outline keeps is
	// reversed here.
	FBFHoleRing2D Hole = FBFHoleRing2D::FromRawPoints(Square(10));
	Hole.EnforceWinding();
	EXPECT_TRUE(Hole.IsCounterClockwise());
	ExpectPointsNear(Hole.Points, Reversed(Square(10)), 0.0);

	// Without area there is no winding, and both the empty ring and the flat one report false.
	EXPECT_FALSE(FBFRing2D().IsCounterClockwise());
	EXPECT_FALSE(FBFRing2D::FromRawPoints({{0, 0}, {5, 0}, {10, 0}}).IsCounterClockwise());
}

TEST(Ring, OffsetMovesCornersAlongTheBisector)
{
	const FBFRing2D Ring = FBFRing2D::FromRawPoints(Square(100));
	ExpectPointsNear(Ring.Offset(0.0f)[0], Square(100), 1e-12, "offset 0");
	// The distance is measured along the bisector, not perpendicular to the sides. Offset 10 takes
	// the corner (0, 0) to about (7.07, 7.07), so each side moves in by 7.07. A positive offset
	// goes towards the material and a negative one away from it.
	const double In = Diagonal10;
	ExpectPointsNear(Ring.Offset(10.0f)[0], {{In, In}, {100 - In, In}, {100 - In, 100 - In}, {In, 100 - In}}, 1e-9, "offset 10");
	ExpectPointsNear(Ring.Offset(-10.0f)[0], {{-In, -In}, {100 + In, -In}, {100 + In, 100 + In}, {-In, 100 + In}}, 1e-9, "offset -10");
	// The winding decides what is inside, so the reversed square moves the same way.
	ExpectPointsNear(FBFRing2D::FromRawPoints(Reversed(Square(100))).Offset(10.0f)[0],
		Reversed({{In, In}, {100 - In, In}, {100 - In, 100 - In}, {In, 100 - In}}), 1e-9, "reversed");
	// A zero-length edge and a fold-back give zero normals: the point keeps its bisector of one.
	const FPoints Degenerate = BFUtils2D::ComputeOffsetPoints(FBFPolygonView(FPoints{{0, 0}, {0, 0}, {10, 0}}), 1.0f);
	// Degenerate points are not dropped: the output has one point for each input point.
	EXPECT_EQ(Degenerate.size(), 3u);
}

TEST(Polygon, ConstructionWindsOutlineAndHoles)
{
	// Both arrays have a positive shoelace sum: the outline keeps its order, the hole is reversed.
	const FBFPolygon2D Polygon({Square(100), Rectangle(20, 20, 40, 40)});
	ExpectPointsNear(Polygon.Points, Square(100), 0.0);
	ASSERT_EQ(Polygon.Holes.size(), 1u);
	ExpectPointsNear(Polygon.Holes[0].Points, Reversed(Rectangle(20, 20, 40, 40)), 0.0);
	EXPECT_TRUE(Polygon.Holes[0].IsHole());
	EXPECT_FALSE(Polygon.IsHole());

	// With both inputs reversed the roles swap: now the outline is turned round and the hole keeps
	// its order. The result is the same polygon as above.
	const FBFPolygon2D Flipped({Reversed(Square(100)), Reversed(Rectangle(20, 20, 40, 40))});
	ExpectPointsNear(Flipped.Points, Square(100), 0.0);
	ExpectPointsNear(Flipped.Holes[0].Points, Reversed(Rectangle(20, 20, 40, 40)), 0.0);

	// A hole that cleaning empties stays in the constructor, but AddHole drops it.
	const FBFPolygon2D WithEmpty({Square(100), {{5, 5}, {5.5, 5}, {5.2, 5.5}}});
	EXPECT_EQ(WithEmpty.Holes.size(), 1u);
	EXPECT_TRUE(WithEmpty.Holes[0].Points.empty());
	FBFPolygon2D Added({Square(100)});
	Added.AddHole({{5, 5}, {5.5, 5}, {5.2, 5.5}});
	EXPECT_TRUE(Added.Holes.empty());
	// Two points 5 apart survive cleaning, so AddHole keeps this hole although it encloses no
	// area. Only an empty result is dropped.
	Added.AddHole({{5, 5}, {10, 5}});
	EXPECT_EQ(Added.Holes.size(), 1u);
}

TEST(Polygon, AddHoleRawKeepsPointsAndZeroGuid)
{
	FBFPolygon2D Polygon({Square(100)});
	const FPoints Raw = {{10, 10}, {10, 10}, {20, 10}, {30, 10}, {30, 30}};
	// Raw skips cleaning but not winding: the duplicate and the collinear point remain, while the
	// order is reversed because the input's shoelace sum is positive.
	Polygon.AddHoleRaw(Raw);
	ASSERT_EQ(Polygon.Holes.size(), 1u);
	EXPECT_FALSE(Polygon.Holes[0].Guid.IsValid());
	ExpectPointsNear(Polygon.Holes[0].Points, Reversed(Raw), 0.0);
	EXPECT_TRUE(Polygon.Holes[0].IsCounterClockwise());
}

TEST(Polygon, OffsetShrinksTheMaterial)
{
	const FBFPolygon2D Polygon({Rectangle(-100, -100, 200, 200), Rectangle(0, 0, 100, 100)});
	// One call moves every ring by the same distance and returns the outline first, then the
	// holes.
	const std::vector<FPoints> Moved = Polygon.Offset(10.0f);
	ASSERT_EQ(Moved.size(), 2u);
	const double In = Diagonal10;
	ExpectPointsNear(Moved[0], {{-100 + In, -100 + In}, {200 - In, -100 + In}, {200 - In, 200 - In}, {-100 + In, 200 - In}}, 1e-9, "outline");
	// The hole (counter-clockwise) grows: its corners move away from its interior.
	ExpectPointsNear(Moved[1], Reversed({{-In, -In}, {100 + In, -In}, {100 + In, 100 + In}, {-In, 100 + In}}), 1e-9, "hole");
	EXPECT_EQ(Polygon.ToPointArrays().size(), 2u);
}

TEST(Polygon, KeysAndNearEquality)
{
	FBFPolygon2D First({Square(10)});
	FBFPolygon2D Second({Square(20)});
	// Sets identify polygons by GUID alone, so two squares of different size with one GUID
	// collapse into a single key. IsNearlyEqual ignores the GUID and compares the geometry.
	Second.Guid = First.Guid;
	TSet<FBFPolygon2D> Keys;
	Keys.Add(First);
	Keys.Add(Second);
	EXPECT_EQ(Keys.Num(), 1);
	EXPECT_FALSE(First.IsNearlyEqual(Second));

	FBFPolygon2D Close({Square(10)});
	// The tolerance lies between the two shifts: 0.00009 still passes, and the further 0.00002
	// makes 0.00011, which fails.
	Close.Points[2].X += 0.00009;
	EXPECT_NE(Close.Guid, First.Guid);
	EXPECT_TRUE(First.IsNearlyEqual(Close));
	Close.Points[2].X += 0.00002;
	EXPECT_FALSE(First.IsNearlyEqual(Close));

	FBFPolygon2D WithHole({Square(10), Rectangle(2, 2, 4, 4)});
	EXPECT_FALSE(First.IsNearlyEqual(WithHole));
	// A plain copy keeps the GUID, so it is the same key as its source.
	const FBFPolygon2D Copy = WithHole;
	EXPECT_TRUE(Copy.IsNearlyEqual(WithHole));
	EXPECT_EQ(Copy.Guid, WithHole.Guid);
}

TEST(Polygon, TranslateLeavesBounds)
{
	FBFPolygon2D Polygon({Square(10)});
	const FBox2D Before = Polygon.Bounds;
	Polygon.Translate(FVector2D(5, 5));
	// Translate moves the points only. Until UpdateBounds is called the box still describes the
	// old position, with its maximum at (10, 10) instead of (15, 15).
	EXPECT_EQ(Polygon.Bounds, Before);
	EXPECT_EQ(Polygon.Points[0], FVector2D(5, 5));
	Polygon.UpdateBounds();
	EXPECT_EQ(Polygon.Bounds.Max, FVector2D(15, 15));
}

TEST(Polygon, SimplifyingCopyDropsSmallCorners)
{
	// A notch of area 0.5 in the outline and one in the hole; a large hole corner stays.
	const FPoints Outline = {{0, 0}, {50, 0}, {51, 1}, {52, 0}, {100, 0}, {100, 100}, {0, 100}};
	const FPoints Hole = {{20, 20}, {40, 20}, {40, 40}, {30.5, 40}, {30, 41}, {29.5, 40}, {20, 40}};
	const FBFPolygon2D Source({Outline, Hole});
	// The limit is compared with the area of the triangle at a corner. Once the tip (51, 1) is
	// gone, (50, 0) and (52, 0) lie on a straight side and go as well, leaving the plain square.
	const FBFPolygon2D Simple(Source, 2.0f);
	ExpectPointsNear(Simple.Points, Square(100), 0.0, "outline");
	ASSERT_EQ(Simple.Holes.size(), 1u);
	ExpectPointsNear(Simple.Holes[0].Points, Reversed(Rectangle(20, 20, 40, 40)), 0.0, "hole");
	// Unlike a plain copy, the simplified polygon gets a GUID of its own.
	EXPECT_NE(Simple.Guid, Source.Guid);
	// A hole made only of small corners vanishes.
	const FBFPolygon2D Tiny({Square(100), {{10, 10}, {11, 10}, {11, 11}}});
	// The hole's triangle has an area of 0.5, well under the limit of 5.
	EXPECT_TRUE(FBFPolygon2D(Tiny, 5.0f).Holes.empty());
}

TEST(Polygon, RemoveCollinearPoints)
{
	// The return value tells whether anything was removed, and the flag says whether the points
	// form a closed loop.
	FPoints NoneStraight = Square(10);
	EXPECT_FALSE(BFUtils2D::RemoveCollinearPoints(NoneStraight, true));
	FPoints Straight = {{0, 0}, {5, 0}, {10, 0}, {10, 10}};
	EXPECT_TRUE(BFUtils2D::RemoveCollinearPoints(Straight, true));
	ExpectPointsNear(Straight, {{0, 0}, {10, 0}, {10, 10}}, 0.0);
	// In an open line the two ends have only one neighbour each and are kept, however straight the
	// line is.
	FPoints Open = {{0, 0}, {5, 0}, {10, 0}, {15, 0}};
	EXPECT_TRUE(BFUtils2D::RemoveCollinearPoints(Open, false));
	ExpectPointsNear(Open, {{0, 0}, {15, 0}}, 0.0);
	// Three points are left alone even when they lie on one line.
	FPoints Three = {{0, 0}, {5, 0}, {10, 0}};
	EXPECT_FALSE(BFUtils2D::RemoveCollinearPoints(Three, true));
}

// Even-odd crossings of a ray to +x, independent of the library's containment.
bool IsInsideByCrossings(const FVector2D& Point, const FPoints& Ring)
{
	bool bInside = false;
	for (std::size_t Index = 0, Previous = Ring.size() - 1; Index < Ring.size(); Previous = Index++)
	{
		const FVector2D& A = Ring[Index];
		const FVector2D& B = Ring[Previous];
		// One strict comparison on each end counts a vertex at the ray's height for one side only,
		// so a ray through a vertex is not counted twice. It also skips horizontal edges, which
		// keeps the divisor from being zero.
		if ((A.Y > Point.Y) != (B.Y > Point.Y) && Point.X < A.X + (Point.Y - A.Y) * (B.X - A.X) / (B.Y - A.Y))
		{
			bInside = !bInside;
		}
	}
	return bInside;
}

TEST(Polygon, InteriorPointLiesInTheMaterialClearOfEverySide)
{
	FBFPolygon2D NearHole({Square(1000)});
	// A hole whose tip comes within 1 unit of the outline: the material around it is still one face.
	NearHole.AddHoleRaw({{1, 500}, {800, 300}, {800, 700}});
	FBFPolygon2D Ring({Square(300)});
	Ring.AddHoleRaw(Rectangle(3, 3, 297, 297));
	// The best clearance in a strip is half its width: 1.5 in the frame three wide, which is
	// enough, but 1 in the strip two wide, where no point may be reported.
	const struct
	{
		const char* Name;
		FBFPolygon2D Polygon;
		bool bFound;
	} Cases[] = {
		{"square", FBFPolygon2D({Square(100)}), true},
		{"hole near the outline", NearHole, true},
		{"thin strip", FBFPolygon2D({Rectangle(0, 0, 2000, 5)}), true},
		{"frame three wide", Ring, true},
		{"strip two wide", FBFPolygon2D({Rectangle(0, 0, 100, 2)}), false},
		{"two points", FBFPolygon2D({{{0, 0}, {50, 0}}}), false},
	};
	for (const auto& Case : Cases)
	{
		FVector2D Point;
		ASSERT_EQ(Case.Polygon.GetInteriorPoint(Point), Case.bFound) << Case.Name;
		if (!Case.bFound)
		{
			continue;
		}
		EXPECT_TRUE(IsInsideByCrossings(Point, Case.Polygon.Points)) << Case.Name;
		double Clearance = std::numeric_limits<double>::max();
		for (const std::vector<FVector2D>& Points : Case.Polygon.ToPointArrays())
		{
			for (std::size_t Index = 0; Index < Points.size(); ++Index)
			{
				// The modulo includes the side that closes the ring. The arrays cover the outline
				// and the holes, so this is the distance to the nearest side of either.
				Clearance = std::min(Clearance,
					static_cast<double>(BFUtils2D::DistanceToSegment(Point, Points[Index], Points[(Index + 1) % Points.size()])));
			}
		}
		for (const FBFHoleRing2D& Hole : Case.Polygon.Holes)
		{
			EXPECT_FALSE(IsInsideByCrossings(Point, Hole.Points)) << Case.Name;
		}
		EXPECT_GT(Clearance, 1.25) << Case.Name;
	}

	FBFPolygon2D Labelled({Square(100)});
	// A preset interior point is returned as it is, without a check: (-5, -5) lies outside the
	// square.
	Labelled.InteriorPoint = FVector2D(-5, -5);
	FVector2D Point;
	ASSERT_TRUE(Labelled.GetInteriorPoint(Point));
	EXPECT_EQ(Point, FVector2D(-5, -5));
}

} // namespace
} // namespace geometry_tests
