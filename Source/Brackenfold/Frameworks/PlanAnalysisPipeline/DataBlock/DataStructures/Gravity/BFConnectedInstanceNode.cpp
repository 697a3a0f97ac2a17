/*
 * Links structural nodes into the gravity load path, each link running from a support to the node
 * it carries. Every link passes through Connect, which writes it into both nodes' lists, and the
 * wall steps later read those lists to decide what is already carried. Order therefore matters:
 * columns must be linked to the walls above them before LinkToWallsAbove runs, and
 * LinkToWallsAbove must run before LinkToToppingsBelow. The geometric steps first narrow
 * candidates with a box query, then test the outlines themselves.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLinkedInstanceNodeNexus.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralRoleSet.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>

namespace BF::BuildingAnalysis
{
namespace
{
// In plan units. The box margins, outline tests and near-line test share it, so the box query does
// not drop a neighbour that the finer test would accept.
constexpr float Tolerance = 1.0f;

// Turns links into owning references. Expired links are dropped, so the result can be shorter than
// Links and its positions need not match.
std::vector<FConnectedInstanceNodeRef> Lock(const std::vector<FConnectedInstanceNodeLink>& Links)
{
	std::vector<FConnectedInstanceNodeRef> Nodes;
	Nodes.reserve(Links.size());
	for (const FConnectedInstanceNodeLink& Link : Links)
	{
		if (FConnectedInstanceNodeRef Node = Link.lock())
		{
			Nodes.push_back(std::move(Node));
		}
	}
	return Nodes;
}

bool ListsInstance(const FBFProductInstance& Connector, const FGuid& InstanceId)
{
	return std::find(Connector.ConnectedInstanceIds.begin(), Connector.ConnectedInstanceIds.end(), InstanceId)
		!= Connector.ConnectedInstanceIds.end();
}

// Connect(Support, Via) and Connect(Via, Supported) with a connector between them, else
// Connect(Support, Supported).
void ConnectThrough(const FConnectedInstanceNodeRef& Support, const FConnectedInstanceNodeRef& Via, const FConnectedInstanceNodeRef& Supported)
{
	if (Via)
	{
		FConnectedInstanceNode::Connect(Support, Via);
		FConnectedInstanceNode::Connect(Via, Supported);
	}
	else
	{
		FConnectedInstanceNode::Connect(Support, Supported);
	}
}

// The first node of the set with the role, or null.
FConnectedInstanceNodeRef FirstWithRole(const FConnectedInstanceNodeSet& Nodes, std::initializer_list<EBFStructuralRole> Roles)
{
	// Set order decides, not the order of Roles: with two roles given, a node of the second role
	// wins if it comes first in the set.
	for (const FConnectedInstanceNodeRef& Node : Nodes)
	{
		if (std::find(Roles.begin(), Roles.end(), Node->GetRole()) != Roles.end())
		{
			return Node;
		}
	}
	return nullptr;
}

// The toppings of the index whose outlines meet the stretches, each carrying the wall.
void ConnectToppingsAlong(const FConnectedInstanceNodeRef& Wall, const FConnectedInstanceNodeLookup& Toppings,
	const std::vector<std::vector<FVector2D>>& Stretches)
{
	for (const FConnectedInstanceNodeRef& Topping : Toppings.QueryBox(Wall->GetPlanBox(Tolerance)))
	{
		const FBFPolygonView ToppingView(Topping->GetPlanPositions());
		const bool bTouches = std::any_of(Stretches.begin(), Stretches.end(), [&](const std::vector<FVector2D>& Stretch) {
			return BFUtils2D::Intersects(FBFPolygonView(Stretch), ToppingView, Tolerance);
		});
		if (bTouches)
		{
			FConnectedInstanceNode::Connect(Topping, Wall);
		}
	}
}
}

FConnectedInstanceNodeRef FConnectedInstanceNode::Create(FBFProductInstance& InInstance, int32 InLevelIndex, const FGuid& InLevelId)
{
	auto Node = std::make_shared<FConnectedInstanceNode>();
	Node->Id = FGuid::NewGuid();
	Node->Instance = &InInstance;
	Node->LevelIndex = InLevelIndex;
	Node->InstanceId = InInstance.InstanceId;
	Node->LevelId = InLevelId;
	// The flags are fixed here while GetRole reads the instance each time, so a role changed after
	// creation leaves them stale.
	Node->bIsAccumulator = AccumulatorRoles.Contains(InInstance.Role);
	Node->bIsBeam = BeamRoles.Contains(InInstance.Role);
	Node->bIsTopping = ToppingRoles.Contains(InInstance.Role);
	Node->bIsWall = WallRoles.Contains(InInstance.Role);
	Node->bIsConnector = ConnectorRoles.Contains(InInstance.Role);
	return Node;
}

void FConnectedInstanceNode::Connect(const FConnectedInstanceNodeRef& Support, const FConnectedInstanceNodeRef& Supported)
{
	if (Support == Supported)
	{
		BF::ReportFailedAssertion(ESentryLevel::Error, "BFConnectedInstanceNode", 55, "Assertion Failed");
	}
	// Both arguments must be non-null. The lists hold non-owning links, so two nodes that refer to
	// each other do not keep each other alive.
	Support->Carries.push_back(Supported);
	Supported->SupportedBy.push_back(Support);
}

// Self carries the beams and any column or beam connector, while floor and foundation connectors
// carry Self. For column C, ending beam B, through-beam T and a connector K that lists only B and
// T, the links are C to B, C to T, T to K and K to B.
void FConnectedInstanceNode::LinkAtNexus(const FConnectedInstanceNodeRef& Self, const std::vector<FConnectedInstanceNodeRef>& Candidates,
	const FLinkedInstanceNodeNexus& Nexus, const std::vector<FConnectedInstanceNodeRef>& ThroughBeams)
{
	(void)Nexus;
	std::vector<FConnectedInstanceNodeRef> NexusBeams;
	FConnectedInstanceNodeSet Connectors;
	for (const FConnectedInstanceNodeRef& Candidate : Candidates)
	{
		if (Candidate == Self)
		{
			continue;
		}
		if (Candidate->bIsBeam)
		{
			NexusBeams.push_back(Candidate);
		}
		if (Candidate->bIsConnector)
		{
			Connectors.Add(Candidate);
		}
	}

	using enum EBFStructuralRole;
	// At most one connector is taken for each of these three cases, even if the nexus holds
	// several.
	if (FConnectedInstanceNodeRef Above = FirstWithRole(Connectors, {ColumnToColumnConnector, ColumnToBeamConnector}))
	{
		Connect(Self, Above);
	}
	if (FConnectedInstanceNodeRef FloorConnector = FirstWithRole(Connectors, {ColumnToFloorConnector}))
	{
		Connect(FloorConnector, Self);
	}
	if (FConnectedInstanceNodeRef FoundationConnector = FirstWithRole(Connectors, {ColumnToFoundationConnector}))
	{
		Connect(FoundationConnector, Self);
	}

	for (const FConnectedInstanceNodeRef& Beam : NexusBeams)
	{
		// The connector is looked up per beam, so one that joins Self to two beams is entered
		// twice in Self's Carries.
		ConnectThrough(Self, FindNodeConnectedToBoth(*Self, *Beam, Connectors), Beam);
	}

	for (const FConnectedInstanceNodeRef& ThroughBeam : ThroughBeams)
	{
		if (!ThroughBeam->bIsBeam)
		{
			continue;
		}
		// A through-beam that also counts as a wall gets no link from Self here, but can still
		// carry the ending beams below.
		if (Self->bIsAccumulator && !ThroughBeam->bIsWall)
		{
			ConnectThrough(Self, FindNodeConnectedToBoth(*Self, *ThroughBeam, Connectors), ThroughBeam);
		}
		// The through-beam carries each ending beam through the connector that joins them.
		for (const FConnectedInstanceNodeRef& Beam : NexusBeams)
		{
			// Unlike the links from Self, there is no direct fallback: without a shared connector
			// the two beams stay unlinked.
			if (FConnectedInstanceNodeRef Via = FindNodeConnectedToBoth(*Beam, *ThroughBeam, Connectors))
			{
				Connect(ThroughBeam, Via);
				Connect(Via, Beam);
			}
		}
	}
}

void FConnectedInstanceNode::LinkToToppingsBelow(const FConnectedInstanceNodeRef& Wall, const FConnectedInstanceNodeLookup& ToppingsBelow)
{
	const std::vector<FVector2D>& Line = Wall->GetPlanPositions();
	if (Line.size() < 2)
	{
		return;
	}
	// Only walls already in SupportedBy count as carrying. With a wall line from 0 to 500 and a
	// linked wall below it from 0 to 200, only floors touching 200 to 500 are connected.
	std::vector<std::vector<FVector2D>> CarriedStretches;
	for (const FConnectedInstanceNodeRef& Support : Wall->GetSupportedBy())
	{
		const std::vector<FVector2D>& Points = Support->GetPlanPositions();
		// The supporting wall must run along this wall's line; one that merely crosses it takes no
		// stretch away.
		if (Support->bIsWall && Points.size() >= 2 && BFUtils2D::AreBothPointsNearLine(Line[0], Line[1], Points[0], Points[1], Tolerance))
		{
			CarriedStretches.push_back(Points);
		}
	}
	const std::vector<std::vector<FVector2D>> Uncovered =
		BFUtils2D::ProjectPolygonsOntoLine(Line, std::move(CarriedStretches), /*bCovered=*/false);
	ConnectToppingsAlong(Wall, ToppingsBelow, Uncovered);
}

