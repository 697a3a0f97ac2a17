// FConnectedInstanceNode: one structural product instance of one level in the gravity load path.
// A link from a support S to a supported node T (S carries T) is listed in S's Carries and T's
// SupportedBy; the loads of T go down into S. Nodes are made and owned by FConnectedInstanceGraph.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Enums/BFFramingType.h"
#include "Source/Brackenfold/Enums/BFStructuralRole.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNodeRef.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubStructuralGraphLink.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryPiece.h"

#include <vector>

class FBFPipelineErrorList;
struct FBFProductInstance;

namespace BF::BuildingAnalysis
{
struct FConnectedInstanceNode
{
	// A node for the instance with a new Id and the flags of its role; FramingType and
	// ConnectorDirection are left for the graph, which knows when they apply.
	[[nodiscard]] static FConnectedInstanceNodeRef Create(FBFProductInstance& InInstance, int32 InLevelIndex, const FGuid& InLevelId);

	// Appends Supported to Support's Carries and Support to Supported's SupportedBy, without
	// looking for a link already there. A node linked to itself is reported, and linked.
	static void Connect(const FConnectedInstanceNodeRef& Support, const FConnectedInstanceNodeRef& Supported);

	// Links one accumulating node with the candidates that meet it at a nexus, and with the
	// beams that pass through the nexus.
	static void LinkAtNexus(const FConnectedInstanceNodeRef& Self, const std::vector<FConnectedInstanceNodeRef>& Candidates,
		const FLinkedInstanceNodeNexus& Nexus, const std::vector<FConnectedInstanceNodeRef>& ThroughBeams);

	// A wall standing on the floors of the level below, carried only along the stretches of its
	// line that no wall below already carries.
	static void LinkToToppingsBelow(const FConnectedInstanceNodeRef& Wall, const FConnectedInstanceNodeLookup& ToppingsBelow);
	// A wall hung on the floors of its own level that touch it.
	static void LinkToToppingsOfLevel(const FConnectedInstanceNodeRef& Wall, const FConnectedInstanceNodeLookup& Toppings);
	// A wall carrying the walls of the level above that cross it, except where a column of the
	// upper wall already stands at the crossing; a platform-framed wall carries none.
	static void LinkToWallsAbove(const FConnectedInstanceNodeRef& Wall, const FConnectedInstanceNodeLookup& WallsAbove);

	// Appends one link per tributary piece, in order: the element's piece (where the area bears on
	// it: the area itself on a topping, the ends of the stretch inside it on a beam, the top of a
	// column) and the area's piece. A link with a point that is not finite is dropped and reported.
	void MakeAreaLinks(FBFLocalhubStructuralGraphLinks& Links, FBFPipelineErrorList* Errors) const;

	[[nodiscard]] EBFStructuralRole GetRole() const;
	// The instance's plan logical positions.
	[[nodiscard]] const std::vector<FVector2D>& GetPlanPositions() const;
	// The box of the plan positions grown by Margin on every side.
	[[nodiscard]] FBox2D GetPlanBox(float Margin) const;
	// Whether the two plan outlines meet within 1 unit.
	[[nodiscard]] bool OutlineIntersects(const FConnectedInstanceNode& Other) const;

	// The linked nodes that still exist, in list order.
	[[nodiscard]] std::vector<FConnectedInstanceNodeRef> GetCarries() const;
	[[nodiscard]] std::vector<FConnectedInstanceNodeRef> GetSupportedBy() const;

	FGuid Id;
	// The node's place in its graph's Nodes; -1 for a node the graph does not hold.
	int32 GraphIndex = -1;
	// Owned by the pipeline's data, not by the node.
	FBFProductInstance* Instance = nullptr;
	int32 LevelIndex = 0;
	FGuid InstanceId;
	FGuid LevelId;
	bool bIsAccumulator = false;
	bool bIsBeam = false;
	bool bIsTopping = false;
	bool bIsWall = false;
	bool bIsConnector = false;
	// Set on the members that receive the loads at a nexus.
	bool bIsTopOfNexus = false;
	FVector2D ConnectorDirection = FVector2D(0.0, 0.0);
	EBFFramingType FramingType = EBFFramingType::Undefined;
	std::vector<FConnectedInstanceNodeLink> Carries;
	std::vector<FConnectedInstanceNodeLink> SupportedBy;
	std::vector<FTributaryPiece> TributaryPieces;
};

// The node's place in Nodes when it stands at the place it records (GraphIndex), else -1.
[[nodiscard]] int32 FindPlaceIn(const std::vector<FConnectedInstanceNodeRef>& Nodes, const FConnectedInstanceNode& Node);

// The first node of Nodes, in set order, whose instance lists both A's and B's instance ids among
// its ConnectedInstanceIds (the connector that joins them), or null.
[[nodiscard]] FConnectedInstanceNodeRef FindNodeConnectedToBoth(
	const FConnectedInstanceNode& A, const FConnectedInstanceNode& B, const FConnectedInstanceNodeSet& Nodes);
}
