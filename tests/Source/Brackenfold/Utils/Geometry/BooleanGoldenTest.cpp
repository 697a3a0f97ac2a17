// The full output of the boolean engine on 200 seeded random pairs with holes, against a recorded
// copy (data/BooleanGolden.txt): result points to the last bit, result GUIDs, covering inputs,
// order, the containment tree of the faces and the assertion reports, with the parallel loops on
// and off. Any change of the engine that is meant to keep every result must leave it green.
//
// To record the file again after a change that is meant to alter results, run the test with
// BF_RECORD_BOOLEAN_GOLDEN=1; it then writes the file into the source tree instead of comparing.
#include "BooleanTestSupport.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanArena.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanEngine.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFPolygonBoolean.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFUtils2DBoolean.h"
#include "tests/Dependencies/CaseRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace BooleanTest;

constexpr int32 NumPairs = 200;
const std::string GoldenPath = std::string(BF_SOURCE_DIR) + "/tests/Source/Brackenfold/Utils/Geometry/data/BooleanGolden.txt";

std::atomic<int32> NumReports{0};

void CountReport(const FAssertionFailure&)
{
	++NumReports;
}

// Coordinates on a 1/16 grid, so the last bits of sin and cos never reach the inputs.
double OnGrid(double Value, double Step)
{
	return std::round(Value / Step) * Step;
}

std::vector<FVector2D> StarRing(case_random::CaseRandom& Random, const FVector2D& Centre, int32 Count, double MinRadius,
	double MaxRadius, double Step)
{
	std::vector<FVector2D> Points;
	const double AngleStep = 2.0 * std::numbers::pi / Count;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const double Angle = AngleStep * (Index + Random.uniform(-0.3, 0.3));
		const double Length = Random.uniform(MinRadius, MaxRadius);
		Points.emplace_back(OnGrid(Centre.X + Length * std::cos(Angle), Step), OnGrid(Centre.Y + Length * std::sin(Angle), Step));
	}
	if (Random.integer(0, 1) == 1)
	{
		std::reverse(Points.begin(), Points.end());
	}
	return Points;
}

// An outline with up to three holes, some of which may poke out of it or overlap each other.
FBFPolygon2D RandomPolygon(case_random::CaseRandom& Random, const FVector2D& Centre, uint32 GuidNumber, double Step)
{
	const double Size = Random.uniform(200.0, 700.0);
	std::vector<std::vector<FVector2D>> Rings{StarRing(Random, Centre, static_cast<int32>(Random.integer(3, 24)), 0.5 * Size, Size, Step)};
	const int32 NumHoles = static_cast<int32>(Random.integer(0, 3));
	for (int32 Hole = 0; Hole < NumHoles; ++Hole)
	{
		const FVector2D HoleCentre(Centre.X + Random.uniform(-0.4, 0.4) * Size, Centre.Y + Random.uniform(-0.4, 0.4) * Size);
		const double HoleSize = Random.uniform(0.05, 0.3) * Size;
		Rings.push_back(StarRing(Random, HoleCentre, static_cast<int32>(Random.integer(3, 9)), 0.5 * HoleSize, HoleSize, Step));
	}
	return MakePolygon(Rings, GuidNumber);
}

