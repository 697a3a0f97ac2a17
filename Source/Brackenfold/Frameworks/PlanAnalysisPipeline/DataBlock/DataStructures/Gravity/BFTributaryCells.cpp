#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryCells.h"

#include "Platform/Core/Math/IntPoint.h"
#include "Platform/Tasks/ParallelFor.h"
#include "Plugins/Voronoi/UEVoronoi/VoronoiCellBuilder.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryCellClip.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryConvexCells.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFUtils2DBoolean.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

namespace
{
using namespace BF::BuildingAnalysis;

// How far both ends of a segment item are pulled in before sampling.
constexpr double EndShrink = 2.0;
// One sample of a segment item per this many units of its length.
constexpr int32 SampleSpacing = 32;

// v divided by its length, or zero when its squared length is at most 1e-8.
FVector2D UnitOrZero(const FVector2D& Vector)
{
	const double SquaredLength = Vector | Vector;
	return SquaredLength > 1e-8 ? Vector / std::sqrt(SquaredLength) : FVector2D(0.0, 0.0);
}

// Nearest integer per axis, halves upward.
FIntPoint RoundToGrid(const FVector2D& Point)
{
	return FIntPoint(static_cast<int32>(std::floor(Point.X + 0.5)), static_cast<int32>(std::floor(Point.Y + 0.5)));
}

int32 TruncatedLength(double X, double Y)
{
	return static_cast<int32>(std::sqrt(X * X + Y * Y));
}

// The sample points of a segment between its rounded shrunk ends A and B: the count follows the
// length less about 4 units, one sample per 32 units and never fewer than 2.
std::vector<FIntPoint> SampleSegment(const FIntPoint& A, const FIntPoint& B)
{
	const int32 DX = B.X - A.X;
	const int32 DY = B.Y - A.Y;
	const int32 Length = TruncatedLength(DX, DY);
	int32 CX = 0;
	int32 CY = 0;
	if (Length != 0)
	{
		const float Q = 2.0f / static_cast<float>(Length);
		CX = static_cast<int32>(static_cast<float>(DX) * Q);
		CY = static_cast<int32>(static_cast<float>(DY) * Q);
	}
	const int32 Shortened = TruncatedLength(DX - 2 * CX, DY - 2 * CY);
	const int32 Count = std::max(2, Shortened / SampleSpacing);
	const float Step = 1.0f / static_cast<float>(Count - 1);
	std::vector<FIntPoint> Samples;
	Samples.reserve(static_cast<std::size_t>(Count));
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const float T = static_cast<float>(Index) * Step;
		Samples.emplace_back(static_cast<int32>(static_cast<float>(DX) * T + static_cast<float>(A.X)),
			static_cast<int32>(static_cast<float>(DY) * T + static_cast<float>(A.Y)));
	}
	return Samples;
}

struct FIntPointLess
{
	bool operator()(const FIntPoint& A, const FIntPoint& B) const { return A.X != B.X ? A.X < B.X : A.Y < B.Y; }
};

struct FSiteRange
{
	uint64 First = 0;
	uint64 Last = 0;
};

// The working data of one call: the sites of every item and, once computed, their cells.
class FTributaryCellComputation
{
public:
	FTributaryCellComputation(const std::vector<FVector2D>& OutlinePoints, FTributaryCellMap& InCells, FTributaryRawOutput* InRaw)
		: Outline(std::vector<std::vector<FVector2D>>{OutlinePoints})
		, OutlineBoxPoints(OutlinePoints)
		, bConvexOutline(IsConvexRing(OutlinePoints))
		, Cells(InCells)
		, Raw(InRaw)
	{
	}

	void AddSegmentSites(const std::vector<FTributarySegmentItem>& Items)
	{
		SegmentSites.reserve(Items.size());
		for (const FTributarySegmentItem& Item : Items)
		{
			const FVector2D Middle = (Item.Start + Item.End) * 0.5;
			const FIntPoint A = RoundToGrid(Item.Start + UnitOrZero(Middle - Item.Start) * EndShrink);
			const FIntPoint B = RoundToGrid(Item.End + UnitOrZero(Middle - Item.End) * EndShrink);
			FSiteRange Range;
			const std::vector<FIntPoint> Samples = SampleSegment(A, B);
			for (std::size_t Index = 0; Index < Samples.size(); ++Index)
			{
				const uint64 Site = Builder.AddPoint(Samples[Index]);
				RecordSite(Item.ItemId, Samples[Index]);
				Range.First = Index == 0 ? Site : std::min(Range.First, Site);
				Range.Last = Index == 0 ? Site : std::max(Range.Last, Site);
			}
			SegmentSites.push_back(Range);
			SegmentEnds.insert(A);
			SegmentEnds.insert(B);
		}
	}

	void AddPointSites(const std::vector<FTributaryPointItem>& Items)
	{
		PointSites.reserve(Items.size());
		for (const FTributaryPointItem& Item : Items)
		{
			const FIntPoint Point = RoundToGrid(Item.Position);
			RecordSite(Item.ItemId, Point);
			// A column standing on a wall's end shares the wall's site and gets no area of its own.
			if (SegmentEnds.count(Point) != 0)
			{
				PointSites.emplace_back();
				continue;
			}
			PointSites.emplace_back(Builder.AddPoint(Point));
		}
	}

