/*
 * Copies, moves and empties one run's results, and lays out the purlins of a bay. ElementIndex and
 * the two deck maps hold raw pointers into ProductInstances, so the four are handled together: a
 * copy looks its pointers up again by id in its own pool, a move keeps them, and a products reset
 * empties them all. Both constructors go through the assignments, which list the members one by
 * one, so a new member must be added to each assignment or it is silently left behind.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyPlanDataBlock.h"

#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <algorithm>
#include <utility>

namespace
{
	// Moves Source into Target and leaves Source as a new one.
	template <typename T> void TakeFrom(T& Target, T& Source)
	{
		Target = std::move(Source);
		// A moved-from standard container is valid but its contents are unspecified; assigning a
		// new value makes the source reliably empty.
		Source = T();
	}

	// Wraps an index round a closed loop, negative ones included. Count must not be 0, since it is
	// the divisor.
	std::size_t WrapIndex(int64 Index, std::size_t Count)
	{
		const int64 Size = static_cast<int64>(Count);
		// % keeps the sign of the dividend, hence the added Size: for 4 corners, -1 gives -1, then
		// 3, and stays 3; 5 gives 1, then 5, then 1.
		return static_cast<std::size_t>(((Index % Size) + Size) % Size);
	}
}

FBFKeyPlanDataBlock::FBFKeyPlanDataBlock(const FBFKeyPlanDataBlock& Other) { *this = Other; }

FBFKeyPlanDataBlock& FBFKeyPlanDataBlock::operator=(const FBFKeyPlanDataBlock& Other)
{
	if (this == &Other)
	{
		return *this;
	}
	RunStamp = Other.RunStamp;
	InputSet = Other.InputSet;
	AnalysedSegments = Other.AnalysedSegments;
	AssembliesByOwner = Other.AssembliesByOwner;
	SegmentSplits = Other.SegmentSplits;
	CoincidentNodes = Other.CoincidentNodes;
	SimplifiedPlan = Other.SimplifiedPlan;
	CrossingSegmentCount = Other.CrossingSegmentCount;

	NodeFramePriorities = Other.NodeFramePriorities;
	SegmentStartPoints = Other.SegmentStartPoints;
	SegmentPriorities = Other.SegmentPriorities;
	SegmentMemberCounts = Other.SegmentMemberCounts;
	NodeAssemblyFlags = Other.NodeAssemblyFlags;
	SegmentAssemblyFlags = Other.SegmentAssemblyFlags;
	NodeColumnCandidates = Other.NodeColumnCandidates;
	NodeColumnDirections = Other.NodeColumnDirections;
	ContinuousColumnNodes = Other.ContinuousColumnNodes;
	BeamPrecursorsBySegment = Other.BeamPrecursorsBySegment;
	BracingPrecursorsBySegment = Other.BracingPrecursorsBySegment;
	WallPrecursorsBySegment = Other.WallPrecursorsBySegment;
	NodeWallPriorities = Other.NodeWallPriorities;
	LinearElementPlacements = Other.LinearElementPlacements;

	SignatureCounts = Other.SignatureCounts;
	ProductInstances = Other.ProductInstances;
	// The pool must be copied first, because Assign finds the index's instances by id in this
	// block's pool.
	ElementIndex.Assign(Other.ElementIndex, ProductInstances);
	VerticalOffsets = Other.VerticalOffsets;
	TopOffsets = Other.TopOffsets;
	BottomOffsets = Other.BottomOffsets;
	ColumnNodes = Other.ColumnNodes;
	WallsById = Other.WallsById;
	WallJointPolygons = Other.WallJointPolygons;
	TrimmedWalls = Other.TrimmedWalls;
	FaceLineTrimPoints = Other.FaceLineTrimPoints;
	NotchedEndBeamIds = Other.NotchedEndBeamIds;
	DeckPanelInstancesByRegion = Other.DeckPanelInstancesByRegion;
	DeckLinearInstancesByRegion = Other.DeckLinearInstancesByRegion;
	// Until this call the copied deck lists still point at Other's instances. It has to follow the
	// copy of the pool and of both deck maps.
	RepointDeckInstances();
	return *this;
}

FBFKeyPlanDataBlock::FBFKeyPlanDataBlock(FBFKeyPlanDataBlock&& Other) noexcept { *this = std::move(Other); }

FBFKeyPlanDataBlock& FBFKeyPlanDataBlock::operator=(FBFKeyPlanDataBlock&& Other) noexcept
{
	// Without this test a self-move would lose everything, as TakeFrom would finish by assigning
	// an empty value to the member it had just filled.
	if (this == &Other)
	{
		return *this;
	}
	RunStamp = Other.RunStamp;
	TakeFrom(InputSet, Other.InputSet);
	Other.InputSet.Reset();
	TakeFrom(AnalysedSegments, Other.AnalysedSegments);
	TakeFrom(AssembliesByOwner, Other.AssembliesByOwner);
	TakeFrom(SegmentSplits, Other.SegmentSplits);
	TakeFrom(CoincidentNodes, Other.CoincidentNodes);
	TakeFrom(SimplifiedPlan, Other.SimplifiedPlan);
	CrossingSegmentCount = std::exchange(Other.CrossingSegmentCount, 0);

	TakeFrom(NodeFramePriorities, Other.NodeFramePriorities);
	TakeFrom(SegmentStartPoints, Other.SegmentStartPoints);
	TakeFrom(SegmentPriorities, Other.SegmentPriorities);
	TakeFrom(SegmentMemberCounts, Other.SegmentMemberCounts);
	TakeFrom(NodeAssemblyFlags, Other.NodeAssemblyFlags);
	TakeFrom(SegmentAssemblyFlags, Other.SegmentAssemblyFlags);
	TakeFrom(NodeColumnCandidates, Other.NodeColumnCandidates);
	TakeFrom(NodeColumnDirections, Other.NodeColumnDirections);
	TakeFrom(ContinuousColumnNodes, Other.ContinuousColumnNodes);
	TakeFrom(BeamPrecursorsBySegment, Other.BeamPrecursorsBySegment);
	TakeFrom(BracingPrecursorsBySegment, Other.BracingPrecursorsBySegment);
	TakeFrom(WallPrecursorsBySegment, Other.WallPrecursorsBySegment);
	TakeFrom(NodeWallPriorities, Other.NodeWallPriorities);
	TakeFrom(LinearElementPlacements, Other.LinearElementPlacements);

	TakeFrom(SignatureCounts, Other.SignatureCounts);
	// The pool's chunks move with their instances, so the index's and the deck lists' pointers
	// stay valid.
	TakeFrom(ProductInstances, Other.ProductInstances);
	// No TakeFrom here: the index's own move assignment already leaves its source empty.
	ElementIndex = std::move(Other.ElementIndex);
	TakeFrom(VerticalOffsets, Other.VerticalOffsets);
	TakeFrom(TopOffsets, Other.TopOffsets);
	TakeFrom(BottomOffsets, Other.BottomOffsets);
	TakeFrom(ColumnNodes, Other.ColumnNodes);
	TakeFrom(WallsById, Other.WallsById);
	TakeFrom(WallJointPolygons, Other.WallJointPolygons);
	TakeFrom(TrimmedWalls, Other.TrimmedWalls);
	TakeFrom(FaceLineTrimPoints, Other.FaceLineTrimPoints);
	TakeFrom(NotchedEndBeamIds, Other.NotchedEndBeamIds);
	TakeFrom(DeckPanelInstancesByRegion, Other.DeckPanelInstancesByRegion);
	TakeFrom(DeckLinearInstancesByRegion, Other.DeckLinearInstancesByRegion);
	return *this;
}

// Reads the id through each old pointer, so the block copied from must still hold its instances
// while this runs.
void FBFKeyPlanDataBlock::RepointDeckInstances()
{
	const auto Repoint = [this](std::vector<FBFProductInstance*>& Instances) {
		for (FBFProductInstance*& Instance : Instances)
		{
			// Written back in place, so every list keeps its length and order, and a null entry
			// stays null.
			Instance = Instance != nullptr ? ProductInstances.Get(Instance->InstanceId) : nullptr;
		}
	};
	for (auto& Entry : DeckPanelInstancesByRegion)
	{
		for (std::vector<FBFProductInstance*>& Slot : Entry.Value)
		{
			Repoint(Slot);
		}
	}
	for (auto& Entry : DeckLinearInstancesByRegion)
	{
		Repoint(Entry.Value);
	}
}

// Leaves the input set, the segments and the precursor maps alone, so products can be made again
// from the same frames results.
void FBFKeyPlanDataBlock::ResetProductResults(const FBox2D& Bounds)
{
	SignatureCounts.Reset();
	// A key plan that makes no products keeps no room for them.
	ProductInstances.Clear();
	// The index and, further down, the deck maps must be emptied along with the pool, or they
	// would keep pointers to instances it no longer holds.
	ElementIndex.Reset(Bounds);
	VerticalOffsets.Reset();
	TopOffsets.Reset();
	BottomOffsets.Reset();
	ColumnNodes.Reset();
	WallsById.Reset();
	WallJointPolygons.clear();
	TrimmedWalls.clear();
	FaceLineTrimPoints.clear();
	NotchedEndBeamIds.Reset();
	DeckPanelInstancesByRegion.Reset();
	DeckLinearInstancesByRegion.Reset();
}

// Also empties ColumnNodes and NotchedEndBeamIds, which are declared among the product members;
// the other product members stay as they are.
void FBFKeyPlanDataBlock::ResetPrecursorMaps()
{
	LinearElementPlacements.clear();
	SegmentPriorities.Reset();
	NodeFramePriorities.Reset();
	NodeColumnCandidates.Reset();
	ContinuousColumnNodes.Reset();
	NodeWallPriorities.Reset();
	NodeColumnDirections.Reset();
	ColumnNodes.Reset();
	BeamPrecursorsBySegment.Reset();
	BracingPrecursorsBySegment.Reset();
	WallPrecursorsBySegment.Reset();
	SegmentStartPoints.Reset();
	SegmentMemberCounts.Reset();
	SegmentAssemblyFlags.Reset();
	NodeAssemblyFlags.Reset();
	NotchedEndBeamIds.Reset();
}

// Each purlin joins a point on the edge from corner 0 back to the last corner with the point at
// the same fraction of the edge from corner 1 to corner 2. In a bay (0,0), (10,0), (10,8), (0,8)
// with 3 purlins, the first runs from (0,2) to (10,2). In a triangle both edges lead to the same
// corner, so the purlins get shorter towards it.
std::vector<FBFLinearElementPlacement> FBFKeyPlanDataBlock::MakePurlins(
	const std::vector<FVector2D>& Corners, const FBFProductAssembly& Assembly, const FGuid& OwnerId)
{
	std::vector<FBFLinearElementPlacement> Placements;
	// The test for no corners also keeps WrapIndex from dividing by zero.
	if (Corners.empty() || Assembly.NumPurlins <= 0)
	{
		return Placements;
	}
	int32 NumPurlins = Assembly.NumPurlins;
	if (NumPurlins > MaxPurlinsPerBay)
	{
		BF_REPORT_FAILED_ASSERTION("A bay asks for %d purlins; %d are made", NumPurlins, MaxPurlinsPerBay);
		// Cut before Spacing is worked out, so the purlins that are made still spread over the
		// whole bay.
		NumPurlins = MaxPurlinsPerBay;
	}
	std::vector<FBFStructuralProductPrecursor> Secondary;
	std::copy_if(Assembly.Products.begin(), Assembly.Products.end(), std::back_inserter(Secondary),
		[](const FBFStructuralProductPrecursor& Precursor) { return Precursor.Role == EBFStructuralRole::SecondaryBeam; });
	// Only the first secondary beam counts: if its product id is invalid there are no purlins,
	// even when a later one has a valid id.
	if (Secondary.empty() || !Secondary.front().ProductId.IsValid())
	{
		return Placements;
	}
	const auto Corner = [&Corners](int64 Index) { return Corners[WrapIndex(Index, Corners.size())]; };
	// N purlins leave N + 1 gaps, so none falls on a bay edge: 3 purlins give 0.25 and the
	// fractions 0.25, 0.5 and 0.75.
	const float Spacing = 1.0f / static_cast<float>(NumPurlins + 1);
	// The first even corner makes them all: every even corner would make the same purlins.
	const int64 First = 0;
	for (int32 Step = 1; Step <= NumPurlins; ++Step)
	{
		const double Fraction = static_cast<double>(static_cast<float>(Step) * Spacing);
		FBFLinearElementPlacement Placement;
		Placement.OwnerId = OwnerId;
		// Corner(First - 1) is index -1, which wraps to the last corner.
		Placement.Start = Corner(First) + (Corner(First - 1) - Corner(First)) * Fraction;
		Placement.End = Corner(First + 1) + (Corner(First + 2) - Corner(First + 1)) * Fraction;
		Placement.Precursor = Secondary.front();
		Placement.PrecursorIndex = static_cast<int32>(First);
		Placement.Role = EBFStructuralRole::SecondaryBeam;
		Placements.push_back(std::move(Placement));
	}
	return Placements;
}
