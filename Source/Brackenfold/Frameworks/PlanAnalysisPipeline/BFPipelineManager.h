// FBFPipelineManager: the pipelines of one kind, one per owner, keyed by the owner's GUID. The map
// owns the pipelines; callers hold temporary references. Game thread only.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPlanAnalysisPipeline.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"

#include <memory>
#include <optional>

class UBFBaseDataObject;
class UBFProjectData;
class UClass;

class FBFPipelineManager
{
public:
	virtual ~FBFPipelineManager() = default;

	// Drops every idle pipeline whose owner is no longer found in the project (or whose key is
	// zero); a running pipeline stays until a later prune finds it idle.
	void PrunePipelines(const UBFProjectData* Project);
	// The owner's pipeline, null when the manager has none.
	std::shared_ptr<FBFPlanAnalysisPipeline> FindPipeline(const UBFBaseDataObject* Owner) const;
	int32 Num() const { return Pipelines.Num(); }

protected:
	// With bPrune, prunes against the owner's project first. A null owner shares the one pipeline
	// under the zero key, whose runs never start.
	std::shared_ptr<FBFPlanAnalysisPipeline> GetOrCreate(UBFBaseDataObject* Owner, bool bPrune);
	virtual std::shared_ptr<FBFPlanAnalysisPipeline> CreatePipeline() const = 0;
	virtual const UClass* GetOwnerClass() const = 0;

private:
	// What a prune that dropped nothing more was checked against: while the project, its registry
	// and every object's liveness stay the same and each pipeline added since has its owner there,
	// a prune again would drop nothing.
	struct FPruneMark
	{
		const UBFProjectData* Project = nullptr;
		uint64 RegistryGeneration = 0;
		uint64 LivenessRevision = 0;
		bool operator==(const FPruneMark&) const = default;
	};
	static FPruneMark MarkOf(const UBFProjectData* Project);
	bool IsOwnerFound(const UBFProjectData* Project, const FBFDataObjectKey& Key) const;

	TMap<FBFDataObjectKey, std::shared_ptr<FBFPlanAnalysisPipeline>> Pipelines;
	// Unset while a running pipeline without an owner waits for a later prune.
	std::optional<FPruneMark> LastPrune;
};

// The manager of one pipeline kind, reached through its initialised singleton.
template <typename ManagerType, typename PipelineType>
class TBFPipelineManager : public FBFPipelineManager
{
public:
	// The data owner's manager; fatal before a data owner installed one.
	static ManagerType& Get() { return BFInitializedSingleton<ManagerType>::Get(); }

	std::shared_ptr<PipelineType> GetOrCreatePipeline(UBFBaseDataObject* Owner, bool bPrune)
	{
		return std::static_pointer_cast<PipelineType>(GetOrCreate(Owner, bPrune));
	}

protected:
	std::shared_ptr<FBFPlanAnalysisPipeline> CreatePipeline() const override { return std::make_shared<PipelineType>(); }
	const UClass* GetOwnerClass() const override { return PipelineType::StaticOwnerClass(); }
};