	void ComputeCells()
	{
		Builder.ComputeCells(OutlineBoxPoints, SiteCells, 0.01f);
		SegmentResults.resize(SegmentSites.size());
		PointResults.resize(PointSites.size());
	}

	// The union of the item's sample cells, clipped to the outline, into the item's own slot.
	void ComputeSegmentItemArea(int32 ItemIndex)
	{
		FItemResult& Result = SegmentResults[ItemIndex];
		std::vector<FBFPolygon2D> ItemCells;
		for (uint64 Site = SegmentSites[ItemIndex].First; Site <= SegmentSites[ItemIndex].Last; ++Site)
		{
			if (std::optional<FBFPolygon2D> Cell = MakeCell(Site))
			{
				ItemCells.push_back(std::move(*Cell));
			}
		}
		if (Raw != nullptr)
		{
			Result.RawCells = ItemCells;
		}
		if (ItemCells.empty())
		{
			return;
		}
		// Each cell is cut to the outline before the union: the cells at the item's ends reach far
		// out of the box at a shallow slant, and the union of the whole cells loses their almost
		// straight corners, and with them a strip of the area, to the ring cleaning.
		// Cells cut without the boolean engine keep the edges they share exactly and are joined along
		// them; cells the engine cut go back to it for their union.
		std::vector<FBFPolygon2D> Inside;
		bool bExact = true;
		for (const FBFPolygon2D& Cell : ItemCells)
		{
			std::vector<FBFPolygon2D> Pieces = ClipCell(Cell, bExact);
			std::move(Pieces.begin(), Pieces.end(), std::back_inserter(Inside));
		}
		std::optional<std::vector<FBFPolygon2D>> Joined;
		if (Inside.size() > 1 && bExact)
		{
			Joined = JoinCellsAlongSharedEdges(Inside);
		}
		if (Joined)
		{
			Result.Area = std::move(*Joined);
		}
		else
		{
			Result.Area = Inside.size() <= 1 ? std::move(Inside) : BFUtils2D::UnionPolygons(Inside);
		}
	}

	void ComputePointItemArea(int32 ItemIndex)
	{
		if (!PointSites[ItemIndex])
		{
			return;
		}
		if (std::optional<FBFPolygon2D> Cell = MakeCell(*PointSites[ItemIndex]))
		{
			bool bExact = true;
			PointResults[ItemIndex].Area = ClipCell(*Cell, bExact);
		}
	}

	// On the calling thread, in item order: segment items, then point items.
	void MergeResults(const std::vector<FTributarySegmentItem>& SegmentItems, const std::vector<FTributaryPointItem>& PointItems)
	{
		for (std::size_t Index = 0; Index < SegmentItems.size(); ++Index)
		{
			if (Raw != nullptr && !SegmentResults[Index].RawCells.empty())
			{
				Append(Raw->Cells, SegmentItems[Index].ItemId, std::move(SegmentResults[Index].RawCells));
			}
		}
		MergeAreas(SegmentItems, PointItems, TakeAreas(), Cells);
	}

	// The items' areas, moved out.
	FTributaryItemAreas TakeAreas()
	{
		FTributaryItemAreas Areas;
		Areas.SegmentAreas.reserve(SegmentResults.size());
		for (FItemResult& Result : SegmentResults)
		{
			Areas.SegmentAreas.push_back(std::move(Result.Area));
		}
		Areas.PointAreas.reserve(PointResults.size());
		for (FItemResult& Result : PointResults)
		{
			Areas.PointAreas.push_back(std::move(Result.Area));
		}
		return Areas;
	}

	static void MergeAreas(const std::vector<FTributarySegmentItem>& SegmentItems, const std::vector<FTributaryPointItem>& PointItems,
		FTributaryItemAreas Areas, FTributaryCellMap& Map)
	{
		for (std::size_t Index = 0; Index < SegmentItems.size(); ++Index)
		{
			Append(Map, SegmentItems[Index].ItemId, std::move(Areas.SegmentAreas[Index]));
		}
		for (std::size_t Index = 0; Index < PointItems.size(); ++Index)
		{
			Append(Map, PointItems[Index].ItemId, std::move(Areas.PointAreas[Index]));
		}
	}

private:
	// The cells of the diagram are convex, so a convex outline cuts them exactly; bExact is cleared
	// when the cell had to go through the boolean engine.
	std::vector<FBFPolygon2D> ClipCell(const FBFPolygon2D& Cell, bool& bExact) const
	{
		if (IsWellInside(Cell, Outline))
		{
			return {Cell};
		}
		if (bConvexOutline)
		{
			std::optional<FBFPolygon2D> Clipped = ClipConvexCell(Cell, OutlineBoxPoints);
			return Clipped ? std::vector<FBFPolygon2D>{std::move(*Clipped)} : std::vector<FBFPolygon2D>{};
		}
		bExact = false;
		return BFUtils2D::IntersectPolygons(Cell, Outline);
	}

