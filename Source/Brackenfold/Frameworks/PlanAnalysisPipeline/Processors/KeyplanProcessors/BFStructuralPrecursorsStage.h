// FBFStructuralPrecursorsStage: turns the analysed bays and frame lines of a key plan into the
// run's working results: a copy of the analysed plan and, per node and per segment, the
// precursors, priorities, directions and flags from which the structural products place columns,
// beams, bracing, wall layers and purlins. Worker stage; never ends the run.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <vector>

class FBFStructuralFramesAnalysisData;
struct FBFKeyPlanDataBlock;
struct FBFKeyPlanEdge;

class FBFStructuralPrecursorsStage : public FBFPipelineStage
{
public:
	FBFStructuralPrecursorsStage(FBFStructuralFramesAnalysisData* InData, FBFKeyPlanDataBlock* InWorkingResults)
		: Data(InData)
		, WorkingResults(InWorkingResults)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override;

	// The segment's two nodes and every node the run split a segment with the same key at.
	[[nodiscard]] TSet<FGuid> GetSegmentNodes(const FBFKeyPlanEdge& Segment) const;

	FBFStructuralFramesAnalysisData* Data = nullptr;
	FBFKeyPlanDataBlock* WorkingResults = nullptr;

private:
	void CopyAnalysedPlan();
	// One direction per segment record of the bay, for a column at the record's first node.
	[[nodiscard]] std::vector<FVector> MakeColumnDirections(int32 BayIndex, const std::vector<FBFKeyPlanEdge>& Records) const;
	void AddBay(int32 BayIndex);
	void AddSegmentRecord(int32 BayIndex, int32 RecordIndex, const FBFKeyPlanEdge& Record, const FVector& Direction);
	void AddPurlins(int32 BayIndex, const std::vector<FBFKeyPlanEdge>& Records);
};
