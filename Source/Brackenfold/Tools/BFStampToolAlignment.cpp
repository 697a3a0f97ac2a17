// How the stamp finds the edge it lies against, the corner it slides into and its rotation.
#include "Source/Brackenfold/Tools/BFStampTool.h"

#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <cmath>
#include <limits>

namespace
{
// Stands for nothing found, so that any real distance compares as nearer.
constexpr float NoDistance = std::numeric_limits<float>::max();
constexpr int32 NearestInitialSize = 2048;
// Vertices this near the searched stretch of the edge count as corners on it.
constexpr double CornerReach = 1.0;

// Projects the point onto the line and clamps to its ends. For A (0,0), B (10,0) and the point
// (12,3), T is 120 / 100 = 1.2, clamped to 1, which gives (10,0). A segment without length returns
// A, avoiding a division by zero.
FVector2D ClosestPointOnSegment(const FVector2D& Point, const FVector2D& A, const FVector2D& B)
{
	const FVector2D AB = B - A;
	const double SquaredLength = AB.SizeSquared();
	if (SquaredLength <= 0.0)
	{
		return A;
	}
	const double T = std::clamp(FVector2D::DotProduct(Point - A, AB) / SquaredLength, 0.0, 1.0);
	return A + AB * T;
}

// Positive when B is turned from A in the direction from the X axis to the Y axis, negative the
// other way, zero when they are parallel.
double Cross(const FVector2D& A, const FVector2D& B) { return A.X * B.Y - A.Y * B.X; }

// Angles in [0, 360).
double Wrap360(double Degrees)
{
	// fmod keeps the sign of its input: -90 stays -90 here and becomes 270 below, while 450
	// becomes 90.
	const double Wrapped = std::fmod(Degrees, 360.0);
	return Wrapped < 0.0 ? Wrapped + 360.0 : Wrapped;
}

// An edge in the form the searches compare: its end points, its distance from the searched point,
// and the key that names its polyline and both nodes.
struct FFoundEdge
{
	FVector2D A;
	FVector2D B;
	float Distance = NoDistance;
	FBFSelectionKey Key;
};

std::optional<FFoundEdge> NearestEdgeOf(const FBFSpatialCacheQuery& Query, const UBFKeyPlanData* KeyPlan, const FVector2D& Point)
{
	const std::optional<FBFSpatialCacheResult> Nearest = Query.FindNearestToPoint(KeyPlan, Point, /*Limit=*/0, NearestInitialSize);
	// Both end nodes are needed to form a segment, so a result lacking either one counts as no
	// edge.
	if (!Nearest || Nearest->Entries.size() < 2 || Nearest->Entries[0].Node == nullptr || Nearest->Entries[1].Node == nullptr)
	{
		return std::nullopt;
	}
	FFoundEdge Edge;
	Edge.A = Nearest->Entries[0].Node->GetNodeCoords();
	Edge.B = Nearest->Entries[1].Node->GetNodeCoords();
	Edge.Distance = static_cast<float>(FVector2D::Distance(Point, ClosestPointOnSegment(Point, Edge.A, Edge.B)));
	Edge.Key.MainObject = Nearest->Owner.Get();
	Edge.Key.SubObject1 = Nearest->Entries[0].Node.Get();
	Edge.Key.SubObject2 = Nearest->Entries[1].Node.Get();
	Edge.Key.SubObjIndex1 = Nearest->Entries[0].Index;
	Edge.Key.SubObjIndex2 = Nearest->Entries[1].Index;
	Edge.Key.KeyType = EBFSelectionKeyType::LineSegment;
	return Edge;
}

// The vertex of the query's polylines nearest From among those within CornerReach of From-End;
// End itself when there is none.
FVector2D NearestVertexTowards(const FBFSpatialCacheQuery& Query, const UBFKeyPlanData* KeyPlan, const FVector2D& From, const FVector2D& End)
{
	std::vector<const UBFNodeData*> Nodes;
	Query.CrossingSegment(From, End, static_cast<float>(CornerReach)).Execute(KeyPlan, -1).CollectNodes(Nodes);
	FVector2D Best = End;
	// Starting from End's own distance means a vertex farther away than End cannot win. These
	// distances are squared, unlike CornerReach.
	double BestDistance = FVector2D::DistSquared(From, End);
	for (const UBFNodeData* Node : Nodes)
	{
		const FVector2D Vertex = Node->GetNodeCoords();
		const double Distance = FVector2D::DistSquared(From, Vertex);
		// Each vertex is measured itself, as a polyline passing near the stretch can have its
		// nodes far from it. From (0,0) to (10,0), the vertex (4,0.5) is taken; (6,3) is not,
		// being 3 away.
		if (Distance < BestDistance && FVector2D::Distance(Vertex, ClosestPointOnSegment(Vertex, From, End)) <= CornerReach)
		{
			Best = Vertex;
			BestDistance = Distance;
		}
	}
	return Best;
}
}

