// FConnectedInstanceGraph: the gravity load path of a building: one node per structural product
// instance and level, the nexuses where the instances of a level meet, and the per-level indexes
// that the linking steps search. Every per-level container is indexed by level index (0 lowest).
//
// A run empties the graph (Reset), adds the levels in ascending order (AddLevel), runs the
// per-level nexus work of all levels in one parallel loop (LinkNexusesOfAllLevels), then links
// each level's floors (LinkFloors) and the levels (LinkLevels) on one thread.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Box2D.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNodeRef.h"

#include <memory>
#include <vector>

class FBFPipelineErrorList;
struct FBFProductInstance;
struct FBFTakedownReport;

namespace BF::BuildingAnalysis
{
class FConnectedInstanceGraph
{
public:
	// The minimum size of every quadtree of the graph.
	static constexpr float MinimumQuadSize = 100.0f;

	// Empties every container, so the graph is as new.
	void Reset();

	// Adds the nodes of one level: every instance whose role takes part in the load path.
	void AddLevel(int32 LevelIndex, const FGuid& LevelId, const std::vector<FBFProductInstance*>& Instances);
	// Fills the level's NodeIndex and Nexuses.
	void BuildNexuses(int32 LevelIndex);
	// The per-level part of the takedown: BuildNexuses, then MarkTopNodes and CalculateLinks on
	// each of the level's nexuses. Touches only the level's containers and nodes.
	void LinkNexusesOfLevel(int32 LevelIndex, FBFPipelineErrorList& Errors);
	// LinkNexusesOfLevel for every level, in one parallel loop ("ParallelFor Task"), or level after
	// level when bf.Debug.RunParallelForInSequence is set.
	void LinkNexusesOfAllLevels(FBFPipelineErrorList& Errors);

	// Links the load-receiving members and columns of one level to the floors they touch.
	void LinkFloors(int32 LevelIndex);
	// Links adjacent levels and the facade walls, and finds the unsupported nodes.
	void LinkLevels();

	// Fills UnsupportedNodes: the nodes that no chain of links joins to a vertical support or a
	// column-to-foundation connector of level 0.
	void FindUnsupportedNodes();
	// FindUnsupportedNodes, then, for each unsupported node in set order, code 15 with its instance,
	// raising the report's error-list message first.
	void ReportUnsupportedNodes(FBFTakedownReport& Report);

	// A column of the level below linked to the column or walls above it.
	void LinkColumnToLevelAbove(const FConnectedInstanceNodeRef& Column, const FConnectedInstanceNodeLookup& ColumnIndex,
		const FConnectedInstanceNodeLookup& WallIndex);
	// A column that nothing of the level below carries yet, linked to the walls, beams or floors
	// under it.
	void LinkColumnToLevelBelow(const FConnectedInstanceNodeRef& Column, const FConnectedInstanceNodeLookup& BeamIndex,
		const FConnectedInstanceNodeLookup& WallIndex, const FConnectedInstanceNodeLookup& ToppingIndex);

	[[nodiscard]] int32 GetNumLevels() const { return static_cast<int32>(Columns.size()); }

	bool bLevelsLinked = false;
	// Every node of every level, in creation order; the owner of the nodes.
	std::vector<FConnectedInstanceNodeRef> Nodes;
	// Per level: the nodes by InstanceId (facade-only walls are not entered).
	std::vector<TMap<FGuid, FConnectedInstanceNodeRef>> NodesByInstanceId;
	// Per level: accumulators that are not walls; accumulators that are walls; beams; toppings;
	// structural walls that take part only as facade walls.
	std::vector<FConnectedInstanceNodeSet> Columns;
	std::vector<FConnectedInstanceNodeSet> GravityWalls;
	std::vector<FConnectedInstanceNodeSet> Beams;
	std::vector<FConnectedInstanceNodeSet> Toppings;
	std::vector<FConnectedInstanceNodeSet> FacadeWalls;
	FConnectedInstanceNodeSet UnsupportedNodes;
	std::vector<std::unique_ptr<FLinkedInstanceNodeNexusTree>> NexusIndex;
	std::vector<std::vector<FLinkedInstanceNodeNexusRef>> Nexuses;
	// Per level: the box of the plan positions of the level's indexed nodes; empty at first.
	std::vector<FBox2D> Bounds;
	std::vector<std::unique_ptr<FConnectedInstanceNodeTree>> NodeIndex;

private:
	void GrowLevels(int32 NumLevels, int32 Reserve);
};
}
