#include "Source/Brackenfold/Utils/Spatial/BFConvexVolumeTracker.h"

#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"

#include <cmath>

FBFConvexVolumeTracker::FBFConvexVolumeTracker(const FBFSpatialCacheQuery& Query)
	: Tree(Query.GetElementTree())
{
	std::vector<FCell> Walked;
	std::vector<int32> Depths;
	Query.WalkCells(
		[&](const FBoxCenterAndExtent& Bounds, int32 Depth) {
			FCell Cell;
			Cell.Center = Bounds.Center;
			Cell.Extent = Bounds.Extent;
			Cell.FirstElement = static_cast<int32>(Stored.size());
			Walked.push_back(Cell);
			Depths.push_back(Depth);
		},
		[&](const FBFSpatialCacheElement& Element) {
			Geometry.push_back({Element.Start, Element.End, Element.GetElevation()});
			Stored.push_back(&Element);
		});
	const int32 Count = static_cast<int32>(Walked.size());
	const int32 Elements = static_cast<int32>(Stored.size());
	auto ElementsBefore = [&](int32 Index) { return Index < Count ? Walked[static_cast<size_t>(Index)].FirstElement : Elements; };
	// A cell's subtree runs to the next cell no deeper than it.
	std::vector<int32> Open;
	for (int32 Index = 0; Index <= Count; ++Index)
	{
		while (!Open.empty() && (Index == Count || Depths[static_cast<size_t>(Open.back())] >= Depths[static_cast<size_t>(Index)]))
		{
			Walked[static_cast<size_t>(Open.back())].SubtreeEnd = Index;
			Open.pop_back();
		}
		if (Index < Count)
		{
			FCell& Cell = Walked[static_cast<size_t>(Index)];
			Cell.OwnElementsEnd = ElementsBefore(Index + 1);
			Open.push_back(Index);
		}
	}
	// Only cells whose subtree holds an element are kept (and the root): order and nesting stay.
	std::vector<int32> KeptBefore(static_cast<size_t>(Count) + 1, 0);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		FCell& Cell = Walked[static_cast<size_t>(Index)];
		Cell.SubtreeElementsEnd = ElementsBefore(Cell.SubtreeEnd);
		const bool bKept = Index == 0 || Cell.SubtreeElementsEnd > Cell.FirstElement;
		KeptBefore[static_cast<size_t>(Index) + 1] = KeptBefore[static_cast<size_t>(Index)] + (bKept ? 1 : 0);
		if (bKept)
		{
			Cells.push_back(Cell);
		}
	}
	for (FCell& Cell : Cells)
	{
		Cell.SubtreeEnd = KeptBefore[static_cast<size_t>(Cell.SubtreeEnd)];
	}
	Covers.assign(Stored.size(), EBFVolumeCover::None);
}

FBFConvexVolumeTracker::ERegion FBFConvexVolumeTracker::Locate(const FConvexVolume& Volume, const FCell& Cell)
{
	bool bInside = true;
	for (const FPlane& Plane : Volume.Planes)
	{
		const double Distance = Plane.PlaneDot(Cell.Center);
		const double PushOut = FVector::BoxPushOut(Plane.GetNormal(), Cell.Extent);
		// Far beyond what rounding moves a plane test of a point in the cell (or on a segment
		// between two such points), so a cell inside holds only segments no plane cuts and a cell
		// outside only segments some plane leaves wholly outside.
		const double Margin = 1e-9
				* (std::fabs(Plane.X * Cell.Center.X) + std::fabs(Plane.Y * Cell.Center.Y) + std::fabs(Plane.Z * Cell.Center.Z)
					+ std::fabs(Plane.W) + PushOut)
			+ 1e-6 * (std::fabs(Plane.X) + std::fabs(Plane.Y) + std::fabs(Plane.Z));
		// Strictly beyond the margin: a plane without a normal has none, and its test is exact.
		if (Distance - PushOut > Margin)
		{
			return ERegion::Outside;
		}
		// Written so that a plane test that is not a number leaves the cell across.
		if (!(Distance + PushOut < -Margin))
		{
			bInside = false;
		}
	}
	return bInside ? ERegion::Inside : ERegion::Across;
}

void FBFConvexVolumeTracker::Set(int32 Element, EBFVolumeCover Cover, FChanged Changed)
{
	EBFVolumeCover& Kept = Covers[static_cast<size_t>(Element)];
	if (Kept != Cover)
	{
		const EBFVolumeCover Before = Kept;
		Kept = Cover;
		Changed(Element, Before, Cover);
	}
}

void FBFConvexVolumeTracker::SetRange(int32 First, int32 End, EBFVolumeCover Cover, FChanged Changed)
{
	for (int32 Element = First; Element < End; ++Element)
	{
		Set(Element, Cover, Changed);
	}
}

void FBFConvexVolumeTracker::Update(const FConvexVolume& Volume, bool bKeepWhole, FChanged Changed)
{
	const int32 Count = static_cast<int32>(Cells.size());
	int32 Index = 0;
	while (Index < Count)
	{
		const FCell& Cell = Cells[static_cast<size_t>(Index)];
		// The root is always entered, and its elements may reach past its bounds.
		if (Index != 0)
		{
			const ERegion Now = Locate(Volume, Cell);
			const ERegion Before = bHasPrevious ? Locate(Previous, Cell) : ERegion::Outside;
			if (Now == Before && Now != ERegion::Across)
			{
				Index = Cell.SubtreeEnd;
				continue;
			}
			if (Now == ERegion::Inside)
			{
				SetRange(Cell.FirstElement, Cell.SubtreeElementsEnd, EBFVolumeCover::Whole, Changed);
				Index = Cell.SubtreeEnd;
				continue;
			}
			// A cell the search does not enter covers nothing below it.
			if (Now == ERegion::Outside || !Volume.IntersectBox(Cell.Center, Cell.Extent))
			{
				if (Before != ERegion::Outside)
				{
					SetRange(Cell.FirstElement, Cell.SubtreeElementsEnd, EBFVolumeCover::None, Changed);
				}
				Index = Cell.SubtreeEnd;
				continue;
			}
		}
		for (int32 Element = Cell.FirstElement; Element < Cell.OwnElementsEnd; ++Element)
		{
			const FGeometry& Segment = Geometry[static_cast<size_t>(Element)];
			Set(Element, BFConvexVolumeCover::Classify(Volume, bKeepWhole, Segment.Start, Segment.End, Segment.Elevation), Changed);
		}
		++Index;
	}
	Previous = Volume;
	bHasPrevious = true;
}

FBFSpatialCacheElement FBFConvexVolumeTracker::GetKept(int32 Element, EBFVolumeCover Cover) const
{
	const FBFSpatialCacheElement& Held = GetElement(Element);
	switch (Cover)
	{
	case EBFVolumeCover::AtStart:
		return Held.PointAt(true);
	case EBFVolumeCover::AtEnd:
		return Held.PointAt(false);
	default:
		return Held;
	}
}
