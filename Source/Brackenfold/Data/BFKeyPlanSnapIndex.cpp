/*
 * Answers a snap query by bringing the index up to date, gathering the slots whose boxes meet a
 * square around the cursor, and sorting their positions. While items and revisions still match,
 * moves are patched in slot by slot from the change journal; otherwise everything is measured and
 * filed anew. A polyline slot has one place at a time: the grid cells under its box, the wide list
 * or the unboxed list. Its flags and cell range tell which, so a slot that leaves its place is
 * unfiled before its box changes and filed again afterwards.
 */
#include "Source/Brackenfold/Data/BFKeyPlanSnapIndex.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFMayHaveSpatialChildren.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFPolylineChangeJournal.h"
#include "Source/Brackenfold/Data/BFPolylineOwnNodeBox.h"

#include <algorithm>
#include <cmath>

namespace
{
// A box filed in more cells than this is tested on its own.
constexpr int64 MaxCellsPerSlot = 64;
// The grid has about this many cells per boxed item, at most MaxCells.
constexpr double CellsPerItem = 1.0;
constexpr int64 MaxCells = 1 << 20;

// The polyline's candidates all lie within its node box (the far test's own reasoning), so the
// square of this half-side around the cursor holds every box that can offer one.
double ReachOf(float Tolerance)
{
	// The slack keeps rounding at the square's edge from dropping a box: a tolerance of 10 gives a
	// reach of 10.0101.
	return double(Tolerance) * (1.0 + 1e-5) + 1e-2;
}

void EraseValue(std::vector<int32>& Values, int32 Value)
{
	Values.erase(std::remove(Values.begin(), Values.end(), Value), Values.end());
}
}

bool FBFKeyPlanSnapIndex::IsCurrent(const UBFKeyPlanData& KeyPlan) const
{
	// Results are positions in the item list, so the same items in another order, or a list of
	// another length, also make the index stale.
	if (!bBuilt || InnerListRevision != FUObjectHashTables::Get().GetInnerListRevision() ||
		UnlistedRevision != FBFPolylineChangeJournal::Get().GetUnlistedRevision())
	{
		return false;
	}
	const std::vector<TObjectPtr<UBFBaseDataObject>>& Now = KeyPlan.KeyplanItems.GetAllItems();
	return std::equal(Now.begin(), Now.end(), Items.begin(), Items.end(),
		[](const TObjectPtr<UBFBaseDataObject>& Item, const UBFBaseDataObject* Kept) { return Item.Get() == Kept; });
}

void FBFKeyPlanSnapIndex::MeasureSlot(int32 Index)
{
	// The flag is cleared first, so a failed measurement leaves the slot unboxed. Its old Min and
	// Max stay behind, but they are read only while bBoxed is set.
	FSlot& Slot = Slots[static_cast<size_t>(Index)];
	Slot.bBoxed = false;
	const UBFPolyLineData* Polyline = Slot.bPolyline ? static_cast<const UBFPolyLineData*>(Items[static_cast<size_t>(Index)]) : nullptr;
	FVector2D Min;
	FVector2D Max;
	if (Polyline == nullptr || !BFMeasureOwnNodeBox(*Polyline, Min, Max))
	{
		return;
	}
	Slot.Min = Min;
	Slot.Max = Max;
	Slot.bBoxed = true;
}

int32 FBFKeyPlanSnapIndex::CellX(double X) const
{
	// Clamped while still a double, since converting a value beyond int32 is undefined. With
	// origin 0, cells of 2 and 5 columns, X = 7 gives column 3, -3 gives 0 and 40 gives 4.
	const double Cell = std::floor((X - Origin.X) / CellSize);
	return static_cast<int32>(std::clamp(Cell, 0.0, double(CellsX - 1)));
}

int32 FBFKeyPlanSnapIndex::CellY(double Y) const
{
	const double Cell = std::floor((Y - Origin.Y) / CellSize);
	return static_cast<int32>(std::clamp(Cell, 0.0, double(CellsY - 1)));
}

