/*
 * Runs one calculator over the key-plan level groups in turn, reading the highlighting flag once
 * so that all groups of a run are treated alike.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelConnectorProductsStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBuildingLevelConnectorProductCalculator.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

bool FBFLevelConnectorProductsStage::Execute(UBFBaseDataObject*)
{
	FBFBuildingLevelConnectorProductCalculator Calculator(*Data);
	const bool bHighlightConnections = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::ProductConnectionHighlighting);
	for (const std::vector<int32>& Group : Data->GetWorkingData()->KeyPlanLevelGroups)
	{
		if (bHighlightConnections)
		{
			// A group's connected instances are gathered before its connectors are calculated;
			// with highlighting off this step is skipped.
			Calculator.CollectConnectedInstances(Group);
		}
		Calculator.CalculateLevelGroup(Group);
	}
	return true;
}
