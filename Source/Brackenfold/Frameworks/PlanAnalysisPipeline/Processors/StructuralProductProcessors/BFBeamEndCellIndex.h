// FBFBeamEndCellIndex: beams by the unit cells their two plan ends lie in, so that the beams
// meeting a beam's end are found without comparing every pair.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"

#include <unordered_map>
#include <vector>

struct FBFProductInstance;

class FBFBeamEndCellIndex
{
public:
	// The cell (floor of x, floor of y) of a point; coordinates beyond 32 bits are clamped.
	struct FCellKey
	{
		int32 X = 0;
		int32 Y = 0;

		friend bool operator==(const FCellKey&, const FCellKey&) = default;
	};

	[[nodiscard]] static FCellKey CellOf(const FVector2D& Point);

	// Lists the beam, and lists it in the cells of its first and second plan positions (twice in
	// one cell when both lie there).
	void Add(FBFProductInstance* Beam);
	// Refills the start and end cells of the beams when beams were added since.
	void Rebuild();

	// The beams listed in the beam's start (or end) cell, in the order they were added.
	[[nodiscard]] std::vector<FBFProductInstance*> GetBeamsAtStartCell(FBFProductInstance* Beam);
	[[nodiscard]] std::vector<FBFProductInstance*> GetBeamsAtEndCell(FBFProductInstance* Beam);

	[[nodiscard]] const std::vector<FBFProductInstance*>& GetBeams() const { return Beams; }

private:
	struct FCellHash
	{
		std::size_t operator()(const FCellKey& Key) const;
	};

	[[nodiscard]] std::vector<FBFProductInstance*> BeamsAt(const std::unordered_map<FBFProductInstance*, FCellKey>& Cells, FBFProductInstance* Beam);

	std::vector<FBFProductInstance*> Beams;
	std::unordered_map<FCellKey, std::vector<FBFProductInstance*>, FCellHash> Cells;
	bool bDirty = false;
	std::unordered_map<FBFProductInstance*, FCellKey> StartCells;
	std::unordered_map<FBFProductInstance*, FCellKey> EndCells;
};
