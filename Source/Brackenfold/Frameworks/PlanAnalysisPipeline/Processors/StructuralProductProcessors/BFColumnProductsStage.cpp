/*
 * Turns the vertices of a plan into column instances, one level group at a time. For each vertex
 * it gathers the coincident nodes, lets ChooseColumn settle on one precursor and an up direction,
 * and stores that column in the block of each level of the group. The choice is read from the
 * group's first level only, so the other levels follow it without being consulted. Execute clears
 * the owner-and-index table once before the groups fill it, so it has to run before other code
 * adds to that table.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFColumnProductsStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceIdentity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace
{
	// The single-precision 1e-4 below which a direction component counts as none.
	constexpr double MinimumDirectionComponent = static_cast<double>(1e-4f);

	struct FColumnChoice
	{
		std::optional<FBFStructuralProductPrecursor> Candidate;
		FVector Up = FVector(1.0, 0.0, 0.0);
	};

	// The vertex, then the nodes that coincide with it, each once.
	std::vector<FGuid> NodesAt(const FBFKeyPlanDataBlock& Block, const FGuid& Vertex)
	{
		// The vertex goes first because ChooseColumn keeps the earlier node when priorities are
		// equal.
		std::vector<FGuid> Nodes{Vertex};
		const int32 Group = Block.CoincidentNodes.FindGroup(Vertex);
		if (Group != INDEX_NONE)
		{
			for (const FGuid& Node : Block.CoincidentNodes.GetGroup(Group))
			{
				if (std::find(Nodes.begin(), Nodes.end(), Node) == Nodes.end())
				{
					Nodes.push_back(Node);
				}
			}
		}
		return Nodes;
	}

	bool HasDirection(const FVector& Direction)
	{
		return std::abs(Direction.X) > MinimumDirectionComponent || std::abs(Direction.Y) > MinimumDirectionComponent
			|| std::abs(Direction.Z) > MinimumDirectionComponent;
	}

	// The candidate of the highest frame priority among the nodes, unless a gravity wall through
	// them has a higher priority still.
	std::optional<FColumnChoice> ChooseColumn(const FBFKeyPlanDataBlock& Block, const std::vector<FGuid>& Nodes)
	{
		int32 Best = std::numeric_limits<int32>::min();
		int32 Blocking = std::numeric_limits<int32>::min();
		FColumnChoice Choice;
		for (const FGuid& Node : Nodes)
		{
			if (const std::optional<FBFStructuralProductPrecursor>* Candidate = Block.NodeColumnCandidates.Find(Node))
			{
				const int32 Priority = Block.NodeFramePriorities.FindRef(Node);
				// A continuous beam's node without a column of its own lets the others decide.
				const bool bPassedOver = !Candidate->has_value() && Block.ContinuousColumnNodes.Contains(Node);
				// An empty candidate that is not passed over can still win: with an empty node at
				// priority 5 and a column at 3, Best ends at 5 and no column is placed. If the
				// first node is passed over, the column at 3 is chosen.
				if (Priority > Best && !bPassedOver)
				{
					Choice.Candidate = *Candidate;
					Best = Priority;
					const FVector Direction = Block.NodeColumnDirections.FindRef(Node);
					// A direction whose components are all at most 1e-4 in size gives way to the X
					// axis, so the column does not get a near-zero up vector.
					Choice.Up = HasDirection(Direction) ? Direction : FVector(1.0, 0.0, 0.0);
				}
			}
			if (const int32* WallPriority = Block.NodeWallPriorities.Find(Node))
			{
				Blocking = *WallPriority;
			}
		}
		// A wall of equal priority leaves the column in place. With no wall, Blocking keeps the
		// lowest int32 and cannot exceed Best.
		if (Blocking > Best || !Choice.Candidate.has_value())
		{
			return std::nullopt;
		}
		return Choice;
	}
}

bool FBFColumnProductsStage::Execute(UBFBaseDataObject*)
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	Working.InstanceIdsByOwnerAndIndex.Reset();
	for (const std::vector<int32>& Group : Working.KeyPlanLevelGroups)
	{
		PlaceColumns(Group);
	}
	return true;
}

void FBFColumnProductsStage::PlaceColumns(std::vector<int32> LevelGroup)
{
	if (LevelGroup.empty())
	{
		return;
	}
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	const FBFKeyPlanDataBlock& First = Working.FrameLevelData[static_cast<std::size_t>(LevelGroup.front())];
	for (const auto& Vertex : First.SimplifiedPlan.Vertices)
	{
		const std::optional<FColumnChoice> Choice = ChooseColumn(First, NodesAt(First, Vertex.Key));
		if (!Choice.has_value())
		{
			continue;
		}
		const FBFStructuralProductPrecursor& Precursor = *Choice->Candidate;
		const FVector2D Point = First.InputSet.Graph.GetPoint(Vertex.Key);
		FBFProductInstance Column;
		Column.SetLogicalPositions({FVector(Point.X, Point.Y, 0.0)});
		Column.PhysicalPositions = {FVector(Point.X, Point.Y, 0.0)};
		Column.Dimensionality.Value = 1;
		Column.UpVector = Choice->Up;
		Column.ForwardVector = FVector(0.0, 0.0, 1.0);
		Column.ProductId = Precursor.ProductId;
		Column.Role = Precursor.Role;
		Column.OwnerId = Precursor.OwnerId;
		Column.PrecursorIndex = Precursor.PrecursorIndex;

		FGuid Representative;
		for (const int32 LevelIndex : LevelGroup)
		{
			FBFKeyPlanDataBlock& Block = Working.FrameLevelData[static_cast<std::size_t>(LevelIndex)];
			// Column is reused for each level, so it is finalized anew before it is added, and its
			// InstanceId is read only afterwards.
			BF::BuildingAnalysis::FinalizeProductInstance(Column, Block, *Data, LevelIndex, Precursor.DefaultVariant);
			Block.ProductInstances.Add(Column);
			if (LevelIndex == LevelGroup.front())
			{
				// The first level's instance stands for the whole group: later levels are filed
				// under its id, so the front level has to be handled first.
				Representative = Column.InstanceId;
				BF::BuildingAnalysis::AddRepresentativeInstanceId(
					Working.InstanceIdsByOwnerAndIndex, Representative, LevelIndex, static_cast<int32>(LevelGroup.size()));
			}
			else
			{
				BF::BuildingAnalysis::AddInstanceIdByOwnerAndIndex(
					Working.InstanceIdsByOwnerAndIndex, Representative, Column.InstanceId, LevelIndex);
			}
			// The index gets the pooled instance, not the local Column, which the next level
			// changes. The Add above must therefore come first.
			Block.ElementIndex.AddInstance(*Block.ProductInstances.Get(Column.InstanceId));
			Block.ColumnNodes.Add(Vertex.Key);
		}
	}
}
