// FBFFindCoincidentNodesStage: groups the nodes that coincide (closer than 1 unit) and records the
// nodes that lie inside a segment, where the segment is to be split. Publishes both only when they
// changed, and then marks the topology changed. Worker stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSegmentSplit.h"

class FBFConnectedGroups;
class FBFKeyplanAnalysisData;
struct FGuid;

class FBFFindCoincidentNodesStage : public FBFPipelineStage
{
public:
	explicit FBFFindCoincidentNodesStage(FBFKeyplanAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject* Owner) override;

	// The squared distance of the two nodes' current positions is below 1.
	[[nodiscard]] bool AreCoincident(const FGuid& A, const FGuid& B) const;
	// When the node lies near the segment: joins it to an end it coincides with, else records the
	// split of the segment at it. Whether it lay near.
	bool TestNodeAgainstSegment(const FGuid& Node, const FBFPlanSegment& Segment, FBFSegmentSplitSet& Splits, FBFConnectedGroups& Groups) const;

	FBFKeyplanAnalysisData* Data = nullptr;
};
