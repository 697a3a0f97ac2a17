// The snap candidates of one plane: the grid crossing and the points and segments the focused
// objects offer (or, with the selection refactor, the segments in a small frustum around the
// cursor from the spatial cache), filtered by the snapping options.
#include "Platform/Core/Math/IntRect.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"
#include "Source/Brackenfold/Data/Keys/BFKeyedLineSegment.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFPlacementUtils.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils3D.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialUtils.h"

#include <array>
#include <cmath>

namespace
{
// Half the side of the screen square searched around the cursor with the selection refactor.
constexpr int32 FrustumHalfSizePixels = 10;

// Falls back to the default grid settings when the world, the game instance or the tuneables are
// missing.
float GridLineSpacing(const UBFToolsManagerComponent& Tools)
{
	const UWorld* World = Tools.GetWorld();
	const UBFGameInstance* GameInstance = World != nullptr ? Cast<UBFGameInstance>(World->GetGameInstance()) : nullptr;
	const UBFTuneables* Tuneables = GameInstance != nullptr ? GameInstance->TuneableDataAsset.Get() : nullptr;
	return Tuneables != nullptr ? Tuneables->GridSnapSettings.GridLineSpacing : FBFGridSnapSettings().GridLineSpacing;
}

// The innermost entry of the focus chain whose object has spatial data.
UBFBaseDataObject* FindSpatialContextObject(const FBFFocusChain& FocusChain, const UBFProjectData* Project)
{
	const std::vector<UBFBaseDataObject*> Focusables = FocusChain.GetFocusables(Project);
	for (auto It = Focusables.rbegin(); It != Focusables.rend(); ++It)
	{
		if (Cast<IBFHasSpatialData>(*It) != nullptr)
		{
			return *It;
		}
	}
	return nullptr;
}
}

// Erases records in place; both gather methods use it, so points and segments obey the same
// options.
template <typename RecordType>
void UBFToolsManagerComponent::FilterCandidates(std::vector<RecordType>& Records, const FBFSnapQuery& Query) const
{
	// A lasting empty set, so that the reference below has something to bind to when the query
	// carries no keys.
	static const TSet<FBFSelectionKey> NoKeys;
	const TSet<FBFSelectionKey>& Excluded = Query.ExcludedKeys != nullptr ? *Query.ExcludedKeys : NoKeys;
	std::erase_if(Records, [&](const RecordType& Record) {
		if (bExcludeSelectionFromSnapping && Excluded.Contains(Record.Key))
		{
			return true;
		}
		if (bExcludeRelatedToSelection)
		{
			// The first test needs the same key; this one also drops candidates that merely share
			// a sub-object with an excluded key, such as a neighbour that would move along with
			// it. The cost is records times excluded keys.
			for (const FBFSelectionKey& Key : Excluded)
			{
				if (Record.Key.SharesSubObject(Key))
				{
					return true;
				}
			}
		}
		return SnappableFilters.IsFilteredOut(Record.Key) || (bIgnoreOutOfFocusSnaps && Record.bOutOfFocus);
	});
}

// Rounds the cursor to the nearest grid line on each axis separately and offers the crossing of
// the two lines if it is close enough. Returns whether a point was added.
bool UBFToolsManagerComponent::GetGridSnapPoint(const FVector2D& Origin, const FVector2D& Cursor, float Tolerance, std::vector<FBFSnappablePoint>& OutPoints) const
{
	const float Spacing = GridLineSpacing(*this);
	auto OnGrid = [Spacing](double Coordinate, double Offset) {
		// Adding a half and flooring rounds to the nearest line on both sides of the origin, which
		// a plain cast would not do. With spacing 50 and offset 0, coordinate 130 gives floor(3.1)
		// = 3 and so 150, and -130 gives floor(-2.1) = -3 and so -150.
		const int32 Line = static_cast<int32>(std::floor((Coordinate - Offset) / Spacing + 0.5));
		return static_cast<float>(static_cast<float>(Line) * Spacing + static_cast<float>(Offset));
	};
	const FVector2D Crossing(OnGrid(Cursor.X, Origin.X), OnGrid(Cursor.Y, Origin.Y));
	// The limit is exclusive: a crossing exactly at the tolerance is refused, and a tolerance of
	// zero accepts nothing.
	if (!(FVector2D::Distance(Crossing, Cursor) < double(Tolerance)))
	{
		return false;
	}
	FBFSnappablePoint& Point = OutPoints.emplace_back();
	UBFDesignCanvas* Canvas = GetActiveCanvas();
	Point.Key.MainObject = Canvas;
	Point.Key.KeyType = EBFSelectionKeyType::Unknown;
	// The hierarchy takes non-const objects while this method is const, hence the cast.
	Point.Key.ParentHierarchy = {Canvas, const_cast<UBFToolsManagerComponent*>(this)};
	// Marked out of focus, so it loses to focused points within the distance band and disappears
	// when out-of-focus snaps are ignored.
	Point.bOutOfFocus = true;
	Point.Location = Crossing;
	Point.PointType = EBFSnappablePointType::IntersectionPoint;
	return true;
}