bool FBFKeyPlanSnapIndex::KeepsItsCells(int32 Index, const FVector2D& Min, const FVector2D& Max) const
{
	// Unboxed and wide slots fail here, so their moves go through Unfile and File, which may put
	// them in another list.
	const FSlot& Slot = Slots[static_cast<size_t>(Index)];
	return Slot.bPolyline && Slot.bBoxed && !Slot.bWide && Slot.X0 <= Slot.X1 && CellX(Min.X) == Slot.X0 && CellX(Max.X) == Slot.X1
		&& CellY(Min.Y) == Slot.Y0 && CellY(Max.Y) == Slot.Y1;
}

// Cells at the grid's edges also hold what lies beyond them, as a query clamped to the grid finds.
void FBFKeyPlanSnapIndex::File(int32 Index)
{
	// The slot must not be filed anywhere yet, or its index would be held twice.
	FSlot& Slot = Slots[static_cast<size_t>(Index)];
	if (!Slot.bPolyline)
	{
		return;
	}
	if (!Slot.bBoxed)
	{
		Unboxed.push_back(Index);
		return;
	}
	Slot.X0 = CellX(Slot.Min.X);
	Slot.X1 = CellX(Slot.Max.X);
	Slot.Y0 = CellY(Slot.Min.Y);
	Slot.Y1 = CellY(Slot.Max.Y);
	// Both ends count: 8 by 8 cells make 64 and stay in the grid, 9 by 8 make 72 and go to the
	// wide list.
	if (int64(Slot.X1 - Slot.X0 + 1) * int64(Slot.Y1 - Slot.Y0 + 1) > MaxCellsPerSlot)
	{
		Slot.X0 = 1;
		Slot.X1 = 0;
		Slot.bWide = true;
		Wide.push_back(Index);
		return;
	}
	for (int32 Y = Slot.Y0; Y <= Slot.Y1; ++Y)
	{
		for (int32 X = Slot.X0; X <= Slot.X1; ++X)
		{
			Cell(X, Y).push_back(Index);
		}
	}
}

void FBFKeyPlanSnapIndex::Unfile(int32 Index)
{
	// Searches where the slot's present flags and cell range say it is, so it must run before a
	// new measurement changes them.
	FSlot& Slot = Slots[static_cast<size_t>(Index)];
	if (!Slot.bPolyline)
	{
		return;
	}
	if (!Slot.bBoxed)
	{
		EraseValue(Unboxed, Index);
		return;
	}
	if (Slot.bWide)
	{
		EraseValue(Wide, Index);
		Slot.bWide = false;
		return;
	}
	for (int32 Y = Slot.Y0; Y <= Slot.Y1; ++Y)
	{
		for (int32 X = Slot.X0; X <= Slot.X1; ++X)
		{
			EraseValue(Cell(X, Y), Index);
		}
	}
	Slot.X0 = 1;
	Slot.X1 = 0;
}

