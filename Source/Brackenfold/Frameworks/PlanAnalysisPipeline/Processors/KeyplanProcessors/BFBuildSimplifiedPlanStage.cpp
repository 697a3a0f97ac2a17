/*
 * Rebuilds the simplified plan in steps that depend on each other: nodes and segments first, then
 * merged groups and crossing vertices, and the edge splits after all of these. bBuilt turns true
 * only at the very end.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFBuildSimplifiedPlanStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSimplifiedPlanSlots.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

bool FBFBuildSimplifiedPlanStage::Execute(UBFBaseDataObject*)
{
	if (!Data->bTopologyChanged)
	{
		return true;
	}
	FBFSimplifiedPlan& Plan = Data->SimplifiedPlan;
	const FBFKeyplanInputSet& InputSet = Data->GetCurrentInputSet();
	Plan.Clear();
	// Until this build completes the plan is not one to publish.
	Plan.bBuilt = false;
	FBFSimplifiedPlanSlots Slots(Plan, InputSet.Graph);
	Slots.AddNodesAndSegments(InputSet.Segments);
	for (const TSet<FGuid>& Group : Data->CoincidentNodes.GetGroups())
	{
		Slots.MergeGroup(Group);
	}
	for (const FGuid& Crossing : InputSet.Graph.IntersectionVertexIds)
	{
		Slots.AddSplitVertex(Crossing);
	}
	// ApplySplits is the left operand, so it runs whatever the feature flag says. The flag only
	// decides whether a false result aborts; with it off, the plan is finalized and marked as
	// built.
	if (!Slots.ApplySplits(Data->SegmentSplits)
		&& FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::SimplifiedPlanAbortOnDegenerateSplits))
	{
		Slots.WriteVertices(/*bFinalize=*/false);
		bAborted = true;
		Data->bForceRebuild = true;
		return true;
	}
	Slots.WriteVertices(/*bFinalize=*/true);
	Plan.bBuilt = true;
	return true;
}