// An axis-aligned outline on a coarse grid with a rectangular hole now and then: shared sides,
// collinear overlaps and vertices on edges between the two polygons of a pair.
FBFPolygon2D GridPolygon(case_random::CaseRandom& Random, const FVector2D& Corner, uint32 GuidNumber)
{
	const double Cell = 50.0;
	const double Width = Cell * static_cast<double>(Random.integer(2, 8));
	const double Height = Cell * static_cast<double>(Random.integer(2, 8));
	std::vector<std::vector<FVector2D>> Rings{Rectangle(Corner.X, Corner.Y, Corner.X + Width, Corner.Y + Height)};
	if (Random.integer(0, 2) == 0)
	{
		// A notch taken from the top side.
		const double NotchX = Corner.X + Cell * static_cast<double>(Random.integer(0, 1));
		Rings[0] = {FVector2D(Corner.X, Corner.Y), FVector2D(Corner.X + Width, Corner.Y), FVector2D(Corner.X + Width, Corner.Y + Height),
			FVector2D(NotchX + Cell, Corner.Y + Height), FVector2D(NotchX + Cell, Corner.Y + Height - Cell),
			FVector2D(NotchX, Corner.Y + Height - Cell), FVector2D(NotchX, Corner.Y + Height), FVector2D(Corner.X, Corner.Y + Height)};
	}
	if (Width > 2 * Cell && Height > 3 * Cell && Random.integer(0, 1) == 1)
	{
		Rings.push_back(Rectangle(Corner.X + Cell, Corner.Y + Cell, Corner.X + Width - Cell, Corner.Y + 2 * Cell));
	}
	return MakePolygon(Rings, GuidNumber);
}

struct FPair
{
	FBFPolygon2D A;
	FBFPolygon2D B;
};

// Four kinds in turn: overlapping stars, grid polygons that share sides, a star and its copy moved
// by less than the snapping distance or a little more, and nested or disjoint stars.
FPair MakePair(case_random::CaseRandom& Random, int32 Index)
{
	const FVector2D Centre(OnGrid(Random.uniform(-3000, 3000), 1.0), OnGrid(Random.uniform(-3000, 3000), 1.0));
	switch (Index % 4)
	{
	case 0:
	{
		FBFPolygon2D A = RandomPolygon(Random, Centre, 1, 1.0 / 16);
		const FVector2D Shift(Random.uniform(-500, 500), Random.uniform(-500, 500));
		return FPair{std::move(A), RandomPolygon(Random, Centre + Shift, 2, 1.0 / 16)};
	}
	case 1:
	{
		FBFPolygon2D A = GridPolygon(Random, Centre, 1);
		const FVector2D Shift(50.0 * static_cast<double>(Random.integer(-4, 4)), 50.0 * static_cast<double>(Random.integer(-4, 4)));
		return FPair{std::move(A), GridPolygon(Random, Centre + Shift, 2)};
	}
	case 2:
	{
		FBFPolygon2D A = RandomPolygon(Random, Centre, 1, 1.0 / 16);
		const double Reach = Random.integer(0, 1) == 1 ? 1.0 : 4.0;
		const FVector2D Shift(OnGrid(Random.uniform(-Reach, Reach), 1.0 / 16), OnGrid(Random.uniform(-Reach, Reach), 1.0 / 16));
		std::vector<std::vector<FVector2D>> Rings = A.ToPointArrays();
		for (std::vector<FVector2D>& Ring : Rings)
		{
			for (FVector2D& Point : Ring)
			{
				Point = Point + Shift;
			}
		}
		return FPair{std::move(A), MakePolygon(Rings, 2)};
	}
	default:
	{
		FBFPolygon2D A = RandomPolygon(Random, Centre, 1, 1.0 / 16);
		const double Away = Random.integer(0, 2) == 0 ? 3000.0 : 0.0;
		const double Scale = Random.uniform(0.1, 0.4);
		std::vector<std::vector<FVector2D>> Rings{StarRing(Random, Centre + FVector2D(Away, 0), 7, 100.0 * Scale, 600.0 * Scale, 1.0 / 16)};
		return FPair{std::move(A), MakePolygon(Rings, 2)};
	}
	}
}

void PrintPoints(std::ostringstream& Out, const std::vector<FVector2D>& Points)
{
	char Buffer[96];
	Out << Points.size();
	for (const FVector2D& Point : Points)
	{
		std::snprintf(Buffer, sizeof(Buffer), " %a,%a", Point.X, Point.Y);
		Out << Buffer;
	}
	Out << '\n';
}

void PrintPolygon(std::ostringstream& Out, const FBFPolygon2D& Polygon)
{
	Out << "  polygon " << Polygon.Guid.ToString() << " holes " << Polygon.Holes.size() << "\n   outline ";
	PrintPoints(Out, Polygon.Points);
	for (const FBFHoleRing2D& Hole : Polygon.Holes)
	{
		Out << "   hole ";
		PrintPoints(Out, Hole.Points);
	}
}

