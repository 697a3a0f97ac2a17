#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanEngine.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFTriangleGrid.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFPolygonBoolean.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFRingScan.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace
{
// Each ring of an input is tested against its outline moved as ContainsPoint moves it for the
// tolerance, triangulated once for the whole call; with cells, the grid finds the triangles near a
// point, so a test gives ContainsPoint's answer without scanning every triangle.
struct FMovedRing
{
	FBFTriangleGrid Grid;

	FMovedRing(const std::vector<FVector2D>& Moved, bool bWithCells)
		: Grid(Moved, FBFPolygonView(Moved).Triangulate(nullptr), bWithCells)
	{
	}

	// Read-only, so results may be tested from several threads.
	[[nodiscard]] bool Contains(const FVector2D& Point) const { return Grid.AnyContains(Point); }
};

// One ring of an input. A ring that keeps its clearance stays simple when moved, and its moved
// outline's triangles cover it, so a scan of its edges answers for them; only points the scan
// leaves undecided build the triangles, once.
class FRingContainment
{
public:
	FRingContainment(const std::vector<FVector2D>& RingPoints, float Tolerance, bool bHasClearance, bool bInWithCells)
		: bWithCells(bInWithCells)
	{
		std::vector<FVector2D> Moved = BFUtils2D::ComputeOffsetPoints(FBFPolygonView(RingPoints), -Tolerance, nullptr);
		if (bHasClearance)
		{
			Scan.emplace(std::move(Moved), bWithCells);
		}
		else
		{
			Triangles.emplace(Moved, bWithCells);
		}
	}

	[[nodiscard]] bool Contains(const FVector2D& Point) const
	{
		if (Scan.has_value())
		{
			const FBFRingScan::EAnswer Answer = Scan->Test(Point);
			if (Answer != FBFRingScan::EAnswer::Undecided)
			{
				return Answer == FBFRingScan::EAnswer::Inside;
			}
			std::call_once(TrianglesBuilt, [this] { Triangles.emplace(Scan->GetPoints(), bWithCells); });
		}
		return Triangles->Contains(Point);
	}

private:
	bool bWithCells;
	std::optional<FBFRingScan> Scan;
	mutable std::optional<FMovedRing> Triangles;
	mutable std::once_flag TrianglesBuilt;
};

// The moved rings of all inputs, outline then holes of each input in turn, each built on its own
// call of BuildRing so that rings may be built on several threads at once.
class FInputContainment
{
public:
	// NumPoints: how many points will be tested; for a few the rings are scanned without cells.
	// RingsWithClearance: one flag per ring in the same order, or none.
	FInputContainment(const std::vector<FBFPolygon2D>& Inputs, std::size_t NumPoints, const std::vector<uint8>* RingsWithClearance)
		: bWithCells(NumPoints >= MinPointsForCells)
	{
		auto HasClearance = [&](std::size_t Ring) {
			return RingsWithClearance != nullptr && Ring < RingsWithClearance->size() && (*RingsWithClearance)[Ring] != 0;
		};
		for (const FBFPolygon2D& Input : Inputs)
		{
			FirstRing.push_back(static_cast<int32>(Sources.size()));
			Sources.push_back(FRingSource{&Input.Points, FBFBooleanEngine::ContainmentTolerance, HasClearance(Sources.size())});
			for (const FBFHoleRing2D& Hole : Input.Holes)
			{
				Sources.push_back(FRingSource{&Hole.Points, -FBFBooleanEngine::ContainmentTolerance, HasClearance(Sources.size())});
			}
		}
		FirstRing.push_back(static_cast<int32>(Sources.size()));
		Rings.resize(Sources.size());
	}

	[[nodiscard]] int32 NumRings() const { return static_cast<int32>(Sources.size()); }

	// Every ring must be built before the first test.
	void BuildRing(int32 Ring)
	{
		const FRingSource& Source = Sources[static_cast<std::size_t>(Ring)];
		Rings[static_cast<std::size_t>(Ring)] = std::make_unique<FRingContainment>(*Source.Points, Source.Tolerance, Source.bHasClearance, bWithCells);
	}

	// Inside the input's moved outline and in none of its moved holes.
	[[nodiscard]] bool Contains(std::size_t Input, const FVector2D& Point) const
	{
		const int32 Outline = FirstRing[Input];
		if (!Rings[static_cast<std::size_t>(Outline)]->Contains(Point))
		{
			return false;
		}
		for (int32 Hole = Outline + 1; Hole < FirstRing[Input + 1]; ++Hole)
		{
			if (Rings[static_cast<std::size_t>(Hole)]->Contains(Point))
			{
				return false;
			}
		}
		return true;
	}

private:
	// Below this many tested points a scan of the triangles costs less than building the cells.
	static constexpr std::size_t MinPointsForCells = 8;

	struct FRingSource
	{
		const std::vector<FVector2D>* Points;
		float Tolerance;
		bool bHasClearance;
	};

	bool bWithCells;
	std::vector<FRingSource> Sources;
	std::vector<std::unique_ptr<FRingContainment>> Rings;
	std::vector<int32> FirstRing;
};

// Tagging runs on several threads from this many results, or from this many points of inputs and
// results together (below that, waking the other threads costs about what they would save).
constexpr int32 ParallelTaggingThreshold = 32;
constexpr std::size_t ParallelTaggingPoints = 8192;

std::size_t CountPoints(const std::vector<FBFPolygon2D>& Polygons)
{
	std::size_t Count = 0;
	for (const FBFPolygon2D& Polygon : Polygons)
	{
		Count += Polygon.Points.size();
		for (const FBFHoleRing2D& Hole : Polygon.Holes)
		{
			Count += Hole.Points.size();
		}
	}
	return Count;
}

// The phases up to the result polygons, on dense indices. False when the face walk fails.
bool CollectResults(const std::vector<FBFPolygon2D>& Inputs, bool bOuterBoundariesOnly, FBFBooleanArena& Arena,
	std::vector<FBFPolygon2D>& OutResults, std::vector<uint8>& OutRepeatsInputHole)
{
	FBFBooleanEngine::AddPolygons(Inputs, Arena);
	FBFBooleanEngine::BuildConnectivity(Arena);
	FBFBooleanEngine::SplitIntersections(Arena);
	BFPolygonBoolean::ResolveGraph(Arena);
	if (!FBFBooleanEngine::BuildEdgeIndex(Arena) || !FBFBooleanEngine::LinkFaces(Arena))
	{
		return false;
	}
	FBFBooleanEngine::ExtractFaces(Arena);
	FBFBooleanEngine::BuildContainmentTree(Arena);
	OutResults = bOuterBoundariesOnly ? FBFBooleanEngine::CollectOuterBoundaries(Arena)
									  : FBFBooleanEngine::CollectFacesWithHoles(Arena, OutRepeatsInputHole);
	return true;
}
}

