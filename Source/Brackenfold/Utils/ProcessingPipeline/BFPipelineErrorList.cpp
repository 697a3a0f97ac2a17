#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

#include "Source/Brackenfold/Data/BFProjectData.h"

void FBFPipelineErrorList::IntegrateErrors(const TWeakObjectPtr<UBFProjectData>& Project, bool bForce)
{
	(void)bForce;
	if (!IsValid(Project.Get()))
	{
		return;
	}
	if (OnIntegrated)
	{
		OnIntegrated(*this, nullptr);
	}
}
