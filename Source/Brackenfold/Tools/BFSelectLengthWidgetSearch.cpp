/*
 * Works out the end points of length widgets from a selected line to its parallel neighbours. Make
 * checks the selected segments and fixes the line, and the object it returns then answers any
 * number of cursor positions without changing. FindWidgets drops the cursor onto that line and
 * searches the spatial cache once for each side.
 */
#include "Source/Brackenfold/Tools/BFSelectLengthWidgetSearch.h"

#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Keys/BFKeyedLineSegment.h"
#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKey.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFEdgeUtils.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialUtils.h"

#include <algorithm>
#include <cmath>

namespace
{
	// Farther than this from the first segment's line, a selected end breaks the run.
	constexpr float CollinearTolerance = 1.0f;
	// The double-precision cosine of 90 degrees, which the side directions carry.
	constexpr double Cos90 = 6.123233995736766e-17;
	constexpr int32 NearestInitialSize = 2048;

	FVector2D ClosestPointOnSegment(const FVector2D& Point, const FVector2D& Start, const FVector2D& End)
	{
		const FVector2D Along = End - Start;
		const double LengthSquared = Along | Along;
		// A segment without length has no direction, and dividing by its squared length would
		// fail.
		if (LengthSquared <= 0.0)
		{
			return Start;
		}
		// Clamping keeps the result on the segment. From (0, 0) to (10, 0), the point (13, 4)
		// gives 130 / 100 = 1.3, which becomes 1 and yields (10, 0).
		const double T = std::clamp(((Point - Start) | Along) / LengthSquared, 0.0, 1.0);
		return Start + Along * T;
	}

	// The same segment in either direction.
	bool IsSameSegment(const FBFWeakRefSelectionKey& Key, const FBFSpatialCacheElement& Element)
	{
		return Key.MainObject == Element.ObjectId
			&& ((Key.SubObjectOne == Element.StartNodeId && Key.SubObjectTwo == Element.EndNodeId)
				|| (Key.SubObjectOne == Element.EndNodeId && Key.SubObjectTwo == Element.StartNodeId));
	}
}

std::optional<FBFSelectLengthWidgetSearch> FBFSelectLengthWidgetSearch::Make(const std::vector<FBFSelectionKey>& Keys)
{
	FBFKeyedLineSegment First;
	// The empty test comes first because front() on an empty vector is undefined.
	if (Keys.empty() || !BFEdgeUtils::MakeEdgeSegment(Keys.front(), First))
	{
		return std::nullopt;
	}
	FBFSelectLengthWidgetSearch Search;
	Search.FirstKey = Keys.front();
	Search.LineStart = First.Start;
	Search.LineEnd = First.End;
	Search.Direction = BFUtils2D::SafeNormal(First.End - First.Start);
	for (const FBFSelectionKey& Key : Keys)
	{
		FBFKeyedLineSegment Segment;
		if (!BFEdgeUtils::MakeEdgeSegment(Key, Segment))
		{
			return std::nullopt;
		}
		// Each end is measured against the first segment's line, not against its neighbour, so
		// small offsets cannot add up along the run. With a line on y = 0, an end at y = 0.8
		// passes and one at y = 1.5 rejects the whole selection.
		for (const FVector2D& End : {Segment.Start, Segment.End})
		{
			if (BFUtils2D::DistancePointToLine(End, Search.LineStart, Search.Direction) > CollinearTolerance)
			{
				return std::nullopt;
			}
		}
	}
	return Search;
}

FVector2D FBFSelectLengthWidgetSearch::ProjectOntoLine(const FVector2D& Point) const
{
	// The call works on a copy, so Direction stays as Make set it.
	FVector2D LineDirection = Direction;
	return BFUtils2D::ProjectPointOnLine(Point, LineStart, LineDirection);
}

std::vector<FBFSelectLengthWidgetSearch::FWidgetEnds> FBFSelectLengthWidgetSearch::FindWidgets(
	const UObject* Focused, const UBFProjectData* Project, const FVector2D& Cursor, uint64 VisibleLayers) const
{
	const FVector2D Foot = ProjectOntoLine(Cursor);
	const double Dx = Direction.X;
	const double Dy = Direction.Y;
	// The direction turned by a quarter each way. For (1, 0) the sides are (0, -1) and then (0,
	// 1), apart from a tiny remainder in X, and the widgets come back in this order.
	const FVector2D Sides[] = {FVector2D(Dy + Dx * Cos90, -Dx + Dy * Cos90), FVector2D(-Dy + Dx * Cos90, Dx + Dy * Cos90)};
	const FBFWeakRefSelectionKey Own(FirstKey);

	std::vector<FWidgetEnds> Widgets;
	for (const FVector2D& Side : Sides)
	{
		const FBFSpatialCacheQuery All = BFSpatialUtils::MakeSpatialQueryContext(Focused, /*bTopOfLevel=*/false, /*bRebuild=*/false);
		const FBox2D Bounds = All.GetBounds2D();
		// The diagonal of the cached bounds, so a search from a foot inside them reaches past
		// their edge on either side. Bounds of 300 by 400 give 500.
		const float Reach = static_cast<float>((Bounds.Max - Bounds.Min).Size());
		const FBFSpatialCacheQuery Visible = All.InRect(Foot, Foot + Side * static_cast<double>(Reach)).VisibleIn(VisibleLayers);
		std::vector<FBFSpatialCacheElement> Others = Visible.GetElements();
		// The first selected segment is parallel to itself and lies on the foot's line, so left in
		// it could win as the nearest.
		std::erase_if(Others, [&Own](const FBFSpatialCacheElement& Element) { return IsSameSegment(Own, Element); });
		const std::optional<FBFSpatialCacheResult> Nearest = FBFSpatialCacheQuery::FromElements(Visible, Others)
																 .ParallelTo(LineStart, LineEnd)
																 .ExcludeKeysNearPoint(Foot, CollinearTolerance, /*bOrient=*/false)
																 .FindNearestToPoint(Project, Foot, -1, NearestInitialSize);
		if (!Nearest || Nearest->Entries.size() < 2 || Nearest->Entries[0].Node == nullptr || Nearest->Entries[1].Node == nullptr)
		{
			continue;
		}
		const FVector2D Start = Nearest->Entries[0].Node->GetNodeCoords();
		const FVector2D End = Nearest->Entries[1].Node->GetNodeCoords();
		// The far end stays on the found segment. For a foot at (12, 0) and a segment from (0, 5)
		// to (10, 5) it is (10, 5), so the widget may slant.
		Widgets.push_back(FWidgetEnds{Foot, ClosestPointOnSegment(Foot, Start, End)});
	}
	return Widgets;
}