FBFBooleanResult FBFBooleanEngine::Compute(const std::vector<FBFPolygon2D>& Polygons, bool bOuterBoundariesOnly)
{
	// The usable inputs: copied only when some must be dropped.
	auto IsUsable = [](const FBFPolygon2D& Polygon) { return Polygon.Points.size() >= 3; };
	std::vector<FBFPolygon2D> UsableCopies;
	const bool bAllUsable = std::all_of(Polygons.begin(), Polygons.end(), IsUsable);
	if (!bAllUsable)
	{
		std::copy_if(Polygons.begin(), Polygons.end(), std::back_inserter(UsableCopies), IsUsable);
	}
	const std::vector<FBFPolygon2D>& Inputs = bAllUsable ? Polygons : UsableCopies;
	if (Inputs.empty())
	{
		return {};
	}

	// The scratch state of this thread, unless a call on this thread is still using it (a task of
	// an outer loop run while this thread waits in an inner one).
	thread_local FBFBooleanArena ThreadArena;
	std::unique_ptr<FBFBooleanArena> OwnArena;
	FBFBooleanArena* Arena = &ThreadArena;
	if (ThreadArena.bInUse)
	{
		OwnArena = std::make_unique<FBFBooleanArena>();
		Arena = OwnArena.get();
	}
	Arena->Reset();
	Arena->bInUse = true;
	std::vector<FBFPolygon2D> Results;
	std::vector<uint8> RepeatsInputHole;
	const bool bLinked = CollectResults(Inputs, bOuterBoundariesOnly, *Arena, Results, RepeatsInputHole);
	// A copy: tagging may run other calls on this thread, and they reuse the arena.
	const std::vector<uint8> RingsWithClearance = Arena->bRingHasClearance;
	Arena->bInUse = false;
	if (!bLinked)
	{
		return {};
	}
	// A face that repeats a hole of one input is still a face of any other input that covers it.
	return TagResults(std::move(Results), Inputs, bOuterBoundariesOnly ? nullptr : &RepeatsInputHole, &RingsWithClearance);
}