void PrintResult(std::ostringstream& Out, const char* Name, const FBFBooleanResult& Result)
{
	Out << " " << Name << " " << Result.Num() << '\n';
	for (const auto& Pair : Result)
	{
		PrintPolygon(Out, Pair.Key);
		Out << "   covered by";
		for (const FGuid& Input : Pair.Value)
		{
			Out << ' ' << Input.ToString();
		}
		Out << '\n';
	}
}

void PrintPolygons(std::ostringstream& Out, const char* Name, const std::vector<FBFPolygon2D>& Polygons)
{
	Out << " " << Name << " " << Polygons.size() << '\n';
	for (const FBFPolygon2D& Polygon : Polygons)
	{
		PrintPolygon(Out, Polygon);
	}
}

// The containment tree that the phases of Compute build, in pre-order: depth, the outer loop's
// tail vertices and area, the bounded loops' sizes.
void PrintFaceTree(std::ostringstream& Out, const FPair& Pair)
{
	FBFBooleanArena Arena;
	Arena.Reset();
	FBFBooleanEngine::AddPolygons({Pair.A, Pair.B}, Arena);
	FBFBooleanEngine::BuildConnectivity(Arena);
	FBFBooleanEngine::SplitIntersections(Arena);
	BFPolygonBoolean::ResolveGraph(Arena);
	if (!FBFBooleanEngine::BuildEdgeIndex(Arena) || !FBFBooleanEngine::LinkFaces(Arena))
	{
		Out << " tree failed\n";
		return;
	}
	FBFBooleanEngine::ExtractFaces(Arena);
	FBFBooleanEngine::BuildContainmentTree(Arena);
	Out << " tree\n";
	std::function<void(int32, int32)> Visit = [&](int32 Piece, int32 Depth) {
		const FBFBooleanArena::FFace& Face = Arena.Faces[static_cast<std::size_t>(Piece)];
		char Area[64];
		std::snprintf(Area, sizeof(Area), "%a", static_cast<double>(Arena.LoopAreas[static_cast<std::size_t>(Face.Outer)]));
		Out << "  piece " << Depth << " area " << Area << " outer";
		for (const int32 Tail : Arena.LoopTailsOf(Face.Outer))
		{
			Out << ' ' << Arena.Guids[static_cast<std::size_t>(Tail)].ToString();
		}
		Out << "\n   loops";
		for (int32 Loop = Face.FirstLoop; Loop < Face.FirstLoop + Face.NumLoops; ++Loop)
		{
			Out << ' ' << Arena.LoopSize(Arena.FaceLoops[static_cast<std::size_t>(Loop)]);
		}
		Out << '\n';
		for (const int32 Child : Arena.Tree[static_cast<std::size_t>(Piece)].Children)
		{
			Visit(Child, Depth + 1);
		}
	};
	for (const int32 Piece : Arena.RootChildren)
	{
		Visit(Piece, 0);
	}
}

// Everything the engine gives for one pair, with the reports it raised. Reports come once per call
// site and process, so only the first run of the process shows them.
std::string DescribePair(const FPair& Pair, int32 Index, bool bWithTree)
{
	std::ostringstream Out;
	Out << "pair " << Index << '\n';
	const int32 ReportsBefore = NumReports.load();
	PrintResult(Out, "faces", FBFBooleanEngine::Compute({Pair.A, Pair.B}, false));
	PrintResult(Out, "outlines", FBFBooleanEngine::Compute({Pair.A, Pair.B}, true));
	PrintResult(Out, "faces-reversed", FBFBooleanEngine::Compute({Pair.B, Pair.A}, false));
	PrintPolygons(Out, "intersect", BFUtils2D::IntersectPolygons(Pair.A, Pair.B));
	PrintPolygons(Out, "subtract", BFUtils2D::SubtractPolygon(Pair.A, Pair.B));
	PrintPolygons(Out, "xor", BFUtils2D::XorPolygons(Pair.A, Pair.B));
	PrintPolygons(Out, "union", BFUtils2D::UnionPolygons({Pair.A, Pair.B}));
	if (bWithTree)
	{
		PrintFaceTree(Out, Pair);
	}
	Out << " reports " << (NumReports.load() - ReportsBefore) << '\n';
	return Out.str();
}

