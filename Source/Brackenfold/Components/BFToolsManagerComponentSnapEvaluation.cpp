// The cursor snap evaluation of the tools manager: candidates gathered near the cursor on every
// plane of the snap plane context, ranked, one winner applied, and the plumb-bob lines.
#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/BFConsoleVariables.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFSnapOriginDebugDrawing.h"
#include "Source/Brackenfold/Utils/BFPlacementUtils.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "Source/Brackenfold/Utils/Cursor/BFFarPolylineMemo.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <cmath>

namespace
{
// Snapping stops this far (squared) from the plane origin.
constexpr double MaxCursorDistanceSquared = 2.5e11;
// Point candidates nearer to each other than this (squared distances) are ranked by their kind.
constexpr float DistanceBand = 1.0f;

using FSelectedObjects = TSet<const UBFBaseDataObject*>;

// Selected objects first, then by distance outside the band; within it in focus first, the lower
// kind, the location nearer the origin.
struct FPointRanking
{
	const FSelectedObjects* Selected = nullptr;

	// Returns true when A ranks ahead of B. The tests run from strongest to weakest, and a later
	// one is reached only when the earlier ones leave the two points level.
	bool operator()(const FBFSnappablePoint& A, const FBFSnappablePoint& B) const
	{
		// Without a selection set this step is skipped; the grid points are sorted that way.
		if (Selected != nullptr)
		{
			const bool bA = Selected->Contains(A.Key.MainObject.Get());
			const bool bB = Selected->Contains(B.Key.MainObject.Get());
			if (bA != bB)
			{
				return bA;
			}
		}
		// The compared values are squared, so the band gets narrower in real distance the farther
		// both points lie from the cursor. Points at 10.0 and 10.04 have squares 100 and about
		// 100.8, which is inside the band, so focus and kind decide. Points at 10.0 and 10.1 give
		// 100 and about 102, so the nearer one wins at once.
		if (std::fabs(A.DistanceSquared - B.DistanceSquared) > DistanceBand)
		{
			return A.DistanceSquared < B.DistanceSquared;
		}
		if (A.bOutOfFocus != B.bOutOfFocus)
		{
			return !A.bOutOfFocus;
		}
		if (A.PointType != B.PointType)
		{
			return A.PointType < B.PointType;
		}
		// The last tie-break depends on position alone, so two points of the same kind and focus
		// do not swap places as the cursor moves slightly between them.
		return A.Location.SizeSquared() < B.Location.SizeSquared();
	}
};

struct FSegmentRanking
{
	// Must be set, unlike in the point ranking: the comparison reads it without a null test.
	const FSelectedObjects* Selected = nullptr;