// A factor on the distance to other-kind geometry, not a length; 5 applies when the tuneables
// cannot be reached.
float UBFStampTool::GetLikeKindSnapBias() const
{
	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this);
	return Tuneables != nullptr ? Tuneables->StampToolSettings.LikeKindSnapBias : 5.0f;
}

bool UBFStampTool::FindNearestEdge(const FVector2D& Point, FBFKeyedLineSegment& OutEdge) const
{
	const UBFKeyPlanData* KeyPlan = ResolveStampKeyPlan();
	const FBFSpatialCacheQuery Query = GetKeyPlanQuery();
	const uint64 Visible = FBFVisibilityManager::GetVisibilityState().GetVisibleLayers();
	const uint64 LikeKind = static_cast<uint64>(GetCollisionAttributes());
	// Without like-kind attributes, every visible edge stands in for like-kind. With them, this
	// search is not narrowed to visible layers, whereas the one for other edges is.
	const std::optional<FFoundEdge> Like = NearestEdgeOf(LikeKind != 0 ? Query.WithAttributes(LikeKind) : Query.VisibleIn(Visible), KeyPlan, Point);
	const std::optional<FFoundEdge> Other = NearestEdgeOf(Query.VisibleIn(Visible).WithoutAttributes(LikeKind), KeyPlan, Point);
	const float LikeDistance = Like ? Like->Distance : NoDistance;
	const float OtherDistance = Other ? Other->Distance : NoDistance;
	// With a bias of 5 and a like-kind edge 12 away, another edge 3 away counts as 15 and loses,
	// while one 2 away counts as 10 and wins. A tie goes to the like-kind edge.
	const std::optional<FFoundEdge>& Chosen = (Other && OtherDistance * GetLikeKindSnapBias() < LikeDistance) ? Other : Like;
	if (!Chosen)
	{
		return false;
	}
	OutEdge = FBFKeyedLineSegment::FromPoints(Chosen->A, Chosen->B, Chosen->Key);
	return true;
}

void UBFStampTool::AlignStamp(const FVector2D& Point)
{
	bEdgeFound = FindNearestEdge(Point, NearestEdge);
	// Without an edge this gives a rotation of 0, while the projection and corner keep the values
	// of the last edge found.
	FVector2D Normal(0.0, 1.0);
	if (bEdgeFound)
	{
		const FVector2D A = NearestEdge.Start;
		const FVector2D B = NearestEdge.End;
		// Perpendicular points to the side where this cross product is negative, so it is flipped
		// for a cursor on the other side and Normal faces the cursor. For A (0,0), B (10,0) and
		// the point (5,2), the product is 20, and (0,-1) becomes (0,1).
		const bool bSide = Cross(B - A, Point - A) > 0.0;
		const FVector2D Perpendicular(B.Y - A.Y, A.X - B.X);
		Normal = Perpendicular.SizeSquared() > 1.0e-8 ? Perpendicular / Perpendicular.Size() : FVector2D(0.0, 0.0);
		if (bSide)
		{
			Normal = -Normal;
		}
		EdgeProjection = ClosestPointOnSegment(Point, A, B);
		EdgeDistance = static_cast<float>(FVector2D::Distance(Point, EdgeProjection));
		FindCorner(bSide);
	}

	if (StampMode == 1)
	{
		const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this);
		const double Threshold = Tuneables != nullptr ? Tuneables->MouseDragThreshold : 3.0;
		// So close to the anchor a tiny move would swing the angle widely, so the last angle is
		// kept. The anchor itself does not move in this mode.
		if (FVector2D::Distance(Point, StampAnchor) > Threshold)
		{
			bHasDragAngle = true;
			DragAngle = BFUtils2D::SignedAngleBetween(FVector2D(0.0, 1.0), BFUtils2D::SafeNormal(Point - StampAnchor));
		}
	}
	else
	{
		// Modes 0 and 2 carry the anchor along with the cursor; only mode 0 forgets the drag
		// angle, which mode 2 needs as its fixed rotation.
		StampAnchor = Point;
		if (StampMode == 0)
		{
			bHasDragAngle = false;
		}
	}
	StampRotation = BFUtils2D::SignedAngleBetween(FVector2D(0.0, 1.0), Normal);

	if (StampMode != 0)
	{
		return;
	}
	// The quarter turn that keeps the stamp nearest its previous angle, so that it does not flip
	// while the edge direction changes.
	if (bHasPreviousAngle)
	{
		double BestDifference = std::numeric_limits<double>::max();
		for (uint8 Turn = 0; Turn < 4; ++Turn)
		{
			const double Difference = std::abs(Wrap360(Turn * 90.0 + StampRotation) - PreviousAngle);
			if (Difference < BestDifference)
			{
				BestDifference = Difference;
				QuarterTurns = Turn;
			}
		}
	}
	// When the flag was off, QuarterTurns was left as it stood, and the angle it gives now becomes
	// the one later updates hold to.
	bHasPreviousAngle = true;
	PreviousAngle = static_cast<int32>(Wrap360(QuarterTurns * 90.0 + StampRotation));
}