	void RecordSite(const FGuid& ItemId, const FIntPoint& Point)
	{
		if (Raw != nullptr)
		{
			Raw->Sites.push_back({ItemId, static_cast<double>(Point.X), static_cast<double>(Point.Y)});
		}
	}

	std::optional<FBFPolygon2D> MakeCell(uint64 Site) const
	{
		const std::vector<FVector2D>* Points = SiteCells.Find(Site);
		if (Points == nullptr || Points->empty())
		{
			return std::nullopt;
		}
		return MakeExactPolygon(*Points);
	}

	static void Append(FTributaryCellMap& Map, const FGuid& ItemId, std::vector<FBFPolygon2D> Polygons)
	{
		if (!Polygons.empty())
		{
			std::vector<FBFPolygon2D>& Entry = Map.FindOrAdd(ItemId);
			std::move(Polygons.begin(), Polygons.end(), std::back_inserter(Entry));
		}
	}

	struct FItemResult
	{
		std::vector<FBFPolygon2D> Area;
		std::vector<FBFPolygon2D> RawCells;
	};

	FBFPolygon2D Outline;
	const std::vector<FVector2D>& OutlineBoxPoints;
	bool bConvexOutline;
	FTributaryCellMap& Cells;
	FTributaryRawOutput* Raw;
	FVoronoiCellBuilder Builder;
	FVoronoiCellMap SiteCells;
	std::set<FIntPoint, FIntPointLess> SegmentEnds;
	std::vector<FSiteRange> SegmentSites;
	std::vector<std::optional<uint64>> PointSites;
	// One slot per item, written only by the item's task.
	std::vector<FItemResult> SegmentResults;
	std::vector<FItemResult> PointResults;
};

FTributaryShapeKey MakeCellsKey(const std::vector<FTributaryPointItem>& PointItems, const std::vector<FTributarySegmentItem>& SegmentItems,
	const std::vector<FVector2D>& OutlinePoints)
{
	FTributaryShapeKey Key;
	Key.Add(OutlinePoints);
	Key.Add(static_cast<double>(SegmentItems.size()));
	for (const FTributarySegmentItem& Item : SegmentItems)
	{
		Key.Add(Item.Start);
		Key.Add(Item.End);
	}
	Key.Add(static_cast<double>(PointItems.size()));
	for (const FTributaryPointItem& Item : PointItems)
	{
		Key.Add(Item.Position);
	}
	return Key;
}

FTributaryItemAreas CopyAreas(const FTributaryItemAreas& Areas)
{
	const auto Copy = [](const std::vector<std::vector<FBFPolygon2D>>& PerItem) {
		std::vector<std::vector<FBFPolygon2D>> Copied(PerItem.size());
		for (std::size_t Index = 0; Index < PerItem.size(); ++Index)
		{
			Copied[Index].reserve(PerItem[Index].size());
			for (const FBFPolygon2D& Polygon : PerItem[Index])
			{
				Copied[Index].push_back(CopyWithNewGuids(Polygon));
			}
		}
		return Copied;
	};
	return {Copy(Areas.SegmentAreas), Copy(Areas.PointAreas)};
}
}

void BF::BuildingAnalysis::ComputeTributaryCells(const std::vector<FTributaryPointItem>& PointItems,
	const std::vector<FTributarySegmentItem>& SegmentItems, const std::vector<FVector2D>& OutlinePoints, FTributaryCellMap& Cells,
	FTributaryRawOutput* Raw, FTributaryCellShapeCache* Shapes)
{
	if (OutlinePoints.empty())
	{
		return;
	}
	std::optional<FTributaryShapeKey> Key;
	if (Shapes != nullptr && Raw == nullptr)
	{
		Key = MakeCellsKey(PointItems, SegmentItems, OutlinePoints);
		if (const FTributaryItemAreas* Known = Shapes->Find(*Key))
		{
			FTributaryCellComputation::MergeAreas(SegmentItems, PointItems, CopyAreas(*Known), Cells);
			return;
		}
	}
	FTributaryCellComputation Computation(OutlinePoints, Cells, Raw);
	Computation.AddSegmentSites(SegmentItems);
	Computation.AddPointSites(PointItems);
	Computation.ComputeCells();
	ParallelFor("ParallelFor Task", static_cast<int32>(SegmentItems.size()), 1, [&](int32 Index) { Computation.ComputeSegmentItemArea(Index); });
	ParallelFor("ParallelFor Task", static_cast<int32>(PointItems.size()), 1, [&](int32 Index) { Computation.ComputePointItemArea(Index); });
	if (Key)
	{
		FTributaryItemAreas Areas = Computation.TakeAreas();
		Shapes->Add(std::move(*Key), CopyAreas(Areas));
		FTributaryCellComputation::MergeAreas(SegmentItems, PointItems, std::move(Areas), Cells);
		return;
	}
	Computation.MergeResults(SegmentItems, PointItems);
}
