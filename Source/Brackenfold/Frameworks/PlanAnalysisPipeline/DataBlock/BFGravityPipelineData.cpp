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
}

void FBFGravityPipelineData::AddLevelInstances(const FBFProductInstancePool* PlanInstances, const UBFProjectData* Project)
{
	LevelInstancePools.push_back(PlanInstances != nullptr ? *PlanInstances : FBFProductInstancePool());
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