	bool operator()(const FBFSnappableLineSegment& A, const FBFSnappableLineSegment& B) const
	{
		const bool bA = Selected->Contains(A.Key.MainObject.Get());
		const bool bB = Selected->Contains(B.Key.MainObject.Get());
		if (bA != bB)
		{
			return bA;
		}
		// Neither a band nor the focus plays a part for segments; among equally selected ones the
		// nearest simply comes first.
		return A.DistanceSquared < B.DistanceSquared;
	}
};

// Candidates of polylines on top of their level stay on the level's top plane, the others on its
// bottom plane; candidates without polyline attributes stay on every plane.
template <typename RecordType>
void FilterByPlane(std::vector<RecordType>& Records, EBFSelectionPlaneMode PlaneMode)
{
	std::erase_if(Records, [PlaneMode](const RecordType& Record) {
		const EBFPolylineAttributes Attributes = Record.Key.GetLineAttributes();
		if (Attributes == EBFPolylineAttributes{})
		{
			return false;
		}
		const bool bTop = EnumHasAnyFlags(Attributes, EBFPolylineAttributes::TopOfLevel);
		// A record on top of its level is kept for LevelTop and erased for LevelBottom; one
		// without the flag goes the other way round. In the Wysiwyg mode of the cursor's own plane
		// both kinds are erased, so polylines with attributes are left to the level's two planes.
		return PlaneMode != (bTop ? EBFSelectionPlaneMode::LevelTop : EBFSelectionPlaneMode::LevelBottom);
	});
}

FBFSnappablePoint MakeGridPoint(const FBFPlanePoint& Point)
{
	FBFSnappablePoint Grid;
	// The key names no data object. The point goes to State.GridPoints and not to State.Points, so
	// it is never entered in the snap registry.
	Grid.Key.KeyType = EBFSelectionKeyType::Unknown;
	Grid.bOutOfFocus = true;
	Grid.Location = Point.Point2D;
	Grid.Plane = Point.Plane;
	Grid.PointType = EBFSnappablePointType::GridPoint;
	return Grid;
}

FVector At(const FVector2D& Point, float Height) { return FVector(Point.X, Point.Y, double(Height)); }

void AddPlumbBobLines(FBFAppSnapState& State, const FBFSnapPlaneContext& PlaneContext, const FVector2D& Point)
{
	State.PlumbBobLines.emplace_back(At(Point, PlaneContext.LevelBottom), At(Point, PlaneContext.LevelTop));
	if (PlaneContext.ReferenceAboveTop >= 0.0f)
	{
		State.ExtendedPlumbBobLines.emplace_back(At(Point, PlaneContext.ReferenceAboveTop), At(Point, PlaneContext.LevelTop));
	}
	if (PlaneContext.ReferenceBelowBottom >= 0.0f)
	{
		State.ExtendedPlumbBobLines.emplace_back(At(Point, PlaneContext.LevelBottom), At(Point, PlaneContext.ReferenceBelowBottom));
	}
}
}