std::vector<FPair> MakePairs()
{
	case_random::CaseRandom Random(0x60D1E7);
	std::vector<FPair> Pairs;
	for (int32 Index = 0; Index < NumPairs; ++Index)
	{
		Pairs.push_back(MakePair(Random, Index));
	}
	return Pairs;
}

std::vector<std::string> SplitLines(const std::string& Text)
{
	std::vector<std::string> Lines;
	std::istringstream In(Text);
	for (std::string Line; std::getline(In, Line);)
	{
		Lines.push_back(Line);
	}
	return Lines;
}

// The recorded text of each pair, by pair index.
std::vector<std::string> ReadGolden()
{
	std::ifstream File(GoldenPath);
	std::vector<std::string> Pairs;
	for (std::string Line; std::getline(File, Line);)
	{
		if (Line.rfind("pair ", 0) == 0)
		{
			Pairs.emplace_back();
		}
		if (!Pairs.empty())
		{
			Pairs.back() += Line + '\n';
		}
	}
	return Pairs;
}

void ExpectSameText(const std::string& Expected, const std::string& Actual, int32 Index, const char* Pass)
{
	if (Expected == Actual)
	{
		return;
	}
	const std::vector<std::string> ExpectedLines = SplitLines(Expected);
	const std::vector<std::string> ActualLines = SplitLines(Actual);
	std::size_t Line = 0;
	while (Line < ExpectedLines.size() && Line < ActualLines.size() && ExpectedLines[Line] == ActualLines[Line])
	{
		++Line;
	}
	ADD_FAILURE() << Pass << ": pair " << Index << " differs at its line " << Line << "\n expected: "
				  << (Line < ExpectedLines.size() ? ExpectedLines[Line] : "<end>")
				  << "\n actual:   " << (Line < ActualLines.size() ? ActualLines[Line] : "<end>");
}

void SetRunInSequence(bool bOn)
{
	IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable("bf.Debug.RunParallelForInSequence");
	ASSERT_NE(Variable, nullptr);
	ASSERT_TRUE(Variable->Set(bOn, ECVF_SetByConsole));
}

TEST(BooleanGoldenTest, EveryResultIsAsRecorded)
{
	const FAssertionHandler Previous = FDebug::SetAssertionHandler(&CountReport);
	const std::vector<FPair> Pairs = MakePairs();

	SetRunInSequence(true);
	std::vector<std::string> InSequence;
	for (int32 Index = 0; Index < NumPairs; ++Index)
	{
		InSequence.push_back(DescribePair(Pairs[static_cast<std::size_t>(Index)], Index, true));
	}

	if (std::getenv("BF_RECORD_BOOLEAN_GOLDEN") != nullptr)
	{
		std::ofstream File(GoldenPath);
		for (const std::string& Text : InSequence)
		{
			File << Text;
		}
		FDebug::SetAssertionHandler(Previous);
		GTEST_SKIP() << "recorded " << GoldenPath;
	}

	const std::vector<std::string> Golden = ReadGolden();
	ASSERT_EQ(Golden.size(), static_cast<std::size_t>(NumPairs)) << GoldenPath;
	for (int32 Index = 0; Index < NumPairs; ++Index)
	{
		ExpectSameText(Golden[static_cast<std::size_t>(Index)], InSequence[static_cast<std::size_t>(Index)], Index, "in sequence");
	}

	// In parallel, pairs at once and the tagging inside each call; the reports have been shown.
	SetRunInSequence(false);
	std::vector<std::string> InParallel(Pairs.size());
	ParallelFor(NumPairs, [&](int32 Index) {
		InParallel[static_cast<std::size_t>(Index)] = DescribePair(Pairs[static_cast<std::size_t>(Index)], Index, true);
	});
	for (int32 Index = 0; Index < NumPairs; ++Index)
	{
		std::string Expected = Golden[static_cast<std::size_t>(Index)];
		Expected = Expected.substr(0, Expected.rfind(" reports ")) + " reports 0\n";
		ExpectSameText(Expected, InParallel[static_cast<std::size_t>(Index)], Index, "in parallel");
	}
	FDebug::SetAssertionHandler(Previous);
}
}

