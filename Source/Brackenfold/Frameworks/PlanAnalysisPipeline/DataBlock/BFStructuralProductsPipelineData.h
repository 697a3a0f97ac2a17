// FBFStructuralProductsPipelineData: the data shared by the stages of a building's structural
// products pipeline.
#pragma once

#include "Platform/Tasks/CriticalSection.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

struct FBFStructuralProductsPipelineData
{
	// Guards the members the game thread writes while a run is in flight.
	FCriticalSection Lock;
	// The project was just rebuilt from the shared document: the next merge looks for product
	// overrides the loaded file carried and the new results lost. Under Lock.
	bool bProjectJustLoaded = false;
	FBFPipelineErrorList ErrorList;
};
