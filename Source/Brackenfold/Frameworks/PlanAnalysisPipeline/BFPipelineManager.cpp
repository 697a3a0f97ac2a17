#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineManager.h"

#include "Platform/Object/ObjectLiveness.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"

FBFPipelineManager::FPruneMark FBFPipelineManager::MarkOf(const UBFProjectData* Project)
{
	return FPruneMark{Project, Project != nullptr ? Project->GetRegistryGeneration() : 0, ObjectLiveness::GetRevision()};
}

bool FBFPipelineManager::IsOwnerFound(const UBFProjectData* Project, const FBFDataObjectKey& Key) const
{
	return Key.IsValid() && BFDataUtils::FindObjectByGuid(Project, Key.GetId(), GetOwnerClass()) != nullptr;
}

void FBFPipelineManager::PrunePipelines(const UBFProjectData* Project)
{
	// Each key plan's run prunes: without the mark an open would check every pipeline once per key plan.
	const FPruneMark Mark = MarkOf(Project);
	if (LastPrune == Mark)
	{
		return;
	}
	bool bKeptRunningWithoutOwner = false;
	for (auto It = Pipelines.CreateIterator(); It; ++It)
	{
		if (IsOwnerFound(Project, It.Key()))
		{
			continue;
		}
		if (It.Value()->IsRunning())
		{
			bKeptRunningWithoutOwner = true;
		}
		else
		{
			It.RemoveCurrent();
		}
	}
	Pipelines.Compact();
	LastPrune = bKeptRunningWithoutOwner ? std::nullopt : std::optional<FPruneMark>(Mark);
}

std::shared_ptr<FBFPlanAnalysisPipeline> FBFPipelineManager::FindPipeline(const UBFBaseDataObject* Owner) const
{
	const std::shared_ptr<FBFPlanAnalysisPipeline>* Found = Pipelines.Find(FBFDataObjectKey(UBFBaseDataObject::GetObjectIdSafe(Owner)));
	return Found != nullptr ? *Found : nullptr;
}

std::shared_ptr<FBFPlanAnalysisPipeline> FBFPipelineManager::GetOrCreate(UBFBaseDataObject* Owner, bool bPrune)
{
	if (bPrune)
	{
		PrunePipelines(Owner != nullptr ? Owner->GetProjectData(/*bThroughDataOwner=*/true) : nullptr);
	}
	const FBFDataObjectKey Key(UBFBaseDataObject::GetObjectIdSafe(Owner));
	if (std::shared_ptr<FBFPlanAnalysisPipeline>* Found = Pipelines.Find(Key))
	{
		return *Found;
	}
	std::shared_ptr<FBFPlanAnalysisPipeline> Created = CreatePipeline();
	Pipelines.Add(Key, Created);
	Created->OwnerKey = Key;
	// A pipeline the last prune would have dropped makes the next one look again. The marked project
	// is read only while no object's liveness changed, so it still lives.
	if (LastPrune.has_value()
		&& (LastPrune->LivenessRevision != ObjectLiveness::GetRevision() || MarkOf(LastPrune->Project) != *LastPrune
			|| !IsOwnerFound(LastPrune->Project, Key)))
	{
		LastPrune.reset();
	}
	return Created;
}