void FConnectedInstanceNode::LinkToToppingsOfLevel(const FConnectedInstanceNodeRef& Wall, const FConnectedInstanceNodeLookup& Toppings)
{
	// The whole outline is one stretch, so walls that already carry this one make no difference
	// here.
	ConnectToppingsAlong(Wall, Toppings, {Wall->GetPlanPositions()});
}

void FConnectedInstanceNode::LinkToWallsAbove(const FConnectedInstanceNodeRef& Wall, const FConnectedInstanceNodeLookup& WallsAbove)
{
	// FramingType must be set before this call; a node fresh from Create is Undefined and passes
	// as not platform-framed.
	if (Wall->FramingType == EBFFramingType::Platform)
	{
		return;
	}
	const std::vector<FVector2D>& Segment = Wall->GetPlanPositions();
	for (const FConnectedInstanceNodeRef& Above : WallsAbove.QueryBox(Wall->GetPlanBox(Tolerance)))
	{
		if (!Wall->OutlineIntersects(*Above))
		{
			continue;
		}
		const std::vector<FVector2D>& AboveSegment = Above->GetPlanPositions();
		FVector2D Crossing;
		// When no crossing point is found, the column check is skipped and touching outlines alone
		// are enough for a link.
		if (Segment.size() >= 2 && AboveSegment.size() >= 2
			&& BFUtils2D::IntersectSegments(Segment[0], Segment[1], AboveSegment[0], AboveSegment[1], Crossing, 0.0f))
		{
			const std::vector<FConnectedInstanceNodeRef> Supports = Above->GetSupportedBy();
			const bool bColumnAtCrossing = std::any_of(Supports.begin(), Supports.end(), [&Crossing](const FConnectedInstanceNodeRef& Support) {
				const std::vector<FVector2D>& Points = Support->GetPlanPositions();
				// The distance is squared and the bound is strict: for a crossing at (100, 50), a
				// column at (100.5, 50) gives 0.25 and blocks the link, while one at (101, 50)
				// gives 1 and does not.
				return Support->GetRole() == EBFStructuralRole::Column && !Points.empty()
					&& FVector2D::DistSquared(Points[0], Crossing) < 1.0;
			});
			if (bColumnAtCrossing)
			{
				continue;
			}
		}
		Connect(Wall, Above);
	}
}

