/*
 * Builds the graph of which structural instance carries which, level by level and then across
 * levels. AddLevel makes the nodes and sorts them into per-level sets, nexus linking joins nodes
 * that meet at a point and fills the level's spatial index, and LinkFloors uses that index to
 * attach floors. LinkLevels then joins neighbouring levels, finds the nodes no load path from the
 * ground reaches, and attaches facade walls last. In each Connect call the first node carries the
 * second.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceGraph.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLinkedInstanceNodeNexus.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralRoleSet.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Spatial/BFQuadtreeLookup.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace BF::BuildingAnalysis
{
	namespace
	{
		constexpr float NodeBoxMargin = 1.0f;
		constexpr float NexusBoxMargin = 10.0f;
		constexpr double NexusDistanceSquared = 1.0;

		// BFUtils2D::GetBoundingBox of the one point, without a list for it.
		FBox2D GetPointBox(const FVector2D& Point, float Margin)
		{
			FBox2D Box;
			Box += Point;
			Box.Min -= FVector2D(Margin, Margin);
			Box.Max += FVector2D(Margin, Margin);
			return Box;
		}

		// The distinct plan points, first occurrence first.
		std::vector<FVector2D> GetDistinctPoints(const std::vector<FVector2D>& Points)
		{
			std::vector<FVector2D> Distinct;
			for (const FVector2D& Point : Points)
			{
				// Coordinates are compared exactly, so only a repeated point is dropped; points
				// that are merely close stay apart and are left to the nexus distance test.
				const bool bSeen = std::any_of(Distinct.begin(), Distinct.end(),
					[&Point](const FVector2D& Other) { return Other.X == Point.X && Other.Y == Point.Y; });
				if (!bSeen)
				{
					Distinct.push_back(Point);
				}
			}
			return Distinct;
		}

		// The nodes of the set as a quadtree over the union of their plan boxes answers them; each node
		// with its box grown by 1 unit.
		std::unique_ptr<FConnectedInstanceNodeLookup> BuildIndex(const FConnectedInstanceNodeSet& Nodes)
		{
			FBox2D Box;
			for (const FConnectedInstanceNodeRef& Node : Nodes)
			{
				// A node without plan positions has no outline to add to the tree's area, though
				// it is still inserted below.
				if (!Node->GetPlanPositions().empty())
				{
					Box += FBox2D(Node->GetPlanPositions());
				}
			}
			FConnectedInstanceNodeTree Tree(Box, FConnectedInstanceGraph::MinimumQuadSize);
			for (const FConnectedInstanceNodeRef& Node : Nodes)
			{
				Tree.Insert(Node, Node->GetPlanBox(NodeBoxMargin));
			}
			return std::make_unique<FConnectedInstanceNodeLookup>(Tree, [](const FConnectedInstanceNodeRef&) { return true; });
		}

		// The nodes of the index whose outlines meet Node's within 1 unit, in query order.
		std::vector<FConnectedInstanceNodeRef> FindOverlapping(const FConnectedInstanceNode& Node, const FConnectedInstanceNodeLookup& Index)
		{
			std::vector<FConnectedInstanceNodeRef> Found = Index.QueryBox(Node.GetPlanBox(NodeBoxMargin));
			// The box query only preselects, and the outline test decides. Removal keeps the query
			// order, which matters to LinkColumnToLevelAbove because it takes the first column
			// found.
			std::erase_if(Found, [&Node](const FConnectedInstanceNodeRef& Other) { return !Node.OutlineIntersects(*Other); });
			return Found;
		}

		// By floor, where each id stands in the floor's connected ids, made when the floor is first met.
		using FFloorIdPositions = std::unordered_map<const FConnectedInstanceNode*, TMap<FGuid, std::vector<int32>>>;

		// The floor's connected ids that the wall lists too, in the floor's order and as often as the
		// floor lists them.
		std::vector<FGuid> SharedIdsInFloorOrder(
			FFloorIdPositions& Positions, const FConnectedInstanceNode& Floor, const FConnectedInstanceNode& Wall)
		{
			// The map is keyed by the floor's address, so the nodes must outlive it. Sharing it
			// between calls means a floor's ids are indexed once, however many walls meet that
			// floor.
			auto [Entry, bNew] = Positions.try_emplace(&Floor);
			const std::vector<FGuid>& FloorIds = Floor.Instance->ConnectedInstanceIds;
			if (bNew)
			{
				for (std::size_t Index = 0; Index < FloorIds.size(); ++Index)
				{
					Entry->second.FindOrAdd(FloorIds[Index]).push_back(static_cast<int32>(Index));
				}
			}
			// A wall id listed twice finds the same places: they are kept once.
			std::vector<int32> Shared;
			for (const FGuid& Id : Wall.Instance->ConnectedInstanceIds)
			{
				if (const std::vector<int32>* At = Entry->second.Find(Id))
				{
					Shared.insert(Shared.end(), At->begin(), At->end());
				}
			}
			// Sorting positions rather than ids restores the floor's order. If the floor lists A,
			// B, C, B and the wall lists B, A, B, the positions gathered are 1, 3, 0, 1, 3, which
			// become 0, 1, 3 and so A, B, B.
			std::sort(Shared.begin(), Shared.end());
			Shared.erase(std::unique(Shared.begin(), Shared.end()), Shared.end());
			std::vector<FGuid> Ids;
			Ids.reserve(Shared.size());
			for (const int32 Index : Shared)
			{
				Ids.push_back(FloorIds[static_cast<std::size_t>(Index)]);
			}
			return Ids;
		}

		// Support links are weak, so one whose node is gone counts as no support.
		bool IsSupportedFromLevel(const FConnectedInstanceNode& Node, int32 LevelIndex)
		{
			return std::any_of(Node.SupportedBy.begin(), Node.SupportedBy.end(), [LevelIndex](const FConnectedInstanceNodeLink& Link) {
				const FConnectedInstanceNodeRef Support = Link.lock();
				return Support && Support->LevelIndex == LevelIndex;
			});
		}
	}

	// Assigning a new graph resets the members together, with no list of them to keep up here.
	void FConnectedInstanceGraph::Reset() { *this = FConnectedInstanceGraph(); }

	// Only ever grows: levels that exist keep their content, and Reserve applies just to those
	// created now. Adding level 2 to an empty graph creates levels 0 and 1 as well, both empty.
	void FConnectedInstanceGraph::GrowLevels(int32 NumLevels, int32 Reserve)
	{
		const auto Grow = [NumLevels, Reserve](auto& PerLevel) {
			while (static_cast<int32>(PerLevel.size()) < NumLevels)
			{
				PerLevel.emplace_back();
				PerLevel.back().Reserve(Reserve);
			}
		};
		Grow(NodesByInstanceId);
		Grow(Columns);
		Grow(GravityWalls);
		Grow(Beams);
		Grow(Toppings);
		Grow(FacadeWalls);
		if (static_cast<int32>(Bounds.size()) < NumLevels)
		{
			Bounds.resize(NumLevels);
		}
		// A level that is skipped still gets empty indexes, so every level can be linked.
		while (static_cast<int32>(Nexuses.size()) < NumLevels)
		{
			// The two index arrays grow in step with Nexuses, whose size alone is tested, so the
			// three must stay equally long.
			Nexuses.emplace_back();
			NexusIndex.push_back(std::make_unique<FLinkedInstanceNodeNexusTree>(FBox2D(), MinimumQuadSize));
			NodeIndex.push_back(std::make_unique<FConnectedInstanceNodeTree>(FBox2D(), MinimumQuadSize));
		}
	}

	void FConnectedInstanceGraph::AddLevel(int32 LevelIndex, const FGuid& LevelId, const std::vector<FBFProductInstance*>& Instances)
	{
		GrowLevels(LevelIndex + 1, static_cast<int32>(Instances.size()));
		const auto Keep = [this](const FConnectedInstanceNodeRef& Node) {
			// Read before the push, so it is the node's own place in Nodes; reordering or erasing
			// from Nodes would make it wrong.
			Node->GraphIndex = static_cast<int32>(Nodes.size());
			Nodes.push_back(Node);
		};
		for (FBFProductInstance* Instance : Instances)
		{
			// Wall connectors, plain walls, non-structural floors, bracing and panel splines carry no
			// load of the path.
			if (Instance == nullptr || (WallRelatedRoles.Contains(Instance->Role) && !WallRoles.Contains(Instance->Role))
				|| ExcludedRoles.Contains(Instance->Role))
			{
				continue;
			}
			FConnectedInstanceNodeRef Node = FConnectedInstanceNode::Create(*Instance, LevelIndex, LevelId);
			if (Node->bIsWall && Node->bIsAccumulator)
			{
				// Only gravity walls go on to the steps below. A facade wall is set aside for the
				// last pass of LinkLevels, and any other wall here is dropped.
				if (!Instance->bIsGravityStructure)
				{
					if (Instance->bIsFacadeWall)
					{
						Node->FramingType = Instance->FramingType;
						// Such a wall is not indexed, not in the bounds and meets no nexus.
						if (!(Node->FramingType == EBFFramingType::Platform && LevelIndex == 0))
						{
							// A platform-framed wall on level 0 is left out, since LinkLevels
							// seeks its floor one level down and there is none.
							FacadeWalls[LevelIndex].Add(Node);
							Keep(Node);
						}
					}
					continue;
				}
				Node->FramingType = Instance->FramingType;
			}
			if (Node->bIsConnector)
			{
				Node->ConnectorDirection = FVector2D(Instance->ForwardVector.X, Instance->ForwardVector.Y);
			}
			// The accumulator, beam and topping flags are tested separately, so one node may enter
			// several sets.
			if (Node->bIsAccumulator)
			{
				(Node->bIsWall ? GravityWalls : Columns)[LevelIndex].Add(Node);
			}
			if (Node->bIsBeam)
			{
				Beams[LevelIndex].Add(Node);
			}
			if (Node->bIsTopping)
			{
				Toppings[LevelIndex].Add(Node);
			}
			Keep(Node);
			NodesByInstanceId[LevelIndex].Add(Node->InstanceId, Node);
			const std::vector<FVector2D>& Positions = Instance->Get2DLogicalPositions();
			if (!Positions.empty())
			{
				Bounds[LevelIndex] += FBox2D(Positions);
			}
		}
		// The trees are made after the loop because their area is set at construction and the
		// level's bounds are complete only now. They stay empty until BuildNexuses fills them.
		NexusIndex[LevelIndex] = std::make_unique<FLinkedInstanceNodeNexusTree>(Bounds[LevelIndex], MinimumQuadSize);
		Nexuses[LevelIndex].clear();
		NodeIndex[LevelIndex] = std::make_unique<FConnectedInstanceNodeTree>(Bounds[LevelIndex], MinimumQuadSize);
	}

	void FConnectedInstanceGraph::BuildNexuses(int32 LevelIndex)
	{
		FConnectedInstanceNodeTree& LevelNodeIndex = *NodeIndex[LevelIndex];
		FLinkedInstanceNodeNexusTree& LevelNexusIndex = *NexusIndex[LevelIndex];
		std::vector<FLinkedInstanceNodeNexusRef>& LevelNexuses = Nexuses[LevelIndex];
		for (const auto& [InstanceId, Node] : NodesByInstanceId[LevelIndex])
		{
			// Inserted before the role check, so that toppings, which join no nexus, can still be
			// found through the index by LinkFloors.
			LevelNodeIndex.Insert(Node, Node->GetPlanBox(NodeBoxMargin));
			if (ExcludedRoles.Contains(Node->GetRole()) || ToppingRoles.Contains(Node->GetRole()))
			{
				continue;
			}
			for (const FVector2D& Point : GetDistinctPoints(Node->GetPlanPositions()))
			{
				const FBox2D Box = GetPointBox(Point, NexusBoxMargin);
				// Of several nexuses within 1 unit the last one found is taken.
				FLinkedInstanceNodeNexusRef Taken;
				LevelNexusIndex.ForEachOverlapping(Box, [&](const FLinkedInstanceNodeNexusTree::FItem& Item) {
					// The box overlap is only a coarse filter. With a nexus at (0, 0), a point at
					// (5, 0) overlaps its box but has a squared distance of 25 and is refused,
					// while one at (1, 0) is just accepted.
					if (FVector2D::DistSquared(Item.Payload->Location, Point) <= NexusDistanceSquared)
					{
						Taken = Item.Payload;
					}
				});
				if (Taken)
				{
					Taken->Nodes.push_back(Node);
					continue;
				}
				auto Nexus = std::make_shared<FLinkedInstanceNodeNexus>();
				// The location stays at the point that founded the nexus and does not drift as
				// nodes join. After a point at 0.9 joins a nexus at 0, a point at 1.8 is still
				// measured from 0 and is too far away.
				Nexus->Location = Point;
				Nexus->Nodes.push_back(Node);
				LevelNexusIndex.Insert(Nexus, Box);
				LevelNexuses.push_back(std::move(Nexus));
			}
		}
	}

	void FConnectedInstanceGraph::LinkNexusesOfLevel(int32 LevelIndex, FBFPipelineErrorList& Errors)
	{
		BuildNexuses(LevelIndex);
		// A node with several points can belong to several nexuses, so marking is finished for the
		// whole level before the first links are calculated.
		for (const FLinkedInstanceNodeNexusRef& Nexus : Nexuses[LevelIndex])
		{
			Nexus->MarkTopNodes();
		}
		const FConnectedInstanceNodeLookup LevelNodes(*NodeIndex[LevelIndex], [](const FConnectedInstanceNodeRef&) { return true; });
		for (const FLinkedInstanceNodeNexusRef& Nexus : Nexuses[LevelIndex])
		{
			Nexus->CalculateLinks(LevelNodes, Errors);
		}
	}

	void FConnectedInstanceGraph::LinkNexusesOfAllLevels(FBFPipelineErrorList& Errors)
	{
		// Each task works on its own level's index and nexuses, which is what lets them run side
		// by side. Errors is shared by all of them, so it has to accept entries from several
		// threads, and no level may be added meanwhile.
		ParallelFor("ParallelFor Task", GetNumLevels(), 1, [this, &Errors](int32 LevelIndex) { LinkNexusesOfLevel(LevelIndex, Errors); });
	}

	// LinkNexusesOfLevel must have run for this level first: until then NodeIndex is empty and no
	// floor would be found.
	void FConnectedInstanceGraph::LinkFloors(int32 LevelIndex)
	{
		const TMap<FGuid, FConnectedInstanceNodeRef>& LevelNodes = NodesByInstanceId[LevelIndex];
		// The floors alone, through their own grid: on a grid-aligned frame most items straddle the
		// index's centre lines and every query of the index would read them all.
		FFloorIdPositions FloorIds;
		const TBFQuadtreeLookup<FConnectedInstanceNodeTree> Floors(
			*NodeIndex[LevelIndex], [](const FConnectedInstanceNodeRef& Node) { return Node->bIsTopping; });
		for (const auto& [InstanceId, Node] : LevelNodes)
		{
			// Columns are tried against the floors whether or not they are marked as top of a
			// nexus; other roles need the mark.
			if (!Node->bIsTopOfNexus && Node->GetRole() != EBFStructuralRole::Column)
			{
				continue;
			}
			for (const FConnectedInstanceNodeRef& Topping : Floors.QueryBox(Node->GetPlanBox(NodeBoxMargin)))
			{
				if (!Topping->bIsTopping || !Topping->Instance->bIsValid || !Node->OutlineIntersects(*Topping))
				{
					continue;
				}
				if (Node->GetRole() != EBFStructuralRole::StructuralWall)
				{
					FConnectedInstanceNode::Connect(Node, Topping);
					continue;
				}
				// A structural wall carries the floor through the floor-to-wall connectors that list both.
				std::vector<FConnectedInstanceNodeRef> WallConnectors;
				for (const FGuid& Id : SharedIdsInFloorOrder(FloorIds, *Topping, *Node))
				{
					const FConnectedInstanceNodeRef* Connector = LevelNodes.Find(Id);
					// An id with no node on this level, such as one AddLevel filtered out, is
					// passed over.
					if (Connector != nullptr && FloorToWallConnectorRoles.Contains((*Connector)->GetRole()))
					{
						WallConnectors.push_back(*Connector);
					}
				}
				// Without a connector the wall carries the floor directly, so the load path is not
				// cut. Otherwise each connector is put between them: the wall carries the
				// connector and the connector carries the floor.
				if (WallConnectors.empty())
				{
					FConnectedInstanceNode::Connect(Node, Topping);
				}
				for (const FConnectedInstanceNodeRef& Connector : WallConnectors)
				{
					FConnectedInstanceNode::Connect(Connector, Topping);
					FConnectedInstanceNode::Connect(Node, Connector);
				}
			}
		}
	}

	void FConnectedInstanceGraph::LinkLevels()
	{
		bLevelsLinked = true;
		const int32 NumLevels = GetNumLevels();
		std::vector<std::unique_ptr<FConnectedInstanceNodeLookup>> ColumnIndex;
		std::vector<std::unique_ptr<FConnectedInstanceNodeLookup>> WallIndex;
		std::vector<std::unique_ptr<FConnectedInstanceNodeLookup>> ToppingIndex;
		std::vector<std::unique_ptr<FConnectedInstanceNodeLookup>> BeamIndex;
		for (int32 Level = 0; Level < NumLevels; ++Level)
		{
			// A middle level is the upper side of one pair and the lower side of the next, so the
			// lookups for all levels are built once, before any pair is linked.
			ColumnIndex.push_back(BuildIndex(Columns[Level]));
			WallIndex.push_back(BuildIndex(GravityWalls[Level]));
			ToppingIndex.push_back(BuildIndex(Toppings[Level]));
			BeamIndex.push_back(BuildIndex(Beams[Level]));
		}

		// Each step links the pair Level - 1 and Level: three levels give 0 with 1, then 1 with 2.
		// A single level has no pair and skips the loop.
		for (int32 Level = 1; Level < NumLevels; ++Level)
		{
			for (const FConnectedInstanceNodeRef& Column : Columns[Level - 1])
			{
				LinkColumnToLevelAbove(Column, *ColumnIndex[Level], *WallIndex[Level]);
			}
			for (const FConnectedInstanceNodeRef& Column : Columns[Level])
			{
				// The pass from below has to come first. A column that already stands on something
				// of the lower level is left alone, otherwise it would also be hung on the walls,
				// beams or floors there and have two load paths.
				if (!IsSupportedFromLevel(*Column, Level - 1))
				{
					LinkColumnToLevelBelow(Column, *BeamIndex[Level - 1], *WallIndex[Level - 1], *ToppingIndex[Level - 1]);
				}
			}
			for (const FConnectedInstanceNodeRef& Wall : GravityWalls[Level - 1])
			{
				FConnectedInstanceNode::LinkToWallsAbove(Wall, *WallIndex[Level]);
			}
			for (const FConnectedInstanceNodeRef& Wall : GravityWalls[Level])
			{
				FConnectedInstanceNode::LinkToToppingsBelow(Wall, *ToppingIndex[Level - 1]);
			}
		}

		// Placed after all links between levels, which the walk needs, and before the facade walls
		// are attached, so their links have no say in what is reached.
		FindUnsupportedNodes();

		for (int32 Level = 0; Level < NumLevels; ++Level)
		{
			for (const FConnectedInstanceNodeRef& Wall : FacadeWalls[Level])
			{
				// A continuous wall on level 2 is linked to the floors of level 2, and any other
				// facade wall there to the floors of level 1. On level 0 only the continuous ones
				// are linked.
				if (Wall->FramingType == EBFFramingType::Continuous)
				{
					FConnectedInstanceNode::LinkToToppingsOfLevel(Wall, *ToppingIndex[Level]);
				}
				else if (Level != 0)
				{
					FConnectedInstanceNode::LinkToToppingsBelow(Wall, *ToppingIndex[Level - 1]);
				}
			}
		}
	}

	void FConnectedInstanceGraph::LinkColumnToLevelAbove(
		const FConnectedInstanceNodeRef& Column, const FConnectedInstanceNodeLookup& ColumnIndex, const FConnectedInstanceNodeLookup& WallIndex)
	{
		const std::vector<FConnectedInstanceNodeRef> ColumnsAbove = FindOverlapping(*Column, ColumnIndex);
		if (!ColumnsAbove.empty())
		{
			// Only the first overlapping column is joined, even if the query found more.
			const FConnectedInstanceNodeRef& Above = ColumnsAbove.front();
			FConnectedInstanceNodeRef ColumnConnector;
			for (const FConnectedInstanceNodeRef& Carried : Column->GetCarries())
			{
				if (Carried->GetRole() == EBFStructuralRole::ColumnToColumnConnector)
				{
					// The loop does not stop here, so of several such connectors the last one
					// carried is used.
					ColumnConnector = Carried;
				}
			}
			// Through the column's own connector; the walls above then stand on the connector's column.
			if (ColumnConnector)
			{
				FConnectedInstanceNode::Connect(ColumnConnector, Above);
				return;
			}
			FConnectedInstanceNode::Connect(Column, Above);
		}
		// Reached unless a connector was used: the walls above stand on this column, next to any
		// column joined directly.
		for (const FConnectedInstanceNodeRef& Wall : FindOverlapping(*Column, WallIndex))
		{
			FConnectedInstanceNode::Connect(Column, Wall);
		}
	}

	void FConnectedInstanceGraph::LinkColumnToLevelBelow(const FConnectedInstanceNodeRef& Column,
		const FConnectedInstanceNodeLookup& BeamIndex, const FConnectedInstanceNodeLookup& WallIndex,
		const FConnectedInstanceNodeLookup& ToppingIndex)
	{
		// Supports are tried in the order walls, beams, floors, and the first kind that meets the
		// column ends the search. A column over both a wall and a floor is therefore carried by
		// the wall alone.
		const std::vector<FConnectedInstanceNodeRef> WallsBelow = FindOverlapping(*Column, WallIndex);
		if (!WallsBelow.empty())
		{
			for (const FConnectedInstanceNodeRef& Wall : WallsBelow)
			{
				FConnectedInstanceNode::Connect(Wall, Column);
			}
			return;
		}
		const std::vector<FConnectedInstanceNodeRef> BeamsBelow = FindOverlapping(*Column, BeamIndex);
		if (!BeamsBelow.empty())
		{
			for (const FConnectedInstanceNodeRef& Beam : BeamsBelow)
			{
				FConnectedInstanceNodeRef BeamConnector;
				for (const FConnectedInstanceNodeRef& Carried : Beam->GetCarries())
				{
					// The beam may carry connectors for other columns, so the role is not enough:
					// the connector's outline must also meet this column.
					if (Carried->GetRole() == EBFStructuralRole::ColumnToBeamConnector && Carried->OutlineIntersects(*Column))
					{
						BeamConnector = Carried;
						break;
					}
				}
				// The beam already carries the connector, so only the link from connector to
				// column is missing. Without a connector the beam carries the column itself.
				FConnectedInstanceNode::Connect(BeamConnector ? BeamConnector : Beam, Column);
			}
			return;
		}
		FConnectedInstanceNodeRef FloorConnector;
		for (const FConnectedInstanceNodeRef& Support : Column->GetSupportedBy())
		{
			if (Support->GetRole() == EBFStructuralRole::ColumnToFloorConnector)
			{
				FloorConnector = Support;
				break;
			}
		}
		// A column-to-floor connector already carries the column: the floor carries the connector.
		for (const FConnectedInstanceNodeRef& Topping : FindOverlapping(*Column, ToppingIndex))
		{
			FConnectedInstanceNode::Connect(Topping, FloorConnector ? FloorConnector : Column);
		}
	}

	// Walks the Carries links upwards from the ground level's accumulators and foundation
	// connectors, and collects the nodes never met. If a ground column carries a beam that carries
	// a floor, all three are reached; a beam nothing in that chain carries is unsupported.
	void FConnectedInstanceGraph::FindUnsupportedNodes()
	{
		// The graph owns every node for the walk, so plain addresses stand for them; a node at its
		// place in Nodes is marked there, any other in a set.
		std::vector<uint8> ReachedAt(Nodes.size(), 0);
		std::unordered_set<const FConnectedInstanceNode*> ReachedElsewhere;
		const auto IsReached = [&](const FConnectedInstanceNode* Node) {
			const int32 Place = FindPlaceIn(Nodes, *Node);
			return Place >= 0 ? ReachedAt[static_cast<std::size_t>(Place)] != 0 : ReachedElsewhere.contains(Node);
		};
		// A node is marked when it is first met, so each link is followed once.
		std::vector<const FConnectedInstanceNode*> Pending;
		const auto Reach = [&](const FConnectedInstanceNode* Node) {
			const int32 Place = FindPlaceIn(Nodes, *Node);
			// The exchange marks the node and returns its old mark in one step: the first visit
			// yields 0 and queues the node, later ones yield 1 and do not. This also ends the walk
			// when links form a cycle.
			const bool bNew = Place >= 0 ? std::exchange(ReachedAt[static_cast<std::size_t>(Place)], uint8(1)) == 0
										 : ReachedElsewhere.insert(Node).second;
			if (bNew)
			{
				Pending.push_back(Node);
			}
		};
		if (!NodesByInstanceId.empty())
		{
			for (const auto& [InstanceId, Node] : NodesByInstanceId[0])
			{
				if (Node->bIsAccumulator || Node->GetRole() == EBFStructuralRole::ColumnToFoundationConnector)
				{
					Reach(Node.get());
				}
			}
		}
		while (!Pending.empty())
		{
			const FConnectedInstanceNode* Node = Pending.back();
			Pending.pop_back();
			for (const FConnectedInstanceNodeLink& Link : Node->Carries)
			{
				// Carried nodes are held by weak links too, and an expired one is skipped.
				if (const FConnectedInstanceNodeRef Carried = Link.lock())
				{
					Reach(Carried.get());
				}
			}
		}
		// Emptied first, so a repeated run does not keep nodes that have since gained support.
		UnsupportedNodes.Empty();
		// Only nodes listed in Nodes can be reported; one marked in ReachedElsewhere merely passes
		// the walk on to what it carries.
		for (const FConnectedInstanceNodeRef& Node : Nodes)
		{
			if (!IsReached(Node.get()))
			{
				UnsupportedNodes.Add(Node);
			}
		}
	}
}
