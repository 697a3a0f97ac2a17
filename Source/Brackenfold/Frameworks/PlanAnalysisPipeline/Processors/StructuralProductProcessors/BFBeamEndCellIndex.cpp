/*
 * Files beams under the unit grid cells of their plan ends and answers which beams share a given
 * beam's start or end cell. Add fills the shared cell table at once and marks the index dirty; the
 * first query after that makes Rebuild work out each beam's own two cells, which BeamsAt then
 * looks up in the table. The table keeps the cells from the time of Add, so a beam's positions
 * must stay put afterwards.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBeamEndCellIndex.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"

#include <cmath>
#include <limits>

namespace
{
	// Floor puts -0.5 into cell -1, where a plain cast would give 0. The clamps come before the
	// cast because converting a double outside the int32 range is undefined; the negated
	// comparison also sends NaN to the minimum.
	int32 CellCoordinate(double Value)
	{
		const double Cell = std::floor(Value);
		if (!(Cell > static_cast<double>(std::numeric_limits<int32>::min())))
		{
			return std::numeric_limits<int32>::min();
		}
		if (Cell > static_cast<double>(std::numeric_limits<int32>::max()))
		{
			return std::numeric_limits<int32>::max();
		}
		return static_cast<int32>(Cell);
	}
}

FBFBeamEndCellIndex::FCellKey FBFBeamEndCellIndex::CellOf(const FVector2D& Point)
{
	return FCellKey{CellCoordinate(Point.X), CellCoordinate(Point.Y)};
}

std::size_t FBFBeamEndCellIndex::FCellHash::operator()(const FCellKey& Key) const
{
	// Y goes through uint32 first: a negative Y widened directly would fill the upper half with
	// ones and wipe out X.
	return std::hash<uint64>()((static_cast<uint64>(static_cast<uint32>(Key.X)) << 32) | static_cast<uint32>(Key.Y));
}

void FBFBeamEndCellIndex::Add(FBFProductInstance* Beam)
{
	Beams.push_back(Beam);
	const std::vector<FVector2D>& Ends = Beam->Get2DLogicalPositions();
	for (std::size_t End = 0; End < 2 && End < Ends.size(); ++End)
	{
		Cells[CellOf(Ends[End])].push_back(Beam);
	}
	bDirty = true;
}

void FBFBeamEndCellIndex::Rebuild()
{
	if (!bDirty)
	{
		return;
	}
	StartCells.clear();
	EndCells.clear();
	for (FBFProductInstance* Beam : Beams)
	{
		const std::vector<FVector2D>& Ends = Beam->Get2DLogicalPositions();
		if (Ends.size() >= 1)
		{
			StartCells[Beam] = CellOf(Ends[0]);
		}
		if (Ends.size() >= 2)
		{
			EndCells[Beam] = CellOf(Ends[1]);
		}
	}
	bDirty = false;
}

std::vector<FBFProductInstance*> FBFBeamEndCellIndex::GetBeamsAtStartCell(FBFProductInstance* Beam)
{
	Rebuild();
	return BeamsAt(StartCells, Beam);
}

std::vector<FBFProductInstance*> FBFBeamEndCellIndex::GetBeamsAtEndCell(FBFProductInstance* Beam)
{
	Rebuild();
	return BeamsAt(EndCells, Beam);
}

// The result includes the beam itself, since Add listed it there too. A beam that was not added,
// or lacks that end, gives an empty list.
std::vector<FBFProductInstance*> FBFBeamEndCellIndex::BeamsAt(const std::unordered_map<FBFProductInstance*, FCellKey>& Ends, FBFProductInstance* Beam)
{
	const auto End = Ends.find(Beam);
	if (End == Ends.end())
	{
		return {};
	}
	const auto Found = Cells.find(End->second);
	return Found != Cells.end() ? Found->second : std::vector<FBFProductInstance*>{};
}