std::vector<FBFSnappablePoint> UBFToolsManagerComponent::GatherSnappablePoints(const FBFSnapQuery& InQuery) const
{
	// Copied because the inference origin is filled in below. The copy still points to the
	// caller's excluded keys and far polyline memo, so what the memo collects reaches the segment
	// pass.
	FBFSnapQuery Query = InQuery;
	std::vector<FBFSnappablePoint> Points;
	static constexpr std::array<EBFVisibilityLayerName, 1> GridLayer{EBFVisibilityLayerName::Grid};
	// The grid crossing is offered only while the focus chain has exactly one entry and the grid
	// layer is visible.
	if (Query.Visibility.FocusChain.Entries.size() == 1 && Query.Visibility.Layers.AnyVisible(GridLayer))
	{
		GetGridSnapPoint(FVector2D(0.0, 0.0), Query.CursorPoint.Point2D, Query.GridTolerance, Points);
	}
	FVector2D InferenceOrigin;
	// The location is taken over only when the canvas reports that it has one; otherwise the query
	// keeps the value it came with.
	if (const UBFDesignCanvas* Canvas = GetActiveCanvas(); Canvas != nullptr && Canvas->GetLastingInferencePointLocation(InferenceOrigin))
	{
		Query.InferenceOrigin = InferenceOrigin;
	}
	// With the selection refactor the objects are not asked for points here. Points on segments
	// then come from the crossings that EvaluateSnapCandidates computes.
	if (!BFDataUtils::IsSelectionRefactorEnabled())
	{
		if (const IBFSnappableData* Root = Cast<IBFSnappableData>(Query.RootFocus.Get()))
		{
			Root->GetSnappablePoints(Points, Query);
		}
	}
	// Filtered also when the root did not say it added any: an excluded key never snaps.
	FilterCandidates(Points, Query);
	// The plane is stamped on the points that survive the filter, whatever their source set.
	for (FBFSnappablePoint& Point : Points)
	{
		Point.Plane = Query.Plane;
	}
	return Points;
}

std::vector<FBFSnappableLineSegment> UBFToolsManagerComponent::GatherSnappableLineSegments(const FBFSnapQuery& Query) const
{
	std::vector<FBFSnappableLineSegment> Segments;
	const IBFSnappableData* Root = Cast<IBFSnappableData>(Query.RootFocus.Get());
	// Without a root focus there are no segments on either path.
	if (Query.RootFocus.Get() == nullptr)
	{
		return Segments;
	}
	if (!BFDataUtils::IsSelectionRefactorEnabled())
	{
		if (Root == nullptr || !Root->GetSnappableLineSegments(Segments, Query))
		{
			return Segments;
		}
	}
	else
	{
		// These segments come without location, distance and plane; the loop below supplies them.
		Segments = GatherSegmentsInFrustum(Query);
	}
	// Filtering first spares the conversion and projection for segments that would be dropped
	// anyway.
	FilterCandidates(Segments, Query);
	const FVector2D Cursor = Query.CursorPoint.Point2D;
	for (FBFSnappableLineSegment& Segment : Segments)
	{
		// The ends lie in the segment's placement; the cursor's foot is taken on the canvas.
		const auto& Parents = Segment.Key.ParentHierarchy;
		const FBFKeyedLineSegment OnCanvas = FBFKeyedLineSegment::FromPoints(
			BFPlacementUtils::PlacementToCanvas(Parents, Segment.Start), BFPlacementUtils::PlacementToCanvas(Parents, Segment.End), Segment.Key);
		Segment.Location = BFSnapUtils::ClosestPointOnKeyedSegment(OnCanvas, Cursor);
		// This is the value the segment ranking sorts by. For a segment from (0, 0) to (100, 0) on
		// the canvas and the cursor at (30, 4), the foot is (30, 0) and the squared distance 16.
		Segment.DistanceSquared = static_cast<float>(FVector2D::DistSquared(Segment.Location, Cursor));
		Segment.Plane = Query.Plane;
	}
	return Segments;
}

