// FBFKeyPlanDataBlock: the results of one structural-frames or non-structural-walls run, as the
// structural products of every building on the key plan read them. The frames pipeline keeps two:
// the one its current run fills and the one it last published. A products run copies the
// published block of each level and writes its own results into the product members of the copy.
//
// Per-node maps are keyed by node id, per-segment maps by the segment key (the unordered hash of
// the segment's two node ids).
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"
#include "Source/Brackenfold/Data/Structures/BFStructuralProductPrecursor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFAssemblyFlags.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFInstanceConnectionIndex.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanInputSet.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFLinearElementPlacement.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFPlanSegment.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSegmentSplit.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFWallJointPolygon.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFWallRecord.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFSimplifiedPlan.h"
#include "Source/Brackenfold/Utils/Analysis/BFProductAssemblyIndex.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFConnectedGroups.h"

#include <optional>
#include <utility>
#include <vector>

struct FBFKeyPlanDataBlock
{
	// Most purlins one bay makes; the count is document data, so a larger one is cut to this.
	static constexpr int32 MaxPurlinsPerBay = 1000;

	FBFKeyPlanDataBlock() = default;
	// A copy owns its instances, and its connection index and deck instance lists point at them,
	// never at the source's.
	FBFKeyPlanDataBlock(const FBFKeyPlanDataBlock& Other);
	FBFKeyPlanDataBlock& operator=(const FBFKeyPlanDataBlock& Other);
	// Takes every member and leaves the source empty; the source keeps its run stamp.
	FBFKeyPlanDataBlock(FBFKeyPlanDataBlock&& Other) noexcept;
	FBFKeyPlanDataBlock& operator=(FBFKeyPlanDataBlock&& Other) noexcept;

	// Empties the product members before a products run; the connection index is made anew over
	// Bounds.
	void ResetProductResults(const FBox2D& Bounds);
	// Empties every map the precursors stage writes.
	void ResetPrecursorMaps();
	// The purlins of a bay from its corners: parallel to its first secondary edge, evenly spaced
	// between the edges leaving corners 0 and 1 (at most MaxPurlinsPerBay, with a report).
	[[nodiscard]] double GetTopOffset(const FGuid& InstanceId) const
	{
		const double* Found = TopOffsets.Find(InstanceId);
		return Found != nullptr ? *Found : 0.0;
	}
	[[nodiscard]] double GetBottomOffset(const FGuid& InstanceId) const
	{
		const double* Found = BottomOffsets.Find(InstanceId);
		return Found != nullptr ? *Found : 0.0;
	}

	[[nodiscard]] static std::vector<FBFLinearElementPlacement> MakePurlins(
		const std::vector<FVector2D>& Corners, const FBFProductAssembly& Assembly, const FGuid& OwnerId);

	// The run that produced the record; in the published record, the last run that published or
	// confirmed it.
	int64 RunStamp = 0;
	// The run's input set as it was collected: node positions and owners in its graph.
	FBFKeyplanInputSet InputSet;
	FBFPlanSegmentSet AnalysedSegments;
	FBFProductAssemblyIndex AssembliesByOwner;
	FBFSegmentSplitSet SegmentSplits;
	FBFConnectedGroups CoincidentNodes;
	FBFSimplifiedPlan SimplifiedPlan;
	int32 CrossingSegmentCount = 0;

	// The precursor maps: what the frames through each node and along each segment offer.
	TMap<FGuid, int32> NodeFramePriorities;
	TMap<uint32, FVector2D> SegmentStartPoints;
	TMap<uint32, int32> SegmentPriorities;
	TMap<uint32, int64> SegmentMemberCounts;
	TMap<FGuid, FBFAssemblyFlags> NodeAssemblyFlags;
	TMap<uint32, FBFAssemblyFlags> SegmentAssemblyFlags;
	// A node of a frame that may carry a column; the entry may hold no precursor.
	TMap<FGuid, std::optional<FBFStructuralProductPrecursor>> NodeColumnCandidates;
	TMap<FGuid, FVector> NodeColumnDirections;
	TSet<FGuid> ContinuousColumnNodes;
	TMap<uint32, std::optional<FBFStructuralProductPrecursor>> BeamPrecursorsBySegment;
	TMap<uint32, std::optional<FBFStructuralProductPrecursor>> BracingPrecursorsBySegment;
	TMap<uint32, std::vector<FBFStructuralProductPrecursor>> WallPrecursorsBySegment;
	// The highest priority of the gravity walls through the node.
	TMap<FGuid, int32> NodeWallPriorities;
	std::vector<FBFLinearElementPlacement> LinearElementPlacements;

	// The product members, filled by the products stages.
	TMap<uint32, int32> SignatureCounts;
	// The level's product instances, and the index of where they meet.
	FBFProductInstancePool ProductInstances;
	FBFInstanceConnectionIndex ElementIndex;
	TMap<FGuid, double> VerticalOffsets;
	// How far an instance's top lies below the level's top, and its bottom above the level's
	// bottom; 0 for an instance without an entry.
	TMap<FGuid, double> TopOffsets;
	TMap<FGuid, double> BottomOffsets;
	TSet<FGuid> ColumnNodes;
	TMap<FGuid, FBFWallRecord> WallsById;
	std::vector<FBFWallJointPolygon> WallJointPolygons;
	std::vector<FBFWallRecord> TrimmedWalls;
	std::vector<std::pair<FVector2D, FVector2D>> FaceLineTrimPoints;
	TSet<FGuid> NotchedEndBeamIds;
	// Per deck region: one list of panel instances per topping precursor, and its linear instances;
	// both point into ProductInstances.
	TMap<FGuid, std::vector<std::vector<FBFProductInstance*>>> DeckPanelInstancesByRegion;
	TMap<FGuid, std::vector<FBFProductInstance*>> DeckLinearInstancesByRegion;

private:
	// Points the deck instance lists at this block's own instances of the same ids.
	void RepointDeckInstances();
};