FBFAppSnapState UBFToolsManagerComponent::EvaluateSnapCandidates(FBFCursorContext Context, const FBFSnapPlaneContext& PlaneContext)
{
	FBFAppSnapState State;
	// Read once and used three times: to stop the evaluation, to fill the excluded keys and to
	// rank candidates of selected objects first.
	const std::vector<FBFSelectionKey> SelectedKeys = SelectionData != nullptr ? SelectionData->GetSelectedKeys() : std::vector<FBFSelectionKey>();
	const UBFDesignCanvas* Canvas = GetActiveCanvas();
	// The distance limit is compared squared: 2.5e11 is 500000 units from the plane origin.
	// Returning here also leaves out the plumb-bob lines, even when the context asks for them to
	// be drawn always.
	if (bSnappingSuspended || (bNoSnapWhileSelection && !SelectedKeys.empty()) || Context.Point.Point2D.SizeSquared() > MaxCursorDistanceSquared ||
		Canvas == nullptr || Canvas->IsGarbage())
	{
		return State;
	}

	// Lives outside the plane loop because the queries only hold a pointer to it. It stays empty
	// when the option is off, and the key tests in FilterCandidates then reject nothing.
	TSet<FBFSelectionKey> ExcludedKeys;
	if (bExcludeSelectionFromSnapping)
	{
		for (const FBFSelectionKey& Key : SelectedKeys)
		{
			ExcludedKeys.Add(Key);
		}
	}
	// At most one grid candidate is made per evaluation, from the cursor's own plane. Without a
	// snap origin it is just the cursor's position, and the grid branch further down does not
	// apply it.
	if (bSnappingEnabled && PlaneContext.LengthStep.has_value())
	{
		FBFPlanePoint Point = Context.Point;
		if (PlaneContext.SnapOrigin.has_value())
		{
			Point.SetPoint2D(BFUtils2D::SnapDistanceAlongDirection(PlaneContext.SnapOrigin->Point.Point2D, Point.Point2D, *PlaneContext.LengthStep));
		}
		State.GridPoints.push_back(MakeGridPoint(Point));
	}
	const UWorld* World = GetWorld();
	const UBFGameInstance* GameInstance = World != nullptr ? Cast<UBFGameInstance>(World->GetGameInstance()) : nullptr;
	const UBFTuneables* Tuneables = GameInstance != nullptr ? GameInstance->TuneableDataAsset.Get() : nullptr;
	// When a link from the world to the tuneables is missing, the radius comes from a
	// default-constructed settings struct.
	const float PixelRadius = Tuneables != nullptr ? Tuneables->SelectionParams.SnappingDistance : FBFSelectionDefaults().SnappingDistance;
	const UBFDataOwner* DataOwner = GetDataOwner();
	const bool bPlanView = DataOwner != nullptr && DataOwner->GetCameraMode() == EBFCameraMode::Plan;
	UBFProjectData* Project = GetProjectData();
	UBFFocusableDataObject* Root = FocusManager != nullptr ? FocusManager->GetFocusChain(Project).GetRootFocus(Project) : nullptr;

	for (const FBFSnapPlane& Entry : PlaneContext.Planes)
	{
		FBFSnapQuery Query;
		Query.CursorPoint = Context.Point;
		// The radius is set in pixels and turned into world units, so the reach on screen stays
		// the same at different zooms. With a radius of 12 pixels and 0.5 units per pixel the
		// tolerance is 6 units.
		Query.Tolerance = Context.GetWorldSizePerPixel(bPlanView) * PixelRadius;
		Query.GridTolerance = Query.Tolerance;
		Query.Visibility = FBFVisibilityManager::GetVisibilityState();
		Query.RootFocus = Root;
		Query.ExcludedKeys = &ExcludedKeys;
		Query.Plane = Entry.Plane;
		Query.Cursor = Context;
		// Only planes more than one unit above or below the cursor's need a projected cursor
		// point, and the size of a pixel is then asked again for that plane. Query.Cursor keeps
		// the unprojected context.
		if (std::fabs(Entry.Plane.W - Context.Point.Plane.W) > 1.0)
		{
			const FBFCursorContext Projected = Context.GetProjectedOntoPlane(Entry.Plane);
			Query.CursorPoint = Projected.Point;
			Query.Tolerance = Projected.GetWorldSizePerPixel(bPlanView) * PixelRadius;
			Query.GridTolerance = Query.Tolerance;
		}
		// Nothing moves between the two passes: the second reuses the first's far polylines.
		FBFFarPolylineMemo FarPolylines;
		// The memo belongs to one plane and one pair of passes. The query keeps its address, so
		// both gather calls must run while it is in scope.
		Query.FarPolylines = &FarPolylines;
		std::vector<FBFSnappablePoint> Points = GatherSnappablePoints(Query);
		std::vector<FBFSnappableLineSegment> Segments = GatherSnappableLineSegments(Query);
		if (Segments.size() > 1)
		{
			// Crossings are taken from segments that already passed the snapping options, and they
			// join the points before the plane filter so that it applies to them too.
			std::vector<FBFSnappablePoint> Crossings = BFSnapUtils::GetIntersectionSnapPoints(Segments, Query.CursorPoint.Point2D, Query.Tolerance);
			Points.insert(Points.end(), Crossings.begin(), Crossings.end());
		}
		if (PlaneContext.bLevelFocused && !PlaneContext.bSkipPlaneFilter)
		{
			FilterByPlane(Points, Entry.PlaneMode);
			FilterByPlane(Segments, Entry.PlaneMode);
		}
		// Candidates without polyline attributes can arrive once for each plane. These repeats are
		// harmless to the registry, which refuses an element it already holds for the same owner.
		State.Points.insert(State.Points.end(), Points.begin(), Points.end());
		State.Segments.insert(State.Segments.end(), Segments.begin(), Segments.end());
	}

	// Holds main objects, not keys, so selecting one part of an object favours all its candidates.
	FSelectedObjects Selected;
	for (const FBFSelectionKey& Key : SelectedKeys)
	{
		Selected.Add(Key.MainObject.Get());
	}
	// Sorting has to come before the choice below, which only looks at the front of each list.
	BFSnapUtils::SortCandidates(State.Points, FPointRanking{&Selected});
	BFSnapUtils::SortCandidates(State.GridPoints, FPointRanking{nullptr});
	BFSnapUtils::SortCandidates(State.Segments, FSegmentRanking{&Selected});

	// Any point beats all segments, even a nearer one. If the winning point cannot be applied, no
	// segment or grid point is tried in its place.
	if (!State.Points.empty())
	{
		const FBFSnappablePoint& Winner = State.Points.front();
		if (State.ApplyCandidate(Context, Winner))
		{
			State.Snapped = Winner;
			if (CVarDebugNodeName.GetValueOnGameThread() < 1)
			{
				State.SnapType = Winner.PointType;
			}
			else
			{
				const UBFBaseDataObject* Node = Winner.Key.SubObject1.Get();
				State.DebugLabel = Node != nullptr ? FText::FromString(Node->GetName()) : FText();
			}
		}
	}
	else if (!State.Segments.empty())
	{
		const FBFSnappableLineSegment& Nearest = State.Segments.front();
		// The foot of the cursor on the segment, in canvas coordinates as the gathering left it.
		FVector2D U = Nearest.Location;
		const std::optional<FBFSnapOrigin>& Origin = PlaneContext.SnapOrigin;
		// The drawing direction is compared on the canvas, where the cursor's location lies.
		const auto& Parents = Nearest.Key.ParentHierarchy;
		const bool bAlongDrawing = Origin.has_value() && !Nearest.bOutOfFocus &&
			BFSnapUtils::AreSegmentsParallel(BFPlacementUtils::PlacementToCanvas(Parents, Nearest.Start),
				BFPlacementUtils::PlacementToCanvas(Parents, Nearest.End), U, Origin->Point.Point2D);
		// The foot is moved by the length step for a segment out of focus, for an origin that asks
		// for it, or when the segment runs along the line being drawn. Otherwise it stays where
		// the cursor's foot fell.
		if (bSnappingEnabled && (Nearest.bOutOfFocus || (Origin.has_value() && Origin->bAlwaysLengthSnap) || bAlongDrawing) &&
			PlaneContext.LengthStep.has_value() && Origin.has_value())
		{
			U = BFUtils2D::SnapDistanceAlongDirection(Origin->Point.Point2D, U, *PlaneContext.LengthStep);
			DrawSnapOriginDebug(PlaneContext, Context);
		}
		// A separate candidate is built because the location may have moved and must go back from
		// the canvas to the segment's placement. State.Snapped receives the segment itself, with
		// its original foot.
		FBFSnappableObject Candidate;
		Candidate.Key = Nearest.Key;
		Candidate.bOutOfFocus = Nearest.bOutOfFocus;
		Candidate.DistanceSquared = Nearest.DistanceSquared;
		Candidate.Plane = Nearest.Plane;
		Candidate.Location = BFPlacementUtils::CanvasToPlacement(Parents, U);
		if (State.ApplyCandidate(Context, Candidate))
		{
			State.SnapType = EBFSnappablePointType::NearPoint;
			State.Snapped = Nearest;
		}
	}
	else if (bSnappingEnabled && !State.GridPoints.empty() && PlaneContext.SnapOrigin.has_value())
	{
		const FBFSnappablePoint& Grid = State.GridPoints.front();
		if (State.ApplyCandidate(Context, Grid))
		{
			State.SnapType = Grid.PointType;
			State.Snapped = Grid;
		}
	}

	if (State.bValid || PlaneContext.bAlwaysDrawPlumbBob != 0)
	{
		// With nothing snapped, the lines stand at the cursor instead.
		AddPlumbBobLines(State, PlaneContext, State.bValid ? State.SnappedPoint.Point2D : Context.Point.Point2D);
	}
	return State;
}

void UBFToolsManagerComponent::DrawSnapOriginDebug(const FBFSnapPlaneContext& PlaneContext, const FBFCursorContext& Context) const
{
	if (CVarDebugConcentricSnap.GetValueOnGameThread() && PlaneContext.SnapOrigin.has_value())
	{
		BFSnapOriginDebugDrawing::Draw(PlaneContext.SnapOrigin->Point.WorldLocation, Context.Point.WorldLocation);
	}
}