FBFBooleanResult FBFBooleanEngine::TagResults(std::vector<FBFPolygon2D> Results, const std::vector<FBFPolygon2D>& Inputs,
	const std::vector<uint8>* DropWhenUncovered, const std::vector<uint8>* RingsWithClearance)
{
	std::optional<FInputContainment> Containment;
	if (!Results.empty())
	{
		Containment.emplace(Inputs, Results.size(), RingsWithClearance);
	}

	// The moved rings and the results' interior points first, all apart from one another; then the
	// tests of the points against the rings.
	const int32 NumResults = static_cast<int32>(Results.size());
	const int32 NumRings = Containment.has_value() ? Containment->NumRings() : 0;
	const bool bInSequence = NumResults < ParallelTaggingThreshold && CountPoints(Inputs) + CountPoints(Results) < ParallelTaggingPoints;
	std::vector<FVector2D> Interiors(Results.size());
	std::vector<uint8> bHasInterior(Results.size(), 0);
	std::vector<uint8> bTagged(Results.size(), 0);
	ParallelFor(
		NumRings + NumResults,
		[&](int32 Item) {
			if (Item < NumRings)
			{
				Containment->BuildRing(Item);
				return;
			}
			const std::size_t Index = static_cast<std::size_t>(Item - NumRings);
			const FBFPolygon2D& Result = Results[Index];
			if (Result.Points.size() <= 2)
			{
				return;
			}
			bTagged[Index] = 1;
			bHasInterior[Index] = Result.GetInteriorPoint(Interiors[Index]) ? 1 : 0;
		},
		bInSequence);

	std::vector<std::vector<FGuid>> Tags(Results.size());
	ParallelFor(
		NumResults,
		[&](int32 Index) {
			if (bHasInterior[static_cast<std::size_t>(Index)] == 0)
			{
				return;
			}
			for (std::size_t Input = 0; Input < Inputs.size(); ++Input)
			{
				if (Containment->Contains(Input, Interiors[static_cast<std::size_t>(Index)]))
				{
					Tags[static_cast<std::size_t>(Index)].push_back(Inputs[Input].Guid);
				}
			}
		},
		bInSequence);

	FBFBooleanResult Tagged;
	Tagged.Reserve(NumResults);
	for (std::size_t Index = 0; Index < Results.size(); ++Index)
	{
		const bool bDropped = DropWhenUncovered != nullptr && Index < DropWhenUncovered->size() && (*DropWhenUncovered)[Index] != 0
			&& Tags[Index].empty();
		if (bTagged[Index] != 0 && !bDropped)
		{
			Tagged.Add(std::move(Results[Index]), std::move(Tags[Index]));
		}
	}
	return Tagged;
}
