// Degenerate and adversarial input: every operation answers with a defined result (or an empty one)
// and never crashes or hangs.
#include "BooleanTestSupport.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanEngine.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFUtils2DBoolean.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace
{
using namespace BooleanTest;

// A polygon that keeps its points as given (no cleaning, no winding).
FBFPolygon2D RawPolygon(std::vector<FVector2D> Points, uint32 GuidNumber)
{
	FBFPolygon2D Polygon;
	Polygon.Points = std::move(Points);
	// The points are assigned directly, so the bounds have to be computed here before an operation
	// reads them.
	Polygon.UpdateBounds();
	// The same number gives the same id in every run; polygons meant to differ need different
	// numbers.
	Polygon.Guid = FGuid(GuidNumber, 0xD001, 0xD002, 0xD003);
	return Polygon;
}

struct FDegenerateCase
{
	const char* Name;
	FBFPolygon2D A;
	FBFPolygon2D B;
	// Expected areas of intersection, A minus B, exclusive or and union; none where only "no crash"
	// is asked.
	std::optional<double> Intersect;
	// Only this operation depends on which operand is A. For valid input, Intersect plus Subtract
	// gives the area of A.
	std::optional<double> Subtract;
	std::optional<double> Xor;
	std::optional<double> Union;
	// Half-width of the band the areas must fall in.
	double Band = 1e-3;
};

std::vector<FDegenerateCase> MakeCases()
{
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	// Its area is 40000, the base for the expected numbers: against an equal square that shares
	// 20000, the difference is 20000, the exclusive or 40000 and the union 60000.
	const FBFPolygon2D Square200 = Square(0, 0, 200, 1);
	FBFPolygon2D WithTinyHoles = Square(0, 0, 200, 1);
	// Rings of one, two and no points enclose no area, so this polygon is expected to give the
	// same areas as the plain square.
	WithTinyHoles.Holes.push_back(FBFHoleRing2D::FromRawPoints({FVector2D(50, 50)}));
	WithTinyHoles.Holes.push_back(FBFHoleRing2D::FromRawPoints({FVector2D(60, 60), FVector2D(70, 60)}));
	WithTinyHoles.Holes.push_back(FBFHoleRing2D::FromRawPoints({}));
	// In the near-coincident case the corners lie 0.5 apart (0.4 across, 0.3 up). An exact
	// exclusive or would be about 280, outside the band of 200, so the corners must merge for the
	// case to pass. The repeated points and the spike enclose nothing and leave A at 40000. Huge
	// coordinates get no expected area: near 1e18 neighbouring doubles are 128 apart, far coarser
	// than the band.
	return {
		{"collinear overlapping sides", Square200, MakePolygon({Rectangle(100, 0, 300, 200)}, 2), 20000, 20000, 40000, 60000},
		{"touching corners", Square200, Square(200, 200, 200, 2), 0, 40000, 80000, 80000},
		{"near-coincident vertices", Square200, MakePolygon({Rectangle(0.4, 0.3, 200.4, 200.3)}, 2), 40000, 0, 0, 40000, 200},
		{"vertex just off a side", Square200, MakePolygon({{FVector2D(100, 0.5), FVector2D(300, -100), FVector2D(300, 300)}}, 2), std::nullopt,
			std::nullopt, std::nullopt, std::nullopt},
		{"empty second operand", Square200, FBFPolygon2D(), 0, 40000, 40000, 40000},
		{"both empty", FBFPolygon2D(), FBFPolygon2D(), 0, 0, 0, 0},
		{"repeated points and a zero-length side", RawPolygon({FVector2D(0, 0), FVector2D(0, 0), FVector2D(200, 0), FVector2D(200, 0.5), FVector2D(200, 200), FVector2D(0, 200)}, 1),
			Square(100, 100, 200, 2), 10000, 30000, 60000, 70000},
		{"spike along a side", RawPolygon({FVector2D(0, 0), FVector2D(200, 0), FVector2D(200, 200), FVector2D(100, 200), FVector2D(100, 300), FVector2D(100, 200), FVector2D(0, 200)}, 1),
			Square(100, 100, 200, 2), 10000, 30000, std::nullopt, std::nullopt},
		{"same polygon twice", Square200, Square200, 40000, 0, 0, 40000},
		{"copy under another id", Square200, Square(0, 0, 200, 2), 40000, 0, 0, 40000},
		{"holes of one and two points", WithTinyHoles, Square(100, 100, 200, 2), 10000, 30000, 60000, 70000},
		{"hole touching the outline", MakePolygon({Rectangle(0, 0, 200, 200), {FVector2D(0, 100), FVector2D(100, 50), FVector2D(100, 150)}}, 1),
			Square(150, 0, 200, 2), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
		{"self-crossing outline", RawPolygon({FVector2D(0, 0), FVector2D(200, 200), FVector2D(200, 0), FVector2D(0, 200)}, 1), Square(500, 500, 100, 2),
			std::nullopt, std::nullopt, std::nullopt, std::nullopt},
		{"not a number", RawPolygon({FVector2D(0, 0), FVector2D(NaN, 0), FVector2D(200, 200)}, 1), Square200, std::nullopt, std::nullopt,
			std::nullopt, std::nullopt},
		{"huge coordinates", Square(1e12, 1e12, 1e9, 1), Square(1e12 + 5e8, 1e12, 1e9, 2), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
		{"infinite coordinates", RawPolygon({FVector2D(0, 0), FVector2D(std::numeric_limits<double>::infinity(), 0), FVector2D(200, 200)}, 1),
			Square200, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
	};
}

// Two checks: each polygon returned must have at least three points, and the areas must add up to
// the expected value if there is one. An empty result passes the first check and counts as area 0
// in the second.
void ExpectArea(const std::vector<FBFPolygon2D>& Result, const std::optional<double>& Expected, double Band, const char* Case, const char* Operation)
{
	for (const FBFPolygon2D& Polygon : Result)
	{
		EXPECT_GE(Polygon.Points.size(), 3u) << Case << " " << Operation;
	}
	if (Expected)
	{
		EXPECT_NEAR(TotalArea(Result), *Expected, Band) << Case << " " << Operation;
	}
}

TEST(BooleanDegenerateTest, EveryOperationAnswers)
{
	// Reports of broken half-edges may come; they must not stop the program.
	const FAssertionHandler Previous = FDebug::SetAssertionHandler([](const FAssertionFailure&) {});
	for (const FDegenerateCase& Case : MakeCases())
	{
		ExpectArea(BFUtils2D::IntersectPolygons(Case.A, Case.B), Case.Intersect, Case.Band, Case.Name, "intersect");
		ExpectArea(BFUtils2D::SubtractPolygon(Case.A, Case.B), Case.Subtract, Case.Band, Case.Name, "subtract");
		ExpectArea(BFUtils2D::XorPolygons(Case.A, Case.B), Case.Xor, Case.Band, Case.Name, "xor");
		ExpectArea(BFUtils2D::UnionTwoPolygons(Case.A, Case.B), Case.Union, Case.Band, Case.Name, "union");
		// The set operations have no expected area here, so only their point counts are checked.
		ExpectArea(BFUtils2D::UnionPolygons({Case.A, Case.B}), std::nullopt, Case.Band, Case.Name, "union of a set");
		// A is passed twice on purpose, to put a repeated id and fully coincident edges into one
		// set.
		ExpectArea(BFUtils2D::OverlayPolygonSet({Case.A, Case.B, Case.A}), std::nullopt, Case.Band, Case.Name, "overlay");
	}
	// The handler is global, so leaving the silent one in place would hide assertions from later
	// tests. Failed EXPECT checks do not leave the function, so this line is still reached after
	// them.
	FDebug::SetAssertionHandler(Previous);
}

TEST(BooleanDegenerateTest, ASelfCrossingOutlineComesBackAsTheFacesItEncloses)
{
	// The diagonals cross at (100, 100), leaving two triangles with a base of 200 and a height of
	// 100, so 10000 each. Their signed areas cancel over the whole outline, which is why the faces
	// are measured one by one.
	const FBFPolygon2D BowTie = RawPolygon({FVector2D(0, 0), FVector2D(200, 200), FVector2D(200, 0), FVector2D(0, 200)}, 1);
	const std::vector<FBFPolygon2D> Faces = BFUtils2D::OverlayPolygonSet({BowTie});
	ASSERT_EQ(Faces.size(), 2u);
	EXPECT_NEAR(PolygonArea(Faces[0]), 10000.0, 1e-3);
	EXPECT_NEAR(PolygonArea(Faces[1]), 10000.0, 1e-3);
}

// A face that repeats the hole of one input is a face of every other input that covers it.
TEST(BooleanDegenerateTest, AHoleCoveredByAnotherInputKeepsItsFace)
{
	// The frame covers 90000 - 10000 = 80000. Filler fits its hole exactly, so every edge of
	// Filler coincides with a hole edge, while Cover reaches 50 units past the hole on all sides.
	const FBFPolygon2D Framed = MakePolygon({Rectangle(0, 0, 300, 300), Rectangle(100, 100, 200, 200)}, 1);
	const FBFPolygon2D Filler = Square(100, 100, 100, 2);
	const FBFPolygon2D Cover = Square(50, 50, 200, 3);

	// The frame's 80000 and the filled hole's 10000 add up to 90000. The two inputs share edges
	// but no area, so the exclusive or gives the same sum and the intersection is 0.
	ExpectArea(BFUtils2D::OverlayPolygonSet({Framed, Filler}), 90000.0, 1e-3, "filled hole", "overlay");
	ExpectArea(BFUtils2D::XorPolygons(Framed, Filler), 90000.0, 1e-3, "filled hole", "xor");
	ExpectArea(BFUtils2D::SubtractPolygon(Filler, Framed), 10000.0, 1e-3, "filled hole", "filler minus frame");
	ExpectArea(BFUtils2D::IntersectPolygons(Framed, Filler), 0.0, 1e-3, "filled hole", "intersect");

	// Cover shares 30000 with the frame, so 50000 of the frame remains, plus the 10000 of Cover
	// inside the hole: 60000.
	ExpectArea(BFUtils2D::XorPolygons(Framed, Cover), 90000.0 - 40000.0 + 10000.0, 1e-3, "covered hole", "xor");
	ExpectArea(BFUtils2D::SubtractPolygon(Cover, Framed), 10000.0, 1e-3, "covered hole", "cover minus frame");
	// Without a cover the hole is no face.
	EXPECT_EQ(BFUtils2D::OverlayPolygonSet({Framed}).size(), 1u);
}
}
