/*
 * Builds the stage list that places a building's structural products and keeps the flag telling
 * that its project was just loaded. All the product stages work on one shared Data block, first
 * extracting the structure, then making products, then adjusting and merging instances, and
 * finally integrating them. The flag lives in the same block under Data.Lock, so it can be set or
 * read while a run is using the data.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipeline.h"

#include "Platform/Tasks/ScopeLock.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBeginIntegrationStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFEndIntegrationStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStageLists.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBuildingEdgeProductsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFColumnProductsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFContinuousColumnsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFDeckPanelProductsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFExtractBuildingStructureStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFIntegrateProductInstancesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelConnectorProductsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFMergeProductInstancesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFPhysicalPositionsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFSwapGroupsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFTouchingInstancesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFUpdateProductRepresentationsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFVerticalConnectorProductsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFVerticalOffsetStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFWaitForVariantProductsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFWallJointsStage.h"

using namespace BFPipelineStageLists;

const UClass* FBFStructuralProductsPipeline::StaticOwnerClass() { return UBFBuildingData::StaticClass(); }

void FBFStructuralProductsPipeline::MarkProjectJustLoaded()
{
	// The lock covers only this assignment; the flag waits in Data until code that holds the same
	// lock reads it.
	FScopeLock Guard(&Data.Lock);
	Data.bProjectJustLoaded = true;
}

bool FBFStructuralProductsPipeline::IsProjectJustLoaded()
{
	// Reading leaves the flag as it is, so repeated calls give the same answer until something
	// writes it.
	FScopeLock Guard(&Data.Lock);
	return Data.bProjectJustLoaded;
}

void FBFStructuralProductsPipeline::BuildStages()
{
	Add<FBFExtractBuildingStructureStage>(Stages, &Data);
	// Placed ahead of the first product stage, so an abort or delay here comes before any product
	// of this run is made.
	Add<FBFWaitForVariantProductsStage>(Stages, &Data);
	Add<FBFColumnProductsStage>(Stages, &Data);
	// The same stage class is added twice as two separate objects, mode 0 and then mode 1. Both
	// finish before the touching-instances stage, which therefore runs with the edge products of
	// both modes in place.
	Add<FBFBuildingEdgeProductsStage>(Stages, &Data, /*Mode=*/uint8{0});
	Add<FBFBuildingEdgeProductsStage>(Stages, &Data, /*Mode=*/uint8{1});
	Add<FBFTouchingInstancesStage>(Stages, &Data);
	Add<FBFLevelConnectorProductsStage>(Stages, &Data);
	Add<FBFVerticalConnectorProductsStage>(Stages, &Data);
	Add<FBFSwapGroupsStage>(Stages, &Data);
	Add<FBFDeckPanelProductsStage>(Stages, &Data);
	// From here to the merge the stages follow all the product-making ones. A new stage that
	// creates instances belongs above this point if its instances need offsets, physical positions
	// and joints too.
	Add<FBFVerticalOffsetStage>(Stages, &Data);
	Add<FBFPhysicalPositionsStage>(Stages, &Data);
	Add<FBFContinuousColumnsStage>(Stages, &Data);
	Add<FBFWallJointsStage>(Stages, &Data);
	Add<FBFMergeProductInstancesStage>(Stages, &Data);
	// The merge is the last stage before integration begins. The instance integration comes before
	// the representation update, and both lie between the begin and end stages that share the
	// context.
	Add<FBFBeginIntegrationStage>(Stages, &IntegrationContext);
	Add<FBFIntegrateProductInstancesStage>(Stages, &Data);
	Add<FBFUpdateProductRepresentationsStage>(Stages, &Data);
	Add<FBFEndIntegrationStage>(Stages, &IntegrationContext);
	// Errors is part of Data, so the pointer stays good for the pipeline's whole life.
	ErrorList = &Data.Errors;
}