// Finds segments through the spatial cache instead of asking the objects: a screen square becomes
// a frustum, the frustum is moved into the context object's space, and the hits become keys and
// then segments.
std::vector<FBFSnappableLineSegment> UBFToolsManagerComponent::GatherSegmentsInFrustum(const FBFSnapQuery& Query) const
{
	std::vector<FBFSnappableLineSegment> Segments;
	UBFProjectData* Project = GetProjectData();
	if (Project == nullptr || FocusManager == nullptr || Project->DesignOptions.empty())
	{
		return Segments;
	}
	const FBFFocusChain& FocusChain = FocusManager->GetFocusChain(Project);
	UBFBaseDataObject* ContextObject = FindSpatialContextObject(FocusChain, Project);
	IBFHasSpatialData* Root = Cast<IBFHasSpatialData>(FocusChain.GetRootFocus(Project));
	// Both ends of the transform are needed: the innermost object with spatial data, whose cache
	// is searched, and the root focus.
	if (ContextObject == nullptr || Root == nullptr)
	{
		return Segments;
	}
	const FVector2D Screen = Query.Cursor.ScreenPosition;
	// The square is measured in pixels and does not depend on the query's tolerance. A cursor at
	// (200, 150) searches from (190, 140) to (210, 160).
	FIntRect Rect(static_cast<int32>(Screen.X - FrustumHalfSizePixels), static_cast<int32>(Screen.Y - FrustumHalfSizePixels),
		static_cast<int32>(Screen.X + FrustumHalfSizePixels), static_cast<int32>(Screen.Y + FrustumHalfSizePixels));
	const FConvexVolume Frustum = Query.Cursor.GetScreenRectFrustum(Rect);
	// The inverse leaves out scale components too small to invert (the identity when all are).
	const FTransform ToContext = BFSpatialGraph::GetRootSpaceTransform(Root, ContextObject).Inverse();
	// Moving the one frustum into the context's space avoids transforming each cached record.
	const FConvexVolume Local = BFUtils3D::TransformConvexVolume(Frustum, ToContext);
	const FBFSpatialCacheQuery Search = BFSpatialUtils::MakeSpatialQueryContext(ContextObject, /*bTopOfLevel=*/false, /*bRebuild=*/false)
											.InConvexVolume(Local, /*bKeepWhole=*/true);
	const FBFSpatialCacheResultSet Results = Search.Execute(ContextObject, -1);
	std::vector<FBFSelectionKey> Keys;
	// A result without a source yields no keys, and the method then returns an empty list.
	if (Results.Source != nullptr)
	{
		BFSelectionKeys::AppendLineSegmentKeys(Keys, Results.Records, *Results.Source);
	}
	const std::vector<UBFBaseDataObject*> Focusables = FocusChain.GetFocusables(Project);
	const std::vector<UObject*> Chain(Focusables.begin(), Focusables.end());
	for (FBFSelectionKey& Key : Keys)
	{
		// A single node gives a point key: no segment to snap along.
		if (Key.SubObject2 == nullptr)
		{
			continue;
		}
		// Done before the key is used, so that both the line's ends and the key stored in the
		// segment come from the grafted key.
		Key.GraftOntoFocusChain(Chain);
		const FBFKeyedLineSegment Line = FBFKeyedLineSegment::FromNodeKey(Key);
		FBFSnappableLineSegment& Segment = Segments.emplace_back();
		Segment.Key = Key;
		Segment.Start = Line.Start;
		Segment.End = Line.End;
	}
	return Segments;
}
