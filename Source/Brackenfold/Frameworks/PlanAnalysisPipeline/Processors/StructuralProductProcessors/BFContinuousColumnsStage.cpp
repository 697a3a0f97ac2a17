/*
 * Pairs column points of neighbouring levels, chains the pairs into stacks and folds each stack
 * into its top column. The pairing runs in parallel, one task per pair of levels; the chaining and
 * merging follow one after another, because they work across levels. Merging goes from the
 * second-highest column down, so the top column's foot is overwritten step by step until it is
 * that of the lowest merged one. Positions and connection lists must already be filled in, since
 * the merge copies them.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFContinuousColumnsStage.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFConnectionQueries.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFSupportRoutines.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace
{
// Per level, the decks whose assemblies hold at least one precursor.
std::vector<std::vector<FBFPolygon2D>> DecksWithProducts(const FBFStructuralProductsWorkingData& Working)
{
	// Sized by the frame levels, so a level beyond DeckRegionsByLevel still has an entry, an empty
	// one.
	std::vector<std::vector<FBFPolygon2D>> Decks(Working.FrameLevelData.size());
	for (std::size_t Level = 0; Level < Decks.size() && Level < Working.DeckRegionsByLevel.size(); ++Level)
	{
		for (const FBFDeckRegionSnapshot& Region : Working.DeckRegionsByLevel[Level])
		{
			if (!Region.Assembly.Products.empty() && !Region.EdgeLoops.empty())
			{
				Decks[Level].emplace_back(Region.EdgeLoops);
			}
		}
	}
	return Decks;
}

// Takes the instance out of the level's element index and then its pool.
void RemoveFromLevel(FBFKeyPlanDataBlock& Block, const FGuid& InstanceId)
{
	if (FBFProductInstance* Instance = Block.ProductInstances.Get(InstanceId))
	{
		// The index is given the live instance, so this has to happen before the pool drops it.
		Block.ElementIndex.RemoveInstance(*Instance);
		Block.ProductInstances.Remove(InstanceId);
	}
}
}

bool FBFContinuousColumnsStage::Execute(UBFBaseDataObject*)
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	for (const FStack& Stack : BuildStacks())
	{
		const FStackEntry& Top = Stack.back();
		std::vector<FGuid> MergedIds;
		// The test compares before it decrements, so a stack of three visits entries 1 and 0 and
		// leaves out the top entry, 2.
		for (std::size_t Entry = Stack.size() - 1; Entry-- > 0;)
		{
			const FBFProductInstance* Lower = BF::BuildingAnalysis::FirstColumnOfPointNode(*Stack[Entry].Node);
			// The id is taken before the merge, which removes the instance from its pool.
			const FGuid LowerId = Lower != nullptr ? Lower->InstanceId : FGuid();
			if (BF::BuildingAnalysis::MergeContinuousColumn(Working, Top.LevelIndex, *Top.Node, Stack[Entry].LevelIndex, *Stack[Entry].Node))
			{
				MergedIds.push_back(LowerId);
			}
		}
		// A column below the second-highest lists the one above it, merged just before: the
		// staying column must not list a removed instance.
		if (FBFProductInstance* Staying = BF::BuildingAnalysis::FirstColumnOfPointNode(*Top.Node))
		{
			// For columns A, B and C from the bottom up, merging B gives C the link to A, and
			// merging A then brings in A's link to B. The merge itself erases the first link; the
			// second is erased only here.
			std::erase_if(Staying->ConnectedInstanceIds, [&MergedIds](const FGuid& Id) {
				return std::find(MergedIds.begin(), MergedIds.end(), Id) != MergedIds.end();
			});
		}
	}
	return true;
}

std::vector<FBFContinuousColumnsStage::FStack> FBFContinuousColumnsStage::BuildStacks() const
{
	const FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	const int32 NumLevels = static_cast<int32>(Working.FrameLevelData.size());
	if (NumLevels < 2)
	{
		return {};
	}
	std::vector<const FBFLevelElementIndex*> Indexes;
	for (const FBFKeyPlanDataBlock& Block : Working.FrameLevelData)
	{
		Indexes.push_back(&Block.ElementIndex);
	}
	const std::vector<std::vector<FBFPolygon2D>> Decks = DecksWithProducts(Working);
	// Each task reads levels i and i + 1 and writes only its own pairs.
	std::vector<std::vector<BF::BuildingAnalysis::FColumnPointPair>> Pairs(static_cast<std::size_t>(NumLevels));
	ParallelFor("ParallelFor Task", NumLevels - 1, 1, [&](int32 Level) {
		BF::BuildingAnalysis::PairColumnPoints(Level, Indexes, Decks, Pairs[static_cast<std::size_t>(Level)]);
	});

	// A node joins one stack only: when two lower nodes pair with one upper node, the first pair
	// wins, so no column is merged twice.
	std::vector<FStack> Stacks;
	// The keys are raw pointers; the shared pointers in Pairs keep the nodes alive while the maps
	// are used.
	std::unordered_map<const FBFElementPointNode*, std::size_t> StackEndingAt;
	std::unordered_set<const FBFElementPointNode*> Stacked;
	// Levels must be walked upwards, since a pair can only extend a stack that already ends at its
	// lower node. Pairs (a, b) on level 0 and (b, c) on level 1 give the one stack a, b, c.
	for (int32 Level = 0; Level + 1 < NumLevels; ++Level)
	{
		for (const BF::BuildingAnalysis::FColumnPointPair& Pair : Pairs[static_cast<std::size_t>(Level)])
		{
			if (Stacked.contains(Pair.Upper.get()))
			{
				continue;
			}
			const auto Ending = StackEndingAt.find(Pair.Lower.get());
			if (Ending != StackEndingAt.end())
			{
				const std::size_t Stack = Ending->second;
				StackEndingAt.erase(Ending);
				Stacks[Stack].push_back({Level + 1, Pair.Upper});
				StackEndingAt.emplace(Pair.Upper.get(), Stack);
			}
			else if (!Stacked.contains(Pair.Lower.get()))
			{
				Stacks.push_back({{Level, Pair.Lower}, {Level + 1, Pair.Upper}});
				Stacked.insert(Pair.Lower.get());
				StackEndingAt.emplace(Pair.Upper.get(), Stacks.size() - 1);
			}
			else
			{
				// The lower node is in a stack that has already gone on to another upper node.
				// This upper node stays free and may start a stack of its own with the next level.
				continue;
			}
			Stacked.insert(Pair.Upper.get());
		}
	}
	return Stacks;
}

namespace BF::BuildingAnalysis
{
bool MergeContinuousColumn(
	FBFStructuralProductsWorkingData& Working, int32 TopLevel, FBFElementPointNode& Top, int32 LowerLevel, FBFElementPointNode& Lower)
{
	FBFProductInstance* Staying = FirstColumnOfPointNode(Top);
	FBFProductInstance* Merged = FirstColumnOfPointNode(Lower);
	if (Staying == nullptr || Merged == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("Continuous column merge from level %d into level %d has no column to merge", LowerLevel, TopLevel);
		return false;
	}
	FBFKeyPlanDataBlock& LowerBlock = Working.FrameLevelData[static_cast<std::size_t>(LowerLevel)];
	// A copy, because the id is still needed while the instance that holds it is being removed.
	const FGuid MergedId = Merged->InstanceId;

	std::erase(Staying->ConnectedInstanceIds, MergedId);
	const std::vector<FGuid> StayingConnections = Staying->ConnectedInstanceIds;
	// Shared links are judged against the staying column's list as it was before this loop, so ids
	// gained here do not count as shared.
	std::vector<FGuid> Connections = StayingConnections;
	for (const FGuid& Connected : Merged->ConnectedInstanceIds)
	{
		if (Connected == Staying->InstanceId)
		{
			continue;
		}
		// An instance joined to both columns (the connector between them) only joined them.
		if (std::find(StayingConnections.begin(), StayingConnections.end(), Connected) != StayingConnections.end())
		{
			if (Connected != MergedId)
			{
				RemoveFromLevel(LowerBlock, Connected);
			}
			continue;
		}
		Connections.push_back(Connected);
	}
	Staying->ConnectedInstanceIds = std::move(Connections);

	if (!Staying->PhysicalPositions.empty() && !Merged->PhysicalPositions.empty())
	{
		// Position 0 is the foot. The staying column keeps its other points and so stretches down
		// to the merged column's foot.
		Staying->PhysicalPositions[0] = Merged->PhysicalPositions[0];
	}
	if (!Staying->GetLogicalPositions().empty() && !Merged->GetLogicalPositions().empty())
	{
		std::vector<FVector> Logical = Staying->GetLogicalPositions();
		Logical[0] = Merged->GetLogicalPositions()[0];
		Staying->SetLogicalPositions(std::move(Logical));
	}
	Staying->Reset2DLogicalPositions();
	Staying->AdditionalLevelIds.push_back(Merged->LevelId);
	LowerBlock.ProductInstances.AddExternalProductInstanceReference(Staying->InstanceId, Working.LevelIds[static_cast<std::size_t>(TopLevel)]);

	// The node holds plain pointers, so this one has to go before the instance behind it is
	// removed.
	std::erase(Lower.EndInstances, Merged);
	RemoveFromLevel(LowerBlock, MergedId);
	return true;
}
}
