// FBFMergeProductInstancesStage: merges each level's new instances into a copy of its previous
// pool, so that unchanged instances keep their place, and lists the added, changed and removed
// ids for the publication. Right after a load it finds the overrides the new instances lost; with
// connection highlighting it completes the connections and notes which instances gained or lost
// some. Worker stage, the last before the results go back to the game thread.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <vector>

class FBFStructuralProductsPipelineData;
struct FBFLevelProductUpdate;
struct FBFProductInstance;
struct FBFProductInstancePool;

class FBFMergeProductInstancesStage : public FBFPipelineStage
{
public:
	using FLevelConnections = TMap<FGuid, TSet<FGuid>>;

	// What one level's merge reads and writes.
	struct FLevelContext
	{
		int32 LevelIndex = 0;
		// Every level's new pool, in level order.
		std::vector<FBFProductInstancePool*> Pools;
		FBFLevelProductUpdate* Update = nullptr;
		FGuid LevelId;
		const TMap<FGuid, TSet<FGuid>>* ConnectedInstancesById = nullptr;
		FLevelConnections* Connections = nullptr;
		// The instance whose connections are being kept or dropped.
		const FBFProductInstance* Instance = nullptr;
	};

	explicit FBFMergeProductInstancesStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override;

	void MergeLevel(int32 LevelIndex);
	// Only with connection highlighting on.
	void UpdateConnections(FLevelContext& Context);
	// Whether the connection to the id is shown: the instance lies on this level or a neighbouring
	// one and belongs to another owner.
	[[nodiscard]] bool IsConnectionKept(const FLevelContext& Context, const FGuid& ConnectedId) const;
	void MergeInstancePool(FLevelContext& Context);

	FBFStructuralProductsPipelineData* Data = nullptr;

private:
	void CollectLostOverrides();
	void CompareConnections();

	bool bHighlightConnections = false;
	// One per level, for one run of the stage.
	std::vector<FLevelConnections> LevelConnections;
};
