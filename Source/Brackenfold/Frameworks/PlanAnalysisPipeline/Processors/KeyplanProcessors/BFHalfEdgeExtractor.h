// FBFHalfEdgeExtractor: two half-edges per edge of the simplified plan, each with the half-edge
// that follows it around its face: the next edge counter-clockwise at its target. Optionally checks
// that the next relation is one-to-one; with KeyplanAnalyisAbortOnBadTopo a failed check ends the
// run and makes the next one rebuild. Worker stage.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFHalfEdge.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFKeyplanAnalysisData;
struct FBFHalfEdgeSet;
struct FBFPlanEdge;

class FBFHalfEdgeExtractor : public FBFPipelineStage
{
public:
	explicit FBFHalfEdgeExtractor(FBFKeyplanAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject* Owner) override;

	// The half-edge of the edge in the direction (1: from VertexA), with its origin and next.
	[[nodiscard]] FBFHalfEdge MakeHalfEdge(const FBFPlanEdge& Edge, uint8 bFromA) const;

	// Whether every half-edge names another existing half-edge as next, none named twice; each
	// failure is reported with its text when asked.
	static bool CheckHalfEdges(const FBFHalfEdgeSet& HalfEdges, bool bReport);

	FBFKeyplanAnalysisData* Data = nullptr;
};