EBFStructuralRole FConnectedInstanceNode::GetRole() const
{
	return Instance->Role;
}

const std::vector<FVector2D>& FConnectedInstanceNode::GetPlanPositions() const
{
	return Instance->Get2DLogicalPositions();
}

FBox2D FConnectedInstanceNode::GetPlanBox(float Margin) const
{
	return BFUtils2D::GetBoundingBox(FBFPolygonView(GetPlanPositions()), Margin);
}

bool FConnectedInstanceNode::OutlineIntersects(const FConnectedInstanceNode& Other) const
{
	return BFUtils2D::Intersects(FBFPolygonView(GetPlanPositions()), FBFPolygonView(Other.GetPlanPositions()), Tolerance);
}

std::vector<FConnectedInstanceNodeRef> FConnectedInstanceNode::GetCarries() const
{
	// The result is a separate list, so a caller can add links while looping over it.
	return Lock(Carries);
}

std::vector<FConnectedInstanceNodeRef> FConnectedInstanceNode::GetSupportedBy() const
{
	return Lock(SupportedBy);
}

FConnectedInstanceNodeRef FindNodeConnectedToBoth(const FConnectedInstanceNode& A, const FConnectedInstanceNode& B, const FConnectedInstanceNodeSet& Nodes)
{
	for (const FConnectedInstanceNodeRef& Node : Nodes)
	{
		// Only the connector's own list is read; A and B naming each other, or two connectors
		// naming one each, does not count.
		if (ListsInstance(*Node->Instance, A.InstanceId) && ListsInstance(*Node->Instance, B.InstanceId))
		{
			return Node;
		}
	}
	return nullptr;
}

int32 FindPlaceIn(const std::vector<FConnectedInstanceNodeRef>& Nodes, const FConnectedInstanceNode& Node)
{
	const int32 Place = Node.GraphIndex;
	// The pointer comparison rejects a node of another graph: if its GraphIndex is 3 and a
	// different node stands at place 3, the result is -1.
	const bool bHeld = Place >= 0 && static_cast<std::size_t>(Place) < Nodes.size() && Nodes[static_cast<std::size_t>(Place)].get() == &Node;
	return bHeld ? Place : -1;
}
}
