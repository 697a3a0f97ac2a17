// FBFKeyPlanSnapIndex: where a key plan's polylines lie, so that a snap query asks only those that
// can offer a candidate near the cursor instead of every polyline of the plan. Each item is filed
// in a grid of the plan by the box of its nodes; items whose nodes cannot be boxed (none, one
// missing or not finite, or a node that belongs to another object, whose moves this index does not
// hear of) are always asked. The boxes follow node moves through the polyline change journal; the
// index is built again when the key plan's items, or any object's inners, changed.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"

#include <unordered_map>
#include <vector>

class UBFBaseDataObject;
class UBFKeyPlanData;
class UObject;

class FBFKeyPlanSnapIndex
{
public:
	// The positions in the key plan's list of all items that may offer a candidate within the
	// tolerance of the cursor, ascending (a polyline listed twice comes twice). With bSegments, also
	// the polylines that may have spatial children, which offer segments wherever they lie. False
	// when the index cannot answer (a cursor or tolerance that is not finite): the caller asks every item.
	bool FindCandidates(const UBFKeyPlanData& KeyPlan, const FVector2D& Cursor, float Tolerance, bool bSegments, std::vector<int32>& Out);

private:
	struct FSlot
	{
		FVector2D Min;
		FVector2D Max;
		// Cells of the grid the slot is filed in; X0 > X1 when it is filed in none.
		int32 X0 = 1;
		int32 X1 = 0;
		int32 Y0 = 1;
		int32 Y1 = 0;
		bool bPolyline = false;
		bool bBoxed = false;
		bool bSpatialChildren = false;
		bool bWide = false;
	};

	bool IsCurrent(const UBFKeyPlanData& KeyPlan) const;
	void Build(const UBFKeyPlanData& KeyPlan);
	// Reads the moves noted since the last read; false when they cannot be read (the index must be built).
	bool FollowMoves();
	void MeasureSlot(int32 Index);
	// Whether a boxed slot filed in cells is filed in the same cells with the box Min to Max.
	bool KeepsItsCells(int32 Index, const FVector2D& Min, const FVector2D& Max) const;
	void File(int32 Index);
	void Unfile(int32 Index);
	int32 CellX(double X) const;
	int32 CellY(double Y) const;
	std::vector<int32>& Cell(int32 X, int32 Y) { return Cells[static_cast<size_t>(Y) * static_cast<size_t>(CellsX) + static_cast<size_t>(X)]; }

	std::vector<const UBFBaseDataObject*> Items;
	std::vector<FSlot> Slots;
	// The slots of each polyline (more than one when it is listed more than once).
	std::unordered_map<const UObject*, std::vector<int32>> SlotsOf;
	// Always asked: unboxed slots; with segments, those with spatial children too.
	std::vector<int32> Unboxed;
	std::vector<int32> WithSpatialChildren;
	// Boxes that span too many cells: tested one by one.
	std::vector<int32> Wide;
	std::vector<std::vector<int32>> Cells;
	std::vector<uint32> SeenAt;
	uint32 QueryCount = 0;
	FVector2D Origin;
	double CellSize = 1.0;
	int32 CellsX = 0;
	int32 CellsY = 0;
	uint64 InnerListRevision = 0;
	uint64 UnlistedRevision = 0;
	uint64 JournalRead = 0;
	bool bBuilt = false;
};
