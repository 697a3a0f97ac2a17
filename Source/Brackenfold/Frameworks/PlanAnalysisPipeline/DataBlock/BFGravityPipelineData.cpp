#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"

#include "Platform/Tasks/ParallelFor.h"

#include <algorithm>
#include <memory>

namespace
{
template <typename TArray>
void EmptyWithRoom(TArray& Array, int32 LevelCount)
{
	Array.clear();
	Array.reserve(static_cast<size_t>(std::max(LevelCount, 0)));
}
}

void FBFGravityPipelineData::Reset(int32 LevelCount)
{
	BuildingId = FGuid();
	ProductInstancesLastUpdatedAt = -1;
	SpareLevelInstancePools = std::move(LevelInstancePools);
	LevelInstancePools.clear();
	EmptyWithRoom(LevelInstances, LevelCount);
	EmptyWithRoom(LevelIds, LevelCount);
	EmptyWithRoom(Tributary.LevelOutlines, LevelCount);
	EmptyWithRoom(Tributary.LevelHeights, LevelCount);
	EmptyWithRoom(Tributary.Cells, LevelCount);
	EmptyWithRoom(Tributary.Decks, LevelCount);
	EmptyWithRoom(Tributary.Regions, LevelCount);
	EmptyWithRoom(DeckRegions, LevelCount);
	// The last run's graph, element links and update are the bulk of what a reset frees: each goes
	// on a task of its own, and the element links' map keeps its room. The queue and the page hold
	// the update for themselves; dropping it here lets the new run's be made in the memory it frees
	// rather than beside it. An update that no one else holds leaves its links for the next one to
	// be written into.
	if (Update != nullptr && Update.use_count() == 1)
	{
		SpareLinks = std::move(Update->Links);
	}
	auto OldNexus = std::make_unique<BF::BuildingAnalysis::FConnectedInstanceGraph>(std::move(Nexus));
	std::shared_ptr<FBFLocalhubGravityTakeDownGraphUpdate> OldUpdate = std::move(Update);
	ParallelFor("ParallelFor Task", 3, 1, [this, &OldNexus, &OldUpdate](int32 Part) {
		switch (Part)
		{
		case 0:
			OldNexus.reset();
			break;
		case 1:
			ElementGraph.Reset();
			break;
		default:
			OldUpdate.reset();
			break;
		}
	});
	ResetNexus();
	Update.reset();
	Report.Reset();
}

void FBFGravityPipelineData::AddLevelInstances(const FBFProductInstancePool* PlanInstances, const UBFProjectData* Project)
{
	const std::size_t Level = LevelInstancePools.size();
	if (Level < SpareLevelInstancePools.size())
	{
		FBFProductInstancePool& Pool = LevelInstancePools.emplace_back(std::move(SpareLevelInstancePools[Level]));
		// Assigned from the plan itself: a temporary copy would bring memory of its own.
		if (PlanInstances != nullptr)
		{
			Pool = *PlanInstances;
		}
		else
		{
			Pool = FBFProductInstancePool();
		}
	}
	else if (PlanInstances != nullptr)
	{
		LevelInstancePools.push_back(*PlanInstances);
	}
	else
	{
		LevelInstancePools.emplace_back();
	}
	std::vector<FBFProductInstance*>& Instances = LevelInstances.emplace_back();
	if (PlanInstances != nullptr)
	{
		LevelInstancePools.back().GetInstances(Instances, Project);
	}
}

void FBFGravityPipelineData::ResetNexus()
{
	Nexus.Reset();
}