namespace
{
	// Even-odd crossings of a ray to +x: the rule the inputs' rings are read by, without the engine.
	bool IsInsideRing(const FVector2D& Point, const std::vector<FVector2D>& Ring)
	{
		bool bInside = false;
		for (std::size_t Index = 0, Previous = Ring.size() - 1; Index < Ring.size(); Previous = Index++)
		{
			const FVector2D& A = Ring[Index];
			const FVector2D& B = Ring[Previous];
			if ((A.Y > Point.Y) != (B.Y > Point.Y) && Point.X < A.X + (Point.Y - A.Y) * (B.X - A.X) / (B.Y - A.Y))
			{
				bInside = !bInside;
			}
		}
		return bInside;
	}

	// Beyond this distance from an input's sides neither snapping nor the containment tolerance moves them.
	constexpr double ClearOfInputs = 4.0 + FBFBooleanEngine::ContainmentTolerance;

	double DistanceToInput(const FVector2D& Point, const FBFPolygon2D& Input)
	{
		double Distance = std::numeric_limits<double>::max();
		for (const std::vector<FVector2D>& Ring : Input.ToPointArrays())
		{
			for (std::size_t Index = 0; Index < Ring.size(); ++Index)
			{
				Distance = std::min(
					Distance, static_cast<double>(BFUtils2D::DistanceToSegment(Point, Ring[Index], Ring[(Index + 1) % Ring.size()])));
			}
		}
		return Distance;
	}

	bool IsInsideInput(const FVector2D& Point, const FBFPolygon2D& Input)
	{
		if (!IsInsideRing(Point, Input.Points))
		{
			return false;
		}
		return std::none_of(
			Input.Holes.begin(), Input.Holes.end(), [&Point](const FBFHoleRing2D& Hole) { return IsInsideRing(Point, Hole.Points); });
	}
}

// On the same pairs, each face that holds an interior point is covered by exactly the inputs that
// contain that point by the even-odd rule, wherever the point is farther from the input's sides
// than the engine's snapping and containment tolerance reach (nearer, the engine's snapped
// outlines decide); an interior point lies in its face.
TEST(BooleanGoldenTest, EveryFaceIsCoveredByTheInputsAroundItsInteriorPoint)
{
	const std::vector<FPair> Pairs = MakePairs();
	int32 NumChecked = 0;
	for (std::size_t Index = 0; Index < Pairs.size(); ++Index)
	{
		const FPair& Pair = Pairs[Index];
		for (const auto& [Face, Covering] : FBFBooleanEngine::Compute({Pair.A, Pair.B}, false))
		{
			FVector2D Point;
			if (!Face.GetInteriorPoint(Point))
			{
				EXPECT_TRUE(Covering.empty()) << "pair " << Index;
				continue;
			}
			ASSERT_TRUE(IsInsideInput(Point, Face)) << "pair " << Index;
			for (const FBFPolygon2D* Input : {&Pair.A, &Pair.B})
			{
				const bool bCovered = std::find(Covering.begin(), Covering.end(), Input->Guid) != Covering.end();
				if (DistanceToInput(Point, *Input) > ClearOfInputs)
				{
					EXPECT_EQ(bCovered, IsInsideInput(Point, *Input)) << "pair " << Index << " input " << Input->Guid.ToString();
					++NumChecked;
				}
			}
		}
	}
	EXPECT_GT(NumChecked, NumPairs);
}
