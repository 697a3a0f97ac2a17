#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineManager.h"

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"

void FBFPipelineManager::PrunePipelines(const UBFProjectData* Project)
{
	for (auto It = Pipelines.CreateIterator(); It; ++It)
	{
		const FBFDataObjectKey& Key = It.Key();
		const bool bOwnerGone = !Key.IsValid() || BFDataUtils::FindObjectByGuid(Project, Key.GetId(), GetOwnerClass()) == nullptr;
		if (bOwnerGone && !It.Value()->IsRunning())
		{
			It.RemoveCurrent();
		}
	}
	Pipelines.Compact();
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
	return Created;
}
