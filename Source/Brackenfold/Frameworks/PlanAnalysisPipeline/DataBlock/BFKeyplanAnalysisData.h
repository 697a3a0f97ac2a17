// FBFKeyplanAnalysisData: the data shared by the stages of one key-plan pipeline (deck regions,
// spaces, structural frames and non-structural walls). It lives as long as its pipeline, so a run
// compares with and updates what the previous run left. The stages of a run never overlap, so the
// data needs no lock of its own, except where noted.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Tasks/CriticalSection.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFHalfEdgeSet.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanInputSet.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFLoopComponentSet.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSeedFreezeQueue.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSegmentSplit.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFTracedLoopSet.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFConnectedGroups.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFFaceTreeNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFSimplifiedPlan.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

#include <memory>
#include <vector>

class FBFKeyplanAnalysisData
{
public:
	FBFKeyplanAnalysisData(const FBFKeyplanAnalysisData&) = delete;
	FBFKeyplanAnalysisData& operator=(const FBFKeyplanAnalysisData&) = delete;
	virtual ~FBFKeyplanAnalysisData() = default;

	// Empties both input sets. No run calls it so far.
	virtual void ResetData();

	// The current run's input set, and the one the next run fills.
	FBFKeyplanInputSet& GetCurrentInputSet() const { return *InputSets[CurrentInputIndex]; }
	FBFKeyplanInputSet& GetBackInputSet() const { return *InputSets[1 - CurrentInputIndex]; }

	// The double buffer of input sets, made by the derived data's constructor.
	std::shared_ptr<FBFKeyplanInputSet> InputSets[2];
	int32 CurrentInputIndex = 0;

	bool bTopologyChanged = false;
	bool bIntersectionsChanged = false;
	// Set when a run found the plan it built unusable: the next run rebuilds everything.
	bool bForceRebuild = false;
	TSet<FGuid> MovedNodes;
	FBFSimplifiedPlan SimplifiedPlan;
	// The root of the face tree: a node without a face.
	std::shared_ptr<FBFFaceTreeNode> ComponentTree = std::make_shared<FBFFaceTreeNode>();

	// The nodes at which segments are split (nodes lying inside them, crossing vertices), and the
	// groups of nodes that coincide; both kept from run to run and replaced when they change.
	FBFSegmentSplitSet SegmentSplits;
	FBFConnectedGroups CoincidentNodes;

	// The faces of the plan, rebuilt on every topology change: the half-edges of the simplified
	// plan, their closed walks, the connected pieces of those walks, and the regions: each a
	// boundary loop followed by the outer loops of the pieces directly inside it (its holes).
	FBFHalfEdgeSet HalfEdges;
	FBFTracedLoopSet TracedLoops;
	FBFLoopComponentSet LoopComponents;
	std::vector<std::vector<FBFPlanarEdgeLoop>> Regions;

	// Guards what the parallel loops of a stage write into the data.
	FCriticalSection CriticalSection;
	// Reached by the game thread while a run is in flight; it has a lock of its own.
	FBFSeedFreezeQueue SeedFreezeQueue;
	FBFPipelineErrorList ErrorList;

protected:
	FBFKeyplanAnalysisData() = default;
};
