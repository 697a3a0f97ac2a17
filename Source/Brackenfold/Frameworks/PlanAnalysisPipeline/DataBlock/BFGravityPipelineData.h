// FBFGravityPipelineData: the data shared by the stages of a building's gravity pipeline. Every
// per-level array holds one element per level of the building, in the order of its levels at the
// start of the run.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Tasks/CriticalSection.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFDeckRegionSnapshot.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFTakedownReport.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceGraph.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubGravityTakeDownGraphUpdate.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementGraph.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryLevels.h"

#include <deque>
#include <memory>
#include <vector>

class UBFProjectData;

struct FBFGravityPipelineData
{
	// Forgets the previous run, keeping room for LevelCount levels.
	void Reset(int32 LevelCount);
	// Appends a level: a copy of its calculated plan's instances, or an empty pool without a plan.
	void AddLevelInstances(const FBFProductInstancePool* PlanInstances, const UBFProjectData* Project);
	void ResetNexus();

	FGuid BuildingId;
	// The building's stamp is 32-bit, and so is the update's.
	int32 ProductInstancesLastUpdatedAt = -1;
	// Per level: the instances of the level's pool.
	std::vector<std::vector<FBFProductInstance*>> LevelInstances;
	// A deque, so that adding a level never moves the instances the nodes point at.
	std::deque<FBFProductInstancePool> LevelInstancePools;
	// The previous run's pools, by level: a level's new copy is made in the memory of its old one.
	std::deque<FBFProductInstancePool> SpareLevelInstancePools;
	std::vector<FGuid> LevelIds;
	// Per level: the building envelope (LevelOutlines), the height (LevelHeights), the tributary
	// area of each load-collecting element (Cells), the deck records (Decks) and the areas that load
	// the floor: the spaces, then the roof regions (Regions).
	BF::BuildingAnalysis::FTributaryLevels Tributary;
	// Per level: one snapshot per deck region of the key plan, in the key plan's order.
	std::vector<std::vector<FBFDeckRegionSnapshot>> DeckRegions;
	// When set, the raw cells of each level are recorded for debug drawing; nothing sets it.
	std::vector<BF::BuildingAnalysis::FTributaryRawOutput>* RawCells = nullptr;
	BF::BuildingAnalysis::FConnectedInstanceGraph Nexus;
	BF::BuildingAnalysis::FStructuralElementGraph ElementGraph;
	FBFTakedownReport Report;
	std::shared_ptr<FBFLocalhubGravityTakeDownGraphUpdate> Update;
	// The last update's links, kept at the reset when nothing else holds that update: the next
	// update is made in their memory.
	FBFLocalhubStructuralGraphLinks SpareLinks;
	// Guards what the parallel loops of a stage write into the data.
	FCriticalSection CriticalSection;
};
