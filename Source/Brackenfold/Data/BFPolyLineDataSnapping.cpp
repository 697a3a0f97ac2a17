// The snap candidates a polyline offers: its nodes, midpoints and perpendicular feet, and its
// segments, on the visible layers only.
#include "Platform/Core/Math/MathUtility.h"
#include "Source/Brackenfold/Data/BFMayHaveSpatialChildren.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityUtils.h"
#include "Source/Brackenfold/Utils/Cursor/BFFarPolylineMemo.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResult.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace
{
// The foot of a perpendicular counts only this close to the segment.
constexpr double FootOnSegmentTolerance = 1e-4;

bool IsVisible(EBFPolylineAttributes Attributes, const FBFSnapQuery& Query)
{
	return BFVisibilityUtils::IsPolylineVisible(Attributes, Query.GetVisibleLayers());
}

// Distances are taken in double and compared in single precision.
bool IsWithin(double Distance, const FBFSnapQuery& Query)
{
	return static_cast<float>(Distance) <= Query.Tolerance;
}

FVector2D FootOnLine(const FVector2D& Point, const FVector2D& Start, const FVector2D& End)
{
	const FVector2D Direction = End - Start;
	const double LengthSquared = Direction.SizeSquared();
	if (LengthSquared <= 0.0)
	{
		return Start;
	}
	return Start + Direction * (((Point - Start) | Direction) / LengthSquared);
}

// Whether the box lies farther from the cursor than the tolerance, with room for the rounding of
// the distances.
bool BoxLiesBeyond(const FVector2D& Min, const FVector2D& Max, const FVector2D& Cursor, float Tolerance)
{
	const double DX = std::max({Min.X - Cursor.X, 0.0, Cursor.X - Max.X});
	const double DY = std::max({Min.Y - Cursor.Y, 0.0, Cursor.Y - Max.Y});
	const double Limit = double(Tolerance) * (1.0 + 1e-6) + 1e-3;
	return DX * DX + DY * DY > Limit * Limit;
}

// Whether the query passes over the polyline for lying far from the cursor, as the query's memo
// holds it when it has one.
bool IsFarFromCursor(const UBFPolyLineData& Polyline, const FBFSnapQuery& Query)
{
	if (!Query.bPassOverFarPolylines)
	{
		return false;
	}
	const FVector2D Cursor = Query.CursorPoint.Point2D;
	const auto Compute = [&Polyline, &Cursor, &Query] { return Polyline.NodesLieBeyond(Cursor, Query.Tolerance); };
	return Query.FarPolylines != nullptr ? Query.FarPolylines->FindOrCompute(&Polyline, Cursor, Query.Tolerance, Compute) : Compute();
}

template <typename RecordType>
void AppendWithPolyline(std::vector<RecordType>& Records, UBFPolyLineData* Polyline, std::vector<RecordType>& Out)
{
	for (RecordType& Record : Records)
	{
		Record.Key.ParentHierarchy.emplace_back(Polyline);
		Out.push_back(std::move(Record));
	}
}
}

// Every candidate of a polyline lies on one of its segments or within FootOnSegmentTolerance of one,
// so none is nearer the cursor than the box around its nodes. A kept box that lies beyond answers
// for the nodes inside it; one that does not is their own box, or the nodes are read again.
bool UBFPolyLineData::NodesLieBeyond(const FVector2D& Cursor, float Tolerance) const
{
	if (Nodes.empty() || !std::isfinite(Tolerance) || !std::isfinite(Cursor.X) || !std::isfinite(Cursor.Y))
	{
		return false;
	}
	if (const FBFPolylineNodeBounds::FBox* Kept = NodeBounds.Find(Nodes))
	{
		if (BoxLiesBeyond(Kept->Min, Kept->Max, Cursor, Tolerance))
		{
			return true;
		}
		if (Kept->bAsMade)
		{
			return false;
		}
	}
	FVector2D Min(INFINITY, INFINITY);
	FVector2D Max(-INFINITY, -INFINITY);
	// Only the moves of nodes inside the polyline reach its kept box.
	bool bAllInside = true;
	for (const TObjectPtr<UBFNodeData>& Node : Nodes)
	{
		if (Node == nullptr)
		{
			return false;
		}
		const FVector2D Point = Node->GetNodeCoords();
		if (!std::isfinite(Point.X) || !std::isfinite(Point.Y))
		{
			return false;
		}
		Min = FVector2D(std::min(Min.X, Point.X), std::min(Min.Y, Point.Y));
		Max = FVector2D(std::max(Max.X, Point.X), std::max(Max.Y, Point.Y));
		bAllInside = bAllInside && Node->GetOuter() == this;
	}
	if (bAllInside)
	{
		NodeBounds.Keep(Nodes, Min, Max);
	}
	return BoxLiesBeyond(Min, Max, Cursor, Tolerance);
}

