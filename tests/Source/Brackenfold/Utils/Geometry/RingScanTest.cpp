// The tagging's scan of a moved ring against the test of the ring's triangles it stands for, and
// the clearance that lets a ring be scanned: where the scan answers, the triangles give the same.
#include "BooleanTestSupport.h"
#include "TriangleTestSupport.h"

#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanArena.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanEngine.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFRingScan.h"
#include "tests/Dependencies/CaseRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
using namespace BooleanTest;
using namespace TriangleTest;
using EAnswer = FBFRingScan::EAnswer;

TEST(RingScanTest, AnswersAsTheRingsTriangles)
{
	case_random::CaseRandom Random(0x5CA7);
	for (const int32 Count : {4, 40, 300, 3000})
	{
		const double Radius = 10.0 * Count;
		std::vector<FVector2D> Ring = WavyRing(Random, Count, Radius);
		if (Count == 4)
		{
			Ring = Rectangle(0.0, 0.0, 40.0, 25.0);
		}
		const std::vector<uint32> Indices = FBFPolygonView(Ring).Triangulate();
		const std::vector<FVector2D> Queries = QueriesAround(Random, Ring, Radius);
		for (const bool bWithRows : {false, true})
		{
			const FBFRingScan Scan(Ring, bWithRows);
			int32 Undecided = 0;
			for (const FVector2D& Query : Queries)
			{
				const EAnswer Answer = Scan.Test(Query);
				if (Answer == EAnswer::Undecided)
				{
					++Undecided;
					continue;
				}
				EXPECT_EQ(Answer == EAnswer::Inside, ScanContains(Ring, Indices, Query))
					<< Count << " points, rows " << bWithRows << ": " << Query.X << ", " << Query.Y;
			}
			// Only points at about the margin's distance are left to the triangles.
			EXPECT_LT(Undecided, 5) << Count << " points, rows " << bWithRows;
		}
	}
}

TEST(RingScanTest, LeavesPointsThatAreNotFiniteAndTheMarginItselfUndecided)
{
	const FBFRingScan Scan(Rectangle(0.0, 0.0, 100.0, 100.0), /*bWithRows=*/false);
	EXPECT_EQ(Scan.Test(FVector2D(std::numeric_limits<double>::quiet_NaN(), 5.0)), EAnswer::Undecided);
	EXPECT_EQ(Scan.Test(FVector2D(5.0, std::numeric_limits<double>::infinity())), EAnswer::Undecided);
	EXPECT_EQ(Scan.Test(FVector2D(101.0, 50.0)), EAnswer::Undecided);
	EXPECT_EQ(Scan.Test(FVector2D(100.99, 50.0)), EAnswer::Inside);
	EXPECT_EQ(Scan.Test(FVector2D(101.01, 50.0)), EAnswer::Outside);
	EXPECT_EQ(Scan.Test(FVector2D(50.0, 50.0)), EAnswer::Inside);
	EXPECT_EQ(Scan.Test(FVector2D(-5000.0, 50.0)), EAnswer::Outside);
}

// The clearance flags of the rings of one polygon, after the connectivity phase that completes them.
std::vector<uint8> ClearanceOf(const std::vector<FBFPolygon2D>& Polygons)
{
	FBFBooleanArena Arena;
	Arena.Reset();
	FBFBooleanEngine::AddPolygons(Polygons, Arena);
	FBFBooleanEngine::BuildConnectivity(Arena);
	return Arena.bRingHasClearance;
}

TEST(RingScanTest, RingsKeepTheirClearanceUnlessTheyComeCloseToThemselves)
{
	const std::vector<FVector2D> Square = Rectangle(0.0, 0.0, 100.0, 100.0);
	struct FCase
	{
		std::string Name;
		std::vector<std::vector<FVector2D>> Rings;
		std::vector<uint8> Expected;
	};
	const std::vector<FCase> Cases = {
		{"square", {Square}, {1}},
		{"square with a hole", {Square, Rectangle(20.0, 20.0, 40.0, 40.0)}, {1, 1}},
		{"hole narrower than the clearance", {Square, Rectangle(20.0, 20.0, 21.5, 40.0)}, {1, 0}},
		// A U whose slot is 1.5 wide: the slot's sides do not share an end.
		{"narrow slot",
			{{FVector2D(0, 0), FVector2D(100, 0), FVector2D(100, 100), FVector2D(50.75, 100), FVector2D(50.75, 10), FVector2D(49.25, 10),
				FVector2D(49.25, 100), FVector2D(0, 100)}},
			{0}},
		{"slot of 3 units",
			{{FVector2D(0, 0), FVector2D(100, 0), FVector2D(100, 100), FVector2D(51.5, 100), FVector2D(51.5, 10), FVector2D(48.5, 10),
				FVector2D(48.5, 100), FVector2D(0, 100)}},
			{1}},
		// A spike 4 wide at its foot stays simple when moved, however sharp; one whose sides are
		// shorter than the clearance may fold.
		{"long sharp spike",
			{{FVector2D(0, 0), FVector2D(100, 0), FVector2D(100, 100), FVector2D(52, 100), FVector2D(50, 200), FVector2D(48, 100),
				FVector2D(0, 100)}},
			{1}},
		{"short spike",
			{{FVector2D(0, 0), FVector2D(100, 0), FVector2D(100, 100), FVector2D(53, 100), FVector2D(52, 103), FVector2D(51, 100),
				FVector2D(0, 100)}},
			{0}},
		{"short edge", {{FVector2D(0, 0), FVector2D(100, 0), FVector2D(100, 100), FVector2D(99, 100.5), FVector2D(0, 100)}}, {0}},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(ClearanceOf({MakePolygon(Case.Rings, 1)}), Case.Expected) << Case.Name;
	}
	// Inputs that share a GUID share their vertices: no ring is then its own.
	EXPECT_EQ(ClearanceOf({MakePolygon({Square}, 1), MakePolygon({Rectangle(10.0, 10.0, 50.0, 50.0)}, 1)}), (std::vector<uint8>{0, 0}));
	EXPECT_EQ(ClearanceOf({MakePolygon({Square}, 1), MakePolygon({Rectangle(10.0, 10.0, 50.0, 50.0)}, 2)}), (std::vector<uint8>{1, 1}));
}
}