void FBFKeyPlanSnapIndex::Build(const UBFKeyPlanData& KeyPlan)
{
	InnerListRevision = FUObjectHashTables::Get().GetInnerListRevision();
	UnlistedRevision = FBFPolylineChangeJournal::Get().GetUnlistedRevision();
	JournalRead = FBFPolylineChangeJournal::Get().MarkRead();
	const std::vector<TObjectPtr<UBFBaseDataObject>>& Now = KeyPlan.KeyplanItems.GetAllItems();
	Items.resize(Now.size());
	std::transform(Now.begin(), Now.end(), Items.begin(), [](const TObjectPtr<UBFBaseDataObject>& Item) { return Item.Get(); });
	Slots.assign(Items.size(), FSlot());
	SlotsOf.clear();
	Unboxed.clear();
	WithSpatialChildren.clear();
	Wide.clear();
	// Zero marks match no query, because the count is raised to 1 before the first one compares
	// them.
	SeenAt.assign(Items.size(), 0);
	QueryCount = 0;

	FVector2D Min(INFINITY, INFINITY);
	FVector2D Max(-INFINITY, -INFINITY);
	int64 Boxed = 0;
	for (size_t Index = 0; Index < Items.size(); ++Index)
	{
		// Null items and other kinds of object keep an unfiled slot, so that slot numbers stay
		// equal to list positions.
		const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(const_cast<UBFBaseDataObject*>(Items[Index]));
		if (Polyline == nullptr)
		{
			continue;
		}
		Slots[Index].bPolyline = true;
		SlotsOf[Polyline].push_back(static_cast<int32>(Index));
		MeasureSlot(static_cast<int32>(Index));
		// This list is filled here alone; FollowMoves leaves it as it is.
		if (BFSpatialChildren::MayHaveSpatialChildrenKept(*Polyline))
		{
			Slots[Index].bSpatialChildren = true;
			WithSpatialChildren.push_back(static_cast<int32>(Index));
		}
		if (Slots[Index].bBoxed)
		{
			Min = FVector2D(std::min(Min.X, Slots[Index].Min.X), std::min(Min.Y, Slots[Index].Min.Y));
			Max = FVector2D(std::max(Max.X, Slots[Index].Max.X), std::max(Max.Y, Slots[Index].Max.Y));
			++Boxed;
		}
	}
	// A square grid over the boxes with about CellsPerItem cells per box.
	const double Width = Boxed > 0 ? std::max(Max.X - Min.X, 1e-3) : 1.0;
	const double Height = Boxed > 0 ? std::max(Max.Y - Min.Y, 1e-3) : 1.0;
	// For example, 100 boxes over 200 by 50 give cells of side sqrt(10000 / 100) = 10, so 20
	// columns and 5 rows. The 1e-3 minimums avoid a zero cell size when the boxes share one point
	// or line.
	const double Wanted = std::clamp(double(Boxed) * CellsPerItem, 1.0, double(MaxCells));
	CellSize = std::max(std::sqrt(Width * Height / Wanted), 1e-3);
	CellsX = static_cast<int32>(std::clamp(std::ceil(Width / CellSize), 1.0, double(MaxCells)));
	// Rows are limited to what the columns leave of MaxCells, so a long, thin plan stays within
	// the total as well.
	CellsY = static_cast<int32>(std::clamp(std::ceil(Height / CellSize), 1.0, double(MaxCells) / CellsX));
	Origin = Boxed > 0 ? Min : FVector2D(0.0, 0.0);
	Cells.assign(static_cast<size_t>(CellsX) * static_cast<size_t>(CellsY), {});
	// Filing needs a second pass, since the grid's origin and cell size are known only after all
	// boxes are measured.
	for (size_t Index = 0; Index < Slots.size(); ++Index)
	{
		File(static_cast<int32>(Index));
	}
	bBuilt = true;
}

bool FBFKeyPlanSnapIndex::FollowMoves()
{
	FBFPolylineChangeJournal& Journal = FBFPolylineChangeJournal::Get();
	if (Journal.GetEnd() == JournalRead)
	{
		Journal.MarkRead();
		return true;
	}
	thread_local std::vector<FBFPolylineChangeJournal::FEntry> Moved;
	Moved.clear();
	// On failure JournalRead stays unchanged; the caller's Build sets it anew.
	if (!Journal.ReadSince(JournalRead, Moved))
	{
		return false;
	}
	JournalRead = Journal.GetEnd();
	for (const FBFPolylineChangeJournal::FEntry& Entry : Moved)
	{
		const auto Found = SlotsOf.find(Entry.Polyline);
		// The journal also reports polylines that are not items of this key plan.
		if (Found == SlotsOf.end())
		{
			continue;
		}
		for (const int32 Index : Found->second)
		{
			if (Entry.bMeasured && KeepsItsCells(Index, Entry.Min, Entry.Max))
			{
				// A drag's small step: filed where it was, with its new box (the cells' order is not read).
				Slots[static_cast<size_t>(Index)].Min = Entry.Min;
				Slots[static_cast<size_t>(Index)].Max = Entry.Max;
				continue;
			}
			Unfile(Index);
			if (Entry.bMeasured)
			{
				// The mover's box of the nodes, as MeasureSlot would find it.
				FSlot& Slot = Slots[static_cast<size_t>(Index)];
				Slot.Min = Entry.Min;
				Slot.Max = Entry.Max;
				Slot.bBoxed = true;
			}
			else
			{
				MeasureSlot(Index);
			}
			File(Index);
		}
	}
	return true;
}