// Collects corner candidates along the nearest edge and keeps the one with the least weighted
// distance to EdgeProjection, which AlignStamp must have set before. bSide tells on which side of
// the edge the cursor is.
void UBFStampTool::FindCorner(bool bSide)
{
	const UBFKeyPlanData* KeyPlan = ResolveStampKeyPlan();
	const FBFSpatialCacheQuery Query = GetKeyPlanQuery();
	const uint64 LikeKind = static_cast<uint64>(GetCollisionAttributes());
	const FBFSpatialCacheQuery Like = Query.WithAttributes(LikeKind);
	const FBFSpatialCacheQuery Others = Query.VisibleIn(FBFVisibilityManager::GetVisibilityState().GetVisibleLayers()).WithoutAttributes(LikeKind);
	const float Bias = GetLikeKindSnapBias();
	const FVector2D A = NearestEdge.Start;
	const FVector2D B = NearestEdge.End;

	CornerDistance = NoDistance;
	// CornerDistance holds the weighted distance: with a bias of 5, an other-kind corner 2 away is
	// stored as 10. Only a smaller value replaces it, so on a tie the earlier offer stays.
	const auto Offer = [this](const FVector2D& Candidate, float Weight, bool bOtherSide) {
		const float Distance = static_cast<float>(FVector2D::Distance(Candidate, EdgeProjection)) * Weight;
		if (Distance < CornerDistance)
		{
			CornerDistance = Distance;
			CornerPoint = Candidate;
			bCornerOnOtherSide = bOtherSide;
		}
	};
	// Like-kind comes first and so wins ties. With no vertex in reach the search returns the end
	// of the edge, so A and B are always candidates.
	for (const auto& [Kind, Weight] : {std::pair{&Like, 1.0f}, std::pair{&Others, Bias}})
	{
		Offer(NearestVertexTowards(*Kind, KeyPlan, EdgeProjection, A), Weight, bSide);
		Offer(NearestVertexTowards(*Kind, KeyPlan, EdgeProjection, B), Weight, !bSide);
	}

	// Where another kind of line crosses the edge, the nearest crossing to the projection.
	std::optional<FVector2D> Crossing;
	double CrossingDistance = std::numeric_limits<double>::max();
	// The rectangle only narrows the choice; whether a line really crosses the edge is decided by
	// the intersection test below.
	const FBFSpatialCacheResultSet Crossers = Others.InRect(A, B).Execute(KeyPlan, -1);
	for (const FBFSpatialCacheResult& Record : Crossers.Records)
	{
		if (Record.Entries.size() < 2 || Record.Entries[0].Node == nullptr || Record.Entries[1].Node == nullptr)
		{
			continue;
		}
		const FVector2D C = Record.Entries[0].Node->GetNodeCoords();
		const FVector2D D = Record.Entries[1].Node->GetNodeCoords();
		FVector2D Point;
		if (BFSnapUtils::AreSegmentsParallel(A, B, C, D) || !BFUtils2D::IntersectSegments(A, B, C, D, Point, 0.0f))
		{
			continue;
		}
		const double Distance = FVector2D::DistSquared(Point, EdgeProjection);
		if (Distance < CrossingDistance)
		{
			CrossingDistance = Distance;
			Crossing = Point;
		}
	}
	if (Crossing)
	{
		// Tells which end the crossing lies towards. With A (0,0), B (10,0) and the projection at
		// (6,0), a crossing at (2,0) is 8 from B against 4, so it lies towards A and gets the same
		// side as A's offer.
		const bool bBeyondProjection = FVector2D::Distance(*Crossing, B) >= FVector2D::Distance(EdgeProjection, B);
		// A vertex between the projection and the crossing is met first and is offered instead;
		// otherwise the crossing itself serves as the corner.
		Offer(NearestVertexTowards(Others, KeyPlan, EdgeProjection, *Crossing), Bias, bBeyondProjection ? bSide : !bSide);
	}
}