bool UBFPolyLineData::GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const
{
	if (!IsVisible(GetAttributes(), Query))
	{
		return false;
	}
	const FVector2D Cursor = Query.CursorPoint.Point2D;
	if (IsFarFromCursor(*this, Query))
	{
		return false;
	}
	std::vector<FBFSnappablePoint> Records;
	// The key is made only for a candidate within the tolerance.
	auto Offer = [&](const FVector2D& Location, double Distance, int32 First, int32 Second, EBFSnappablePointType Type, bool bFromInference) {
		if (!IsWithin(Distance, Query))
		{
			return;
		}
		FBFSnappablePoint& Record = Records.emplace_back();
		Record.Key = GetSegmentKey(First, Second);
		Record.Key.KeyType = EBFSelectionKeyType::Point;
		Record.Location = Location;
		Record.DistanceSquared = static_cast<float>(Distance * Distance);
		Record.PointType = Type;
		Record.bFromInferenceOrigin = bFromInference;
	};
	const int32 Count = NumNodes();
	for (int32 C = 0; C < Count; ++C)
	{
		const int32 D = (C + 1) % Count;
		const FVector2D Node = Nodes[C]->GetNodeCoords();
		Offer(Node, FVector2D::Distance(Cursor, Node), C, -1, EBFSnappablePointType::NormalPoint, false);
		if (C == Count - 1 && !bIsClosed)
		{
			continue;
		}
		const FVector2D Next = Nodes[D]->GetNodeCoords();
		const FVector2D Midpoint = (Node + Next) * 0.5;
		Offer(Midpoint, FVector2D::Distance(Cursor, Midpoint), C, D, EBFSnappablePointType::Midpoint, false);
		if (Query.InferenceOrigin.has_value())
		{
			const FVector2D Foot = FootOnLine(*Query.InferenceOrigin, Node, Next);
			const FVector2D Nearest = FMath::ClosestPointOnSegment2D(*Query.InferenceOrigin, Node, Next);
			if (FVector2D::Distance(Foot, Nearest) <= FootOnSegmentTolerance)
			{
				Offer(Foot, FVector2D::Distance(Cursor, Foot), C, D, EBFSnappablePointType::PerpendicularPoint, true);
			}
		}
	}
	const bool bAny = !Records.empty();
	AppendWithPolyline(Records, const_cast<UBFPolyLineData*>(this), OutPoints);
	return bAny;
}

bool UBFPolyLineData::GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const
{
	const EBFPolylineAttributes Attributes = GetAttributes();
	if (!IsVisible(Attributes, Query))
	{
		return false;
	}
	const FVector2D Cursor = Query.CursorPoint.Point2D;
	// Far from the cursor, only spatial children could still offer segments.
	if (IsFarFromCursor(*this, Query) && !BFSpatialChildren::MayHaveSpatialChildrenKept(*this))
	{
		return false;
	}
	const bool bTopOfLevel = (static_cast<uint64>(Attributes) & static_cast<uint64>(EBFPolylineAttributes::TopOfLevel)) != 0;
	std::vector<FBFSpatialCacheResult> Segments;
	BFSpatialGraph::FQuerySettings Options;
	Options.IncludeMask = Query.GetVisibleLayers();
	BFSpatialGraph::GatherSpatialResults(BFSpatialGraph::Build(const_cast<UBFPolyLineData*>(this)), Options, Segments);
	std::vector<FBFSnappableLineSegment> Records;
	for (const FBFSpatialCacheResult& Segment : Segments)
	{
		if (Segment.Entries.size() < 2)
		{
			continue;
		}
		const FBFSpatialCacheEntry& From = Segment.Entries[0];
		const FBFSpatialCacheEntry& To = Segment.Entries[1];
		const UBFNodeData* Start = From.Node.Get();
		const UBFNodeData* End = To.Node.Get();
		if (Start == nullptr || End == nullptr)
		{
			continue;
		}
		const FVector2D Nearest = FMath::ClosestPointOnSegment2D(Cursor, Start->GetNodeCoords(), End->GetNodeCoords());
		const double Distance = FVector2D::Distance(Cursor, Nearest);
		if (!IsWithin(Distance, Query))
		{
			continue;
		}
		FBFSnappableLineSegment& Record = Records.emplace_back();
		Record.Key = GetSegmentKey(From.Index, To.Index);
		Record.Key.KeyType = bTopOfLevel ? EBFSelectionKeyType::LineSegmentTop : EBFSelectionKeyType::LineSegment;
		Record.Location = Nearest;
		Record.DistanceSquared = static_cast<float>(Distance * Distance);
		Record.Start = Start->GetNodeCoords();
		Record.End = End->GetNodeCoords();
	}
	const bool bAny = !Records.empty();
	AppendWithPolyline(Records, const_cast<UBFPolyLineData*>(this), OutSegments);
	return bAny;
}
