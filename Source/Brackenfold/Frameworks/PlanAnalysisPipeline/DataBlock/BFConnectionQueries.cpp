/*
 * Answers geometric and ordering questions about instances, plan nodes and connections for the
 * analysis stages. The touch tests all reduce to one polygon intersection with a shared tolerance,
 * and the node queries all look positions up through PositionOfNode, which reports a missing id.
 * The orderings compute a key per element first and then sort stably, so equal keys give the same
 * result for the same input order.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFConnectionQueries.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFConnectionPointNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>
#include <limits>

namespace BF::BuildingAnalysis
{
namespace
{
constexpr float TouchTolerance = 1.0f;

bool PointTouches(const FVector2D& Point, const std::vector<FVector2D>& Positions)
{
	// A point is passed as a polygon of one point, so points and polylines share the same
	// intersection test and tolerance.
	const std::vector<FVector2D> OnePoint{Point};
	return BFUtils2D::Intersects(FBFPolygonView(OnePoint), FBFPolygonView(Positions), TouchTolerance);
}

FGuid Redirected(const FGuid& Id, const TMap<FGuid, FGuid>& Redirects)
{
	// Follows one step only: with A to B and B to C in the map, A gives B, not C.
	const FGuid* Target = Redirects.Find(Id);
	return Target != nullptr ? *Target : Id;
}
}

bool PointTouchesInstance(const FVector2D& Point, FBFProductInstance& Instance)
{
	return PointTouches(Point, Instance.Get2DLogicalPositions());
}

bool NodeInstanceTouchesPoint(const FVector2D& Point, const FConnectedInstanceNode& Node)
{
	return PointTouches(Point, Node.GetPlanPositions());
}

bool NodeInstanceTouchesAnyPolyline(const std::vector<std::vector<FVector2D>>& Polylines, const FConnectedInstanceNode& Node)
{
	const FBFPolygonView NodeView(Node.GetPlanPositions());
	// Stops at the first polyline that touches; an empty list gives false.
	return std::any_of(Polylines.begin(), Polylines.end(), [&NodeView](const std::vector<FVector2D>& Polyline) {
		return BFUtils2D::Intersects(FBFPolygonView(Polyline), NodeView, TouchTolerance);
	});
}

FBFProductInstance* FirstColumnOfPointNode(const FBFConnectionPointNode& Node)
{
	const auto Found = std::find_if(Node.EndInstances.begin(), Node.EndInstances.end(), [](const FBFProductInstance* Instance) {
		// Each entry is dereferenced until a column is found, so EndInstances must hold no null
		// pointers.
		return Instance->Role == EBFStructuralRole::Column;
	});
	return Found != Node.EndInstances.end() ? *Found : nullptr;
}

std::optional<FVector2D> PositionOfNode(const FNodePositions& Positions, const FGuid& Id)
{
	const FVector2D* Position = Positions.Find(Id);
	if (Position == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("No position for node %s", Id.ToString().c_str());
		return std::nullopt;
	}
	return *Position;
}

void SortNearerToOrigin(std::vector<FGuid>& Ids, const FNodePositions& Positions, const FGuid& OriginId)
{
	const std::optional<FVector2D> Origin = PositionOfNode(Positions, OriginId);
	if (!Origin)
	{
		// Without an origin there is no distance to sort by, so Ids keeps its order.
		return;
	}
	std::vector<std::pair<double, FGuid>> Keyed;
	Keyed.reserve(Ids.size());
	for (const FGuid& Id : Ids)
	{
		const std::optional<FVector2D> Position = PositionOfNode(Positions, Id);
		// Distances are worked out once per id, so a missing id is reported once and not at every
		// comparison. Squared distances sort like real ones: with the origin at (0, 0), ids at (3,
		// 4) and (1, 0) and one without a position get 25, 1 and infinity, and come out as second,
		// first, third.
		Keyed.emplace_back(Position ? FVector2D::DistSquared(*Position, *Origin) : std::numeric_limits<double>::infinity(), Id);
	}
	std::stable_sort(Keyed.begin(), Keyed.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
	for (size_t Index = 0; Index < Ids.size(); ++Index)
	{
		Ids[Index] = Keyed[Index].second;
	}
}

std::vector<FBFGuidPairKey> KeysWithFewerMembersFirst(const FConnectionSets& Connections)
{
	std::vector<std::pair<int32, FBFGuidPairKey>> Keyed;
	// The keys are copied out, so a caller can change the map while walking the returned list.
	for (const auto& [Key, Members] : Connections)
	{
		Keyed.emplace_back(Members.Num(), Key);
	}
	std::stable_sort(Keyed.begin(), Keyed.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
	std::vector<FBFGuidPairKey> Keys;
	Keys.reserve(Keyed.size());
	for (const auto& [Count, Key] : Keyed)
	{
		Keys.push_back(Key);
	}
	return Keys;
}

void RecordConnection(const FGuid& First, const FGuid& Second, const FGuid& Connected, const TMap<FGuid, FGuid>& Redirects,
	FConnectionSets& Connections)
{
	const FBFGuidPairKey Key(Redirected(First, Redirects), Redirected(Second, Redirects));
	// Connected is redirected before it enters the set, so two ids redirected to the same target
	// count as one member.
	Connections.FindOrAdd(Key).Add(Redirected(Connected, Redirects));
}

std::pair<FVector2D, FVector2D> StartNearerTo(const std::pair<FVector2D, FVector2D>& Segment, const FVector2D& Reference)
{
	// Strictly less, so a segment whose ends are equally far keeps its direction. For (0, 0) to
	// (10, 0) and reference (9, 0), the squared distances are 81 and 1, and the segment is turned.
	if (FVector2D::DistSquared(Segment.second, Reference) < FVector2D::DistSquared(Segment.first, Reference))
	{
		return {Segment.second, Segment.first};
	}
	return Segment;
}

bool IsNearerSegment(const std::pair<FVector2D, FVector2D>& A, const std::pair<FVector2D, FVector2D>& B, const FVector2D& Reference)
{
	return FVector2D::DistSquared(StartNearerTo(A, Reference).first, Reference)
		< FVector2D::DistSquared(StartNearerTo(B, Reference).first, Reference);
}

std::optional<FPlanEdgeItem> EdgeFromNodeIds(const FGuid& First, const FGuid& Second, const FNodePositions& Positions)
{
	// Both ids are looked up before either result is tested, so two missing ids give two reports.
	const std::optional<FVector2D> FirstPosition = PositionOfNode(Positions, First);
	const std::optional<FVector2D> SecondPosition = PositionOfNode(Positions, Second);
	if (!FirstPosition || !SecondPosition)
	{
		return std::nullopt;
	}
	return FPlanEdgeItem{{First, Second}, {*FirstPosition, *SecondPosition}, false};
}
}
