// Shared by the key-plan topology tests: plan figures written as nodes and segments, filled into the
// back input set of a pipeline's data as its input stage would, and the worker stages of the plan
// changes run by hand on that data.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFBuildLoopHierarchyStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFBuildSimplifiedPlanStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCollectFacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFDetectPlanChangesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFExtractEdgeLoopsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFFindCoincidentNodesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFFindIntersectionsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFHalfEdgeExtractor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFTraceEdgeLoopsStage.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace KeyplanTopology
{
// The node, crossing or polyline of a figure by its number.
inline FGuid PlanId(uint32 Number)
{
	return FGuid(Number, 0x51A7u, 0x7E57u, Number * 7919u);
}

// Nodes with positions and segments between them, in the order they are drawn.
struct FPlanDraft
{
	struct FNode
	{
		uint32 Number;
		FVector2D Point;
	};
	struct FSegment
	{
		uint32 A;
		uint32 B;
		uint32 Polyline;
	};

	FPlanDraft& Node(uint32 Number, double X, double Y)
	{
		Nodes.push_back({Number, FVector2D(X, Y)});
		return *this;
	}
	FPlanDraft& Segment(uint32 A, uint32 B, uint32 Polyline = 1000)
	{
		Segments.push_back({A, B, Polyline});
		return *this;
	}
	// Consecutive segments through the nodes, closed back to the first when asked.
	FPlanDraft& Chain(std::initializer_list<uint32> Numbers, bool bClosed, uint32 Polyline)
	{
		const std::vector<uint32> List(Numbers);
		for (std::size_t Index = 0; Index + 1 < List.size(); ++Index)
		{
			Segment(List[Index], List[Index + 1], Polyline);
		}
		if (bClosed && List.size() > 2)
		{
			Segment(List.back(), List.front(), Polyline);
		}
		return *this;
	}
	FPlanDraft& Move(uint32 Number, double DX, double DY)
	{
		for (FNode& Entry : Nodes)
		{
			if (Entry.Number == Number)
			{
				Entry.Point += FVector2D(DX, DY);
			}
		}
		return *this;
	}

	// Resets the set and registers the nodes, then the segments.
	void FillInto(FBFKeyplanInputSet& InputSet) const
	{
		InputSet.Reset();
		for (const FNode& Entry : Nodes)
		{
			InputSet.Graph.RegisterVertex(PlanId(Entry.Number), Entry.Point, PlanId(0));
		}
		for (const FSegment& Entry : Segments)
		{
			InputSet.AddSegment(FBFPlanSegment{PlanId(Entry.A), PlanId(Entry.B), PlanId(Entry.Polyline)});
		}
	}

	std::vector<FNode> Nodes;
	std::vector<FSegment> Segments;
};

// The plan-change stages of a pipeline, run by hand on its data.
class FPlanChangeStages
{
public:
	explicit FPlanChangeStages(FBFKeyplanAnalysisData& InData, bool bReportErrors = false)
		: Data(InData)
		, Detect(&InData)
		, Coincident(&InData)
		, Intersections(&InData, bReportErrors)
	{
		// As the frames input stage sets the list up: errors of kind 1 from the key plan.
		InData.ErrorList.SourceKind = 1;
		InData.ErrorList.OwnerKey = FBFDataObjectKey(PlanId(9000));
		InData.ErrorList.SourceId = PlanId(9001);
	}

	// One run's worth: the draft as the new input, then change detection, coincident nodes and
	// crossings.
	void Run(const FPlanDraft& Draft)
	{
		Draft.FillInto(Data.GetBackInputSet());
		Detect.Execute(nullptr);
		Coincident.Execute(nullptr);
		Intersections.Execute(nullptr);
	}

	FBFKeyplanAnalysisData& Data;
	FBFDetectPlanChangesStage Detect;
	FBFFindCoincidentNodesStage Coincident;
	FBFFindIntersectionsStage Intersections;
};

// The plan changes, then the simplified plan, half-edges, loops, components, face tree and regions,
// each run by hand; a stage that aborts ends the run as the runner would.
class FFaceStages : public FPlanChangeStages
{
public:
	explicit FFaceStages(FBFKeyplanAnalysisData& InData)
		: FPlanChangeStages(InData)
		, Plan(&InData)
		, HalfEdges(&InData)
		, Trace(&InData)
		, Extract(&InData)
		, Hierarchy(&InData)
		, Faces(&InData)
	{
	}

	// The stage that ended the run, or null when the run went through.
	const FBFPipelineStage* Run(const FPlanDraft& Draft)
	{
		FPlanChangeStages::Run(Draft);
		for (FBFPipelineStage* Stage : std::initializer_list<FBFPipelineStage*>{&Plan, &HalfEdges, &Trace, &Extract, &Hierarchy, &Faces})
		{
			Stage->bAborted = false;
			Stage->Execute(nullptr);
			if (Stage->bAborted)
			{
				return Stage;
			}
		}
		return nullptr;
	}

	FBFBuildSimplifiedPlanStage Plan;
	FBFHalfEdgeExtractor HalfEdges;
	FBFTraceEdgeLoopsStage Trace;
	FBFExtractEdgeLoopsStage Extract;
	FBFBuildLoopHierarchyStage Hierarchy;
	FBFCollectFacesStage Faces;
};
}
