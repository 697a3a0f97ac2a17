#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"

#include <algorithm>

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
	ResetNexus();
	ElementGraph.Reset();
	Report.Reset();
	// The queue and the page hold the last update for themselves: the new run's is made in the
	// memory this one frees, not beside it.
	Update.reset();
}

void FBFGravityPipelineData::AddLevelInstances(const FBFProductInstancePool* PlanInstances, const UBFProjectData* Project)
{
	const std::size_t Level = LevelInstancePools.size();
	if (Level < SpareLevelInstancePools.size())
	{
		LevelInstancePools.push_back(std::move(SpareLevelInstancePools[Level]));
		LevelInstancePools.back() = PlanInstances != nullptr ? *PlanInstances : FBFProductInstancePool();
	}
	else
	{
		LevelInstancePools.push_back(PlanInstances != nullptr ? *PlanInstances : FBFProductInstancePool());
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
