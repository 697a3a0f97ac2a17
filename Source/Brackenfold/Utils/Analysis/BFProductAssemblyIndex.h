// FBFProductAssemblyIndex: what the structural analysis of a key plan needs of its bays: each
// bay's assembly, flags and headings by bay index, its edges as keys, and look-ups by polyline id,
// start node and edge hash.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/MultiMap.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/Data/Structures/BFStructuralProductPrecursor.h"
#include "Source/Brackenfold/Utils/Analysis/BFKeyPlanEdge.h"
#include "Source/Brackenfold/Utils/Analysis/BFOwnerPriority.h"

#include <optional>
#include <vector>

class UBFPolyLineData;
struct FBFKeyPlanNodeTable;

struct FBFProductAssemblyIndex
{
	// Copies the bay polyline's assembly (precursors owned by the polyline), flags, outline and
	// edges; an open bay also gets the closing edge. False, with a report, for a polyline without
	// a structural bay role.
	bool AddBay(const UBFPolyLineData* Bay, FBFKeyPlanNodeTable& NodeTable);
	bool HasAssembly(const FGuid& OwnerId) const { return IndexByOwner.Contains(OwnerId); }
	// The bay's assembly; for an id never added, a report and an empty assembly.
	const FBFProductAssembly& GetAssembly(const FGuid& OwnerId) const;

	// By bay index; an index outside the bays is reported and gives the default.
	int32 GetIrregularFlag(int32 BayIndex) const;
	bool IsClosed(int32 BayIndex) const;
	int32 GetColumnOrientationIndex(int32 BayIndex) const;
	FVector2D GetBayHeading(int32 BayIndex) const;

	// A regular bay frames odd edges with its primary beam and even edges with its secondary beam;
	// an irregular bay (a frame line) frames every edge with its primary beam, else with its
	// secondary beam.
	std::optional<FBFStructuralProductPrecursor> GetBeamPrecursor(int32 BayIndex, int32 EdgeIndex) const;

	// The directions a column at a frame line's nodes may face: per edge between consecutive
	// points (and, closed with more than two points, from the first point to the last) its unit
	// vector, then that turned by +90 degrees (zero for an edge whose squared length is not above
	// 1e-8). A single point offers the heading turned by 0, 90, 180 and 270 degrees when
	// single-point drivers are on, else nothing.
	[[nodiscard]] static std::vector<FVector2D> GetColumnOrientations(const std::vector<FVector2D>& Points, const FVector2D& Heading, bool bClosed);

	TSet<FBFOwnerPriority> MakeOwnerPrioritySet() const;
	// The area of every outline, whatever the direction its points run in.
	void ComputeOutlineAreas();
	int32 NumBays() const { return static_cast<int32>(OwnerIds.size()); }
	void Reset();

	std::vector<FBFProductAssembly> Assemblies;
	std::vector<FGuid> OwnerIds;
	std::vector<int32> Priorities;
	std::vector<int32> IrregularFlags;
	std::vector<bool> ClosedFlags;
	std::vector<int32> ColumnOrientationIndices;
	std::vector<FVector2D> BayHeadings;
	TMultiMap<uint32, int32> BaysByEdgeHash;
	TMap<FGuid, int32> BayByStartNode;
	TMap<FGuid, int32> IndexByOwner;
	TMap<int32, std::vector<FBFKeyPlanEdge>> EdgesByBay;
	TMap<int32, std::vector<FGuid>> StartNodesByBay;
	TMap<FGuid, std::vector<FVector2D>> OutlinesByOwner;
	TMap<FGuid, float> AreasByOwner;

private:
	bool IsBayIndex(int32 BayIndex) const;
};