bool FBFKeyPlanSnapIndex::FindCandidates(const UBFKeyPlanData& KeyPlan, const FVector2D& Cursor, float Tolerance, bool bSegments, std::vector<int32>& Out)
{
	Out.clear();
	// Rejected before the cell arithmetic, because clamping does not remove a NaN and its
	// conversion to an integer is undefined.
	if (!std::isfinite(Tolerance) || !std::isfinite(Cursor.X) || !std::isfinite(Cursor.Y))
	{
		return false;
	}
	// Moves are read only into a current index; a stale index and an unreadable journal both end
	// in Build.
	if (!IsCurrent(KeyPlan) || !FollowMoves())
	{
		Build(KeyPlan);
	}
	// When the 32-bit count wraps to 0, old marks could equal new counts, so all marks are cleared
	// and counting restarts at 1.
	if (++QueryCount == 0)
	{
		std::fill(SeenAt.begin(), SeenAt.end(), 0u);
		QueryCount = 1;
	}
	const double Reach = ReachOf(Tolerance);
	const FVector2D Low = Cursor - FVector2D(Reach, Reach);
	const FVector2D High = Cursor + FVector2D(Reach, Reach);
	// The mark keeps a slot that spans several cells from being taken twice. It is set only on
	// taking, so a polyline rejected by its box can still be added for its spatial children.
	auto Take = [this, &Out, &Low, &High](int32 Index, bool bTestBox) {
		if (SeenAt[static_cast<size_t>(Index)] == QueryCount)
		{
			return;
		}
		const FSlot& Slot = Slots[static_cast<size_t>(Index)];
		if (bTestBox && (Slot.Max.X < Low.X || Slot.Min.X > High.X || Slot.Max.Y < Low.Y || Slot.Min.Y > High.Y))
		{
			return;
		}
		SeenAt[static_cast<size_t>(Index)] = QueryCount;
		Out.push_back(Index);
	};
	const int32 X0 = CellX(Low.X);
	const int32 X1 = CellX(High.X);
	const int32 Y0 = CellY(Low.Y);
	const int32 Y1 = CellY(High.Y);
	// With 30 slots, a square over 6 by 6 cells would visit more cells than there are slots, so
	// the slots are scanned instead. That scan includes the wide ones, as they are boxed too.
	if (int64(X1 - X0 + 1) * int64(Y1 - Y0 + 1) > int64(Slots.size()))
	{
		// A reach that covers much of the grid: every box is tested once.
		for (size_t Index = 0; Index < Slots.size(); ++Index)
		{
			if (Slots[Index].bPolyline && Slots[Index].bBoxed)
			{
				Take(static_cast<int32>(Index), true);
			}
		}
	}
	else
	{
		for (int32 Y = Y0; Y <= Y1; ++Y)
		{
			for (int32 X = X0; X <= X1; ++X)
			{
				for (const int32 Index : Cell(X, Y))
				{
					Take(Index, true);
				}
			}
		}
		for (const int32 Index : Wide)
		{
			Take(Index, true);
		}
	}
	for (const int32 Index : Unboxed)
	{
		Take(Index, false);
	}
	if (bSegments)
	{
		for (const int32 Index : WithSpatialChildren)
		{
			Take(Index, false);
		}
	}
	// Cell order and refiling leave the positions unordered, while callers are promised ascending
	// ones.
	std::sort(Out.begin(), Out.end());
	return true;
}
