/*
 * Copies the analysed plan into the working results first, since later steps read node points and
 * owners from that copy's graph. Then it takes the bays by index: a column direction per segment
 * record, the records one at a time into maps keyed by node id or by a hash of the segment's two
 * node ids, and last the purlins. Assemblies, priorities, headings and flags lie in parallel
 * arrays of BayChanges, read with the same bay index.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFStructuralPrecursorsStage.h"

#include "Platform/Core/Math/Vector.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyPlanDataBlock.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralFramesAnalysisData.h"
#include "Source/Brackenfold/Utils/Analysis/BFHash.h"

#include <algorithm>

namespace
{
	// A bay: a closed polyline of three or four nodes; anything else is a frame line.
	constexpr int32 BayFrameKind = 0;

	// Brings an index, negative or too large, into 0 to Count - 1. The % operator keeps the
	// dividend's sign, so Size is added before the second one: with Count 4, -1 becomes 3 and 5
	// becomes 1. Count must not be zero.
	std::size_t WrapIndex(int64 Index, std::size_t Count)
	{
		const int64 Size = static_cast<int64>(Count);
		return static_cast<std::size_t>(((Index % Size) + Size) % Size);
	}

	FVector UnitDirection(const FVector2D& From, const FVector2D& To)
	{
		// Points 0.0001 or less apart give the zero vector, which avoids dividing by a length near
		// zero; a direction may therefore have no length.
		const FVector2D Delta = To - From;
		return Delta.SizeSquared() > 1e-8 ? FVector(Delta.X, Delta.Y, 0.0) / Delta.Size() : FVector(0.0, 0.0, 0.0);
	}

	bool IsWallRole(EBFStructuralRole Role) { return Role == EBFStructuralRole::Wall || Role == EBFStructuralRole::StructuralWall; }

	// The precursor with its index set to the record it serves, when there is one.
	std::optional<FBFStructuralProductPrecursor> ForRecord(std::optional<FBFStructuralProductPrecursor> Precursor, int32 RecordIndex)
	{
		// An empty optional passes through unchanged, so callers can store "no precursor" as an
		// entry of its own.
		if (Precursor.has_value())
		{
			Precursor->PrecursorIndex = RecordIndex;
		}
		return Precursor;
	}

	bool IsContinuous(const FBFStructuralProductPrecursor& Precursor)
	{
		const FBFPrecursorPropertyValue* Value = Precursor.FindProperty(EBFStructuralPropertyKey::IsContinuous);
		return Value != nullptr && Value->GetBoolValue();
	}

	// A wall layer's index: the record in the upper bits, the layer's place among the walls, and
	// whether it is structural in the lowest bit.
	int32 WallPrecursorIndex(int32 RecordIndex, int32 WallIndex, EBFStructuralRole Role)
	{
		// Record 2, structural wall 1: 2 << 14 is 32768, with the wall 32769, shifted once more
		// 65538, with the lowest bit 65539. Indices stay distinct only while WallIndex is below
		// 16384 and the record fits the 17 bits left above it.
		const uint32 Packed = ((static_cast<uint32>(RecordIndex) << 14) | static_cast<uint32>(WallIndex)) << 1;
		return static_cast<int32>(Packed | (Role == EBFStructuralRole::StructuralWall ? 1u : 0u));
	}
}

bool FBFStructuralPrecursorsStage::Execute(UBFBaseDataObject*)
{
	CopyAnalysedPlan();
	// The bounds are those of the graph that CopyAnalysedPlan has just put into the block, so the
	// copy must come first.
	WorkingResults->ResetProductResults(WorkingResults->InputSet.Graph.Bounds);
	WorkingResults->ResetPrecursorMaps();
	const int32 NumBays = static_cast<int32>(Data->BayChanges.Assemblies.size());
	for (int32 BayIndex = 0; BayIndex < NumBays; ++BayIndex)
	{
		AddBay(BayIndex);
	}
	return true;
}

void FBFStructuralPrecursorsStage::CopyAnalysedPlan()
{
	FBFKeyPlanDataBlock& Block = *WorkingResults;
	const FBFKeyplanInputSet& InputSet = Data->GetCurrentInputSet();
	Block.SignatureCounts.Reset();
	Block.InputSet = InputSet;
	Block.AnalysedSegments = InputSet.Segments;
	Block.AssembliesByOwner = Data->BayChanges;
	Block.SegmentSplits = Data->SegmentSplits;
	Block.CoincidentNodes = Data->CoincidentNodes;
	Block.SimplifiedPlan = Data->SimplifiedPlan;
	Block.CrossingSegmentCount = static_cast<int32>(InputSet.Intersections.size());
}

TSet<FGuid> FBFStructuralPrecursorsStage::GetSegmentNodes(const FBFKeyPlanEdge& Segment) const
{
	TSet<FGuid> Nodes;
	Nodes.Add(Segment.StartNodeId);
	Nodes.Add(Segment.EndNodeId);
	const uint32 Key = BFHash::GetUnorderedGuidPairHash(Segment.StartNodeId, Segment.EndNodeId);
	for (const FBFSegmentSplit& Split : Data->SegmentSplits)
	{
		// The pair hash ignores node order, so a split stored from B to A also counts for a
		// segment from A to B.
		if (BFHash::GetUnorderedGuidPairHash(Split.Segment.NodeA, Split.Segment.NodeB) == Key)
		{
			Nodes.Add(Split.NodeId);
		}
	}
	return Nodes;
}

std::vector<FVector> FBFStructuralPrecursorsStage::MakeColumnDirections(int32 BayIndex, const std::vector<FBFKeyPlanEdge>& Records) const
{
	const FBFProductAssemblyIndex& Bays = Data->BayChanges;
	const FBFPlanarGraph& Graph = WorkingResults->InputSet.Graph;
	const std::size_t Count = Records.size();
	const auto NodePoint = [&](int64 Index) { return Graph.GetPoint(Records[WrapIndex(Index, Count)].StartNodeId); };
	std::vector<FVector> Directions;
	Directions.reserve(Count);
	if (Bays.IrregularFlags[static_cast<std::size_t>(BayIndex)] == BayFrameKind)
	{
		// Odd records run along a primary edge; an even record takes the edge before it.
		for (std::size_t Index = 0; Index < Count; ++Index)
		{
			const int64 Record = static_cast<int64>(Index);
			// With four records, 0 and 3 both take the edge from node 3 to node 0, while 1 and 2
			// take the edge from node 1 to node 2. Record 0 reaches node 3 through index -1, which
			// NodePoint wraps.
			Directions.push_back(Index % 2 != 0 ? UnitDirection(NodePoint(Record), NodePoint(Record + 1))
												: UnitDirection(NodePoint(Record - 1), NodePoint(Record)));
		}
		return Directions;
	}
	std::vector<FVector2D> Points;
	for (const FBFKeyPlanEdge& Record : Records)
	{
		Points.push_back(Graph.GetPoint(Record.StartNodeId));
	}
	if (Count > 2)
	{
		Points.push_back(Graph.GetPoint(Records.back().EndNodeId));
	}
	const std::vector<FVector2D> Orientations = FBFProductAssemblyIndex::GetColumnOrientations(
		Points, Bays.BayHeadings[static_cast<std::size_t>(BayIndex)], Bays.ClosedFlags[static_cast<std::size_t>(BayIndex)]);
	FVector Direction(0.0, 0.0, 0.0);
	if (!Orientations.empty())
	{
		// The index is user data and may be negative: it wraps the way a turn does.
		const FVector2D& Chosen =
			Orientations[WrapIndex(Bays.ColumnOrientationIndices[static_cast<std::size_t>(BayIndex)], Orientations.size())];
		Direction = FVector(Chosen.X, Chosen.Y, 0.0);
	}
	// All columns of a frame line share one direction, the zero vector when there are no
	// orientations.
	Directions.assign(Count, Direction);
	return Directions;
}

void FBFStructuralPrecursorsStage::AddBay(int32 BayIndex)
{
	// Gives a bay without an entry an empty list to refer to, so no vector is copied and the calls
	// below add nothing for it.
	static const std::vector<FBFKeyPlanEdge> NoRecords;
	const std::vector<FBFKeyPlanEdge>* Found = Data->BayChanges.EdgesByBay.Find(BayIndex);
	const std::vector<FBFKeyPlanEdge>& Records = Found != nullptr ? *Found : NoRecords;
	const std::vector<FVector> Directions = MakeColumnDirections(BayIndex, Records);
	for (std::size_t Index = 0; Index < Records.size(); ++Index)
	{
		AddSegmentRecord(BayIndex, static_cast<int32>(Index), Records[Index], Directions[Index]);
	}
	AddPurlins(BayIndex, Records);
}

void FBFStructuralPrecursorsStage::AddSegmentRecord(
	int32 BayIndex, int32 RecordIndex, const FBFKeyPlanEdge& Record, const FVector& Direction)
{
	FBFKeyPlanDataBlock& Block = *WorkingResults;
	const FBFProductAssemblyIndex& Bays = Data->BayChanges;
	const std::size_t Bay = static_cast<std::size_t>(BayIndex);
	const FBFProductAssembly& Assembly = Bays.Assemblies[Bay];
	const int32 Priority = Bays.Priorities[Bay];
	const FGuid& NodeA = Record.StartNodeId;
	const FGuid& NodeB = Record.EndNodeId;
	const uint32 Key = BFHash::GetUnorderedGuidPairHash(NodeA, NodeB);

	Block.SegmentStartPoints.Add(Key, Block.InputSet.Graph.GetPoint(NodeA));
	Block.NodeFramePriorities.Add(NodeA, Priority);
	Block.NodeFramePriorities.Add(NodeB, Priority);
	Block.SegmentPriorities.Add(Key, Priority);
	Block.SegmentMemberCounts.Add(Key, static_cast<int64>(Assembly.GetFramingMemberCount()));
	Block.NodeAssemblyFlags.Add(NodeA, FBFAssemblyFlags::Of(Assembly));
	Block.SegmentAssemblyFlags.Add(Key, FBFAssemblyFlags::Of(Assembly));

	std::vector<FBFStructuralProductPrecursor> Walls;
	std::copy_if(Assembly.Products.begin(), Assembly.Products.end(), std::back_inserter(Walls),
		[](const FBFStructuralProductPrecursor& Precursor) { return IsWallRole(Precursor.Role); });
	const bool bGravityWalls = !Walls.empty() && Assembly.bIsGravityStructure;
	// Walls replace the column unless the assembly is a gravity structure, which gets both.
	// Without a column precursor the node still gets an entry, an empty optional.
	if (Walls.empty() || bGravityWalls)
	{
		Block.NodeColumnCandidates.Add(NodeA, ForRecord(Assembly.GetPrecursorByRole(EBFStructuralRole::Column), RecordIndex));
	}
	Block.NodeColumnDirections.Add(NodeA, Direction);

	// An open polyline's closing record carries no beam and no bracing.
	if (Bays.ClosedFlags[Bay] || static_cast<std::size_t>(RecordIndex) + 1 < Bays.EdgesByBay.FindChecked(BayIndex).size())
	{
		const std::optional<FBFStructuralProductPrecursor> Beam = ForRecord(Bays.GetBeamPrecursor(BayIndex, RecordIndex), RecordIndex);
		if (Beam.has_value() && IsContinuous(*Beam))
		{
			Block.ContinuousColumnNodes.Add(NodeA);
			Block.ContinuousColumnNodes.Add(NodeB);
		}
		Block.BeamPrecursorsBySegment.Add(Key, Beam);
		Block.BracingPrecursorsBySegment.Add(Key, ForRecord(Assembly.GetPrecursorByRole(EBFStructuralRole::Bracing), RecordIndex));
	}

	for (std::size_t WallIndex = 0; WallIndex < Walls.size(); ++WallIndex)
	{
		Walls[WallIndex].PrecursorIndex = WallPrecursorIndex(RecordIndex, static_cast<int32>(WallIndex), Walls[WallIndex].Role);
	}
	if (bGravityWalls)
	{
		for (const FGuid& Node : GetSegmentNodes(Record))
		{
			// A node reached by several gravity walls keeps the highest priority: 3 stored and 5
			// arriving leaves 5, and a later 4 changes nothing.
			int32& Stored = Block.NodeWallPriorities.FindOrAdd(Node, Priority);
			Stored = std::max(Stored, Priority);
		}
	}
	// Walls is emptied by the move, so this has to follow every use of it; a segment without walls
	// gets an empty list.
	Block.WallPrecursorsBySegment.Add(Key, std::move(Walls));
}

void FBFStructuralPrecursorsStage::AddPurlins(int32 BayIndex, const std::vector<FBFKeyPlanEdge>& Records)
{
	const FBFProductAssemblyIndex& Bays = Data->BayChanges;
	const FBFProductAssembly& Assembly = Bays.Assemblies[static_cast<std::size_t>(BayIndex)];
	// Frame lines get no purlins, and leaving on empty records keeps the front() call below valid.
	if (Bays.IrregularFlags[static_cast<std::size_t>(BayIndex)] != BayFrameKind || Assembly.NumPurlins <= 0 || Records.empty())
	{
		return;
	}
	FBFKeyPlanDataBlock& Block = *WorkingResults;
	std::vector<FVector2D> Corners;
	for (const FBFKeyPlanEdge& Record : Records)
	{
		Corners.push_back(Block.InputSet.Graph.GetPoint(Record.StartNodeId));
	}
	// The owner of the first corner stands for the whole bay, whichever owners the other corners
	// have.
	const FGuid OwnerId = Block.InputSet.Graph.GetVertexOwner(Records.front().StartNodeId);
	std::vector<FBFLinearElementPlacement> Purlins = FBFKeyPlanDataBlock::MakePurlins(Corners, Assembly, OwnerId);
	std::move(Purlins.begin(), Purlins.end(), std::back_inserter(Block.LinearElementPlacements));
}
