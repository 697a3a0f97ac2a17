/*
 * Decides which drawn segment each edge of a simplified plan belongs to and places that segment's
 * beams, bracing and wall layers along the edges. Calculate holds the contest on the group's first
 * level, gathers the won edges per segment, joins them into runs and hands each run to the Place
 * methods. Those repeat the product on every level of the group and store it in the frames blocks,
 * whichever mode supplied the plan. Walls without gravity take a separate path and are placed edge
 * by edge.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBuildingEdgeStructuralProductCalculator.h"

#include "Platform/Core/Math/MathUtility.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFEdgeInstances.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelInstanceStore.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBlockNodePosition.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceIdentity.h"
#include "Source/Brackenfold/Utils/Analysis/BFHash.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFBracingLayout.h"
#include "Source/Brackenfold/Utils/Geometry/BFSegmentGrid.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace
{
	using FItem = FBFBuildingEdgeStructuralProductCalculator::FPlanEdgeItem;
	using FPrecursor = FBFStructuralProductPrecursor;

	// A segment that passes nearer than this to an edge's midpoint may win the edge.
	constexpr float CandidateDistance = 1.0f;
	// The side of the cells through which the candidates are found.
	constexpr double CandidateCellSize = 128.0;

	// What the winning segment of some plan edges puts along them.
	struct FEdgeRecord
	{
		FBFPlanSegment Segment;
		std::vector<FItem> Items;
		std::optional<FPrecursor> Beam;
		std::optional<FPrecursor> Bracing;
		// Filled only when the winning segment's walls carry gravity. When it is not empty,
		// MergeRuns joins by direction instead of by columns and vertices.
		std::vector<FPrecursor> GravityWalls;
	};

	// Walls without gravity that lost an edge to a beam or bracing, placed along it all the same.
	struct FNonGravityWall
	{
		std::vector<FPrecursor> Precursors;
		// Decides between several such walls on one edge: a higher value replaces the wall kept so
		// far, an equal one does not.
		int32 Priority = 0;
		FGuid StartNode;
		FGuid EndNode;
		FVector2D Start;
		FVector2D End;
		FBFAssemblyFlags Flags;
	};

	bool IsFlagSet(const std::optional<FPrecursor>& Precursor, EBFStructuralPropertyKey Key)
	{
		return Precursor.has_value() && Precursor->HasProperty(Key) && Precursor->FindProperty(Key)->GetBoolValue();
	}

	// A segment can lack a precursor in two ways, by having no entry or an empty one. Both come
	// back as null, so a caller may use the value after one check.
	const std::optional<FPrecursor>* FindPrecursor(const TMap<uint32, std::optional<FPrecursor>>& Map, uint32 Key)
	{
		const std::optional<FPrecursor>* Found = Map.Find(Key);
		return Found != nullptr && Found->has_value() ? Found : nullptr;
	}

	// Moves the logical positions and, on request, the physical ones. Double beams move both,
	// while wall layers move just the logical line. The 2D positions are reset after the logical
	// ones change, here and in SetPositions.
	void Offset(FBFProductInstance& Instance, const FVector& By, bool bPhysicalToo)
	{
		std::vector<FVector> Positions = Instance.GetLogicalPositions();
		for (FVector& Position : Positions)
		{
			Position += By;
		}
		Instance.SetLogicalPositions(std::move(Positions));
		Instance.Reset2DLogicalPositions();
		if (bPhysicalToo)
		{
			for (FVector& Position : Instance.PhysicalPositions)
			{
				Position += By;
			}
		}
	}

	// Puts the instance flat on the plan at height 0, with equal logical and physical positions.
	// The physical ones are copied first because the vector is moved away right after.
	void SetPositions(FBFProductInstance& Instance, const FVector2D& Start, const FVector2D& End)
	{
		std::vector<FVector> Positions{FVector(Start.X, Start.Y, 0.0), FVector(End.X, End.Y, 0.0)};
		Instance.PhysicalPositions = Positions;
		Instance.SetLogicalPositions(std::move(Positions));
		Instance.Reset2DLogicalPositions();
	}

	// Whether the joint is only where walls without gravity end on the run (a partition on a bay's
	// edge): they split the plan edge but carry nothing, so the beam runs on across them instead of
	// leaving two pieces that nothing holds up. A joint that another carrying edge meets still ends it.
	bool IsOnlyAPartitionEnd(
		const FGuid& Joint, const FBFKeyPlanDataBlock& Block, const TSet<FGuid>& PartitionEnds, const TSet<uint64>& CarryingEdges)
	{
		if (!PartitionEnds.Contains(Joint))
		{
			return false;
		}
		const FBFPlanVertex* Vertex = Block.SimplifiedPlan.Vertices.Find(Joint);
		if (Vertex == nullptr)
		{
			// A joint that is no vertex of the simplified plan has no further edges there that
			// could end the beam.
			return true;
		}
		int32 Carrying = 0;
		for (const FBFPlanEdge& Edge : Vertex->Edges)
		{
			Carrying += CarryingEdges.Contains(BFHash::GetUnorderedGuidPairHash(Edge.VertexA, Edge.VertexB)) ? 1 : 0;
		}
		// The run brings two carrying edges to the joint, one from each side. With a partition's
		// edge beside them the count is still 2 and the beam goes on; the edge of a crossing beam
		// makes it 3 and ends the run.
		return Carrying <= 2;
	}

	// The plan vertices at the ends of the block's drawn segments that hold walls without gravity
	// and no beam or bracing, added to Ends. Resolved through Plan, the plan the beams are placed on.
	void CollectPartitionEnds(const FBFKeyPlanDataBlock& Block, const FBFSimplifiedPlan& Plan, TSet<FGuid>& Ends)
	{
		for (const FBFPlanSegment& Segment : Block.AnalysedSegments)
		{
			const uint32 Key = BFHash::GetUnorderedGuidPairHash(Segment.NodeA, Segment.NodeB);
			const std::vector<FPrecursor>* Walls = Block.WallPrecursorsBySegment.Find(Key);
			const bool bPartition = Walls != nullptr && !Walls->empty() && !Block.SegmentAssemblyFlags.FindRef(Key).bIsGravityStructure
				&& FindPrecursor(Block.BeamPrecursorsBySegment, Key) == nullptr
				&& FindPrecursor(Block.BracingPrecursorsBySegment, Key) == nullptr;
			if (bPartition)
			{
				Ends.Add(Plan.ResolveVertex(Segment.NodeA));
				Ends.Add(Plan.ResolveVertex(Segment.NodeB));
			}
		}
	}

	// The runs of a record's sorted items: [first, last] item indices.
	std::vector<std::pair<std::size_t, std::size_t>> MergeRuns(
		const FEdgeRecord& Record, const FBFKeyPlanDataBlock& Block, const TSet<FGuid>& PartitionEnds, const TSet<uint64>& CarryingEdges)
	{
		const bool bContinuous = IsFlagSet(Record.Beam, EBFStructuralPropertyKey::IsContinuous);
		// The first run starts at item 0, so the record must hold at least one item. Calculate
		// ensures this by adding an item whenever it makes a record.
		std::vector<std::pair<std::size_t, std::size_t>> Runs{{0, 0}};
		for (std::size_t Index = 1; Index < Record.Items.size(); ++Index)
		{
			const FItem& Last = Record.Items[Runs.back().second];
			const FItem& Item = Record.Items[Index];
			bool bContinues = false;
			// The items are already turned and sorted, so neighbours share the end node of one and
			// the start node of the next. Where another segment won an edge in between, the nodes
			// differ and the run ends.
			if (Item.Nodes[0] == Last.Nodes[1])
			{
				const FGuid& Joint = Item.Nodes[0];
				if (!Record.GravityWalls.empty())
				{
					// Gravity walls go on past columns and vertices as long as the plan stores
					// both edges in the same direction. With stored directions (4, 0) and (-3, 0)
					// the product is -12, so a new run starts even though the items were turned to
					// line up.
					bContinues = FVector2D::DotProduct(Last.StoredDirection(), Item.StoredDirection()) > 0.0;
				}
				else
				{
					// A continuous beam crosses every shared joint. Otherwise a column ends the
					// run, and so does a plan vertex unless just partitions end there. Bracing in
					// the same record follows the same runs as the beam.
					bContinues = bContinuous
						|| (!Block.ColumnNodes.Contains(Joint)
							&& (!Block.SimplifiedPlan.Vertices.Contains(Joint)
								|| IsOnlyAPartitionEnd(Joint, Block, PartitionEnds, CarryingEdges)));
				}
			}
			if (bContinues)
			{
				Runs.back().second = Index;
			}
			else
			{
				Runs.emplace_back(Index, Index);
			}
		}
		return Runs;
	}
}

// Nodes and points swap together so that each node keeps its own position, and the flag remembers
// the turn for StoredDirection.
void FBFBuildingEdgeStructuralProductCalculator::FPlanEdgeItem::Reverse()
{
	std::swap(Nodes[0], Nodes[1]);
	std::swap(Points[0], Points[1]);
	bReversed = !bReversed;
}

// Undoes a turn: an edge stored from (0, 0) to (4, 0) gives (4, 0) before and after Reverse.
// MergeRuns needs this because Calculate turns the items before merging them.
FVector2D FBFBuildingEdgeStructuralProductCalculator::FPlanEdgeItem::StoredDirection() const
{
	return bReversed ? Points[0] - Points[1] : Points[1] - Points[0];
}

// Works in two passes. The first finds the winning segment for each plan edge and fills the
// records, the partition walls and the set of carrying edges. The second orders each record's
// edges, merges them and places the products. The passes cannot be joined, because whether a run
// may cross a joint depends on all the edges that carry something there.
void FBFBuildingEdgeStructuralProductCalculator::Calculate(std::vector<int32> LevelGroup)
{
	if (Mode != Frames && Mode != Walls)
	{
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
		return;
	}
	if (LevelGroup.empty())
	{
		return;
	}
	FBFStructuralProductsWorkingData& Working = *Data.GetWorkingData();
	const std::size_t First = static_cast<std::size_t>(LevelGroup.front());
	const FBFKeyPlanDataBlock& Block = Mode == Frames ? Working.FrameLevelData[First] : Working.WallLevelData[First];

	// Segments and SegmentPoints run in parallel, and the grid's answers are indices into both.
	// Best points into Segments below, so the vector must not grow once the edges are being
	// visited.
	std::vector<FBFPlanSegment> Segments;
	std::vector<std::pair<FVector2D, FVector2D>> SegmentPoints;
	for (const FBFPlanSegment& Segment : Block.AnalysedSegments)
	{
		Segments.push_back(Segment);
		SegmentPoints.emplace_back(BF::BuildingAnalysis::GetPlanNodePosition(Block, Segment.NodeA),
			BF::BuildingAnalysis::GetPlanNodePosition(Block, Segment.NodeB));
	}
	const FBFSegmentGrid Grid(SegmentPoints, CandidateDistance, CandidateCellSize);

	TMap<uint32, FEdgeRecord> Records;
	TMap<uint64, FNonGravityWall> NonGravityWalls;
	TSet<uint64> CarryingEdges;
	// The walls without gravity are the walls pipeline's: their ends split the frames' edges too.
	TSet<FGuid> PartitionEnds;
	CollectPartitionEnds(Block, Block.SimplifiedPlan, PartitionEnds);
	// The check on the size covers a run in which the walls have no data for this level.
	if (Mode == Frames && First < Working.WallLevelData.size())
	{
		CollectPartitionEnds(Working.WallLevelData[First], Block.SimplifiedPlan, PartitionEnds);
	}
	for (const FBFPlanEdge& Edge : Block.SimplifiedPlan.ListFullEdges())
	{
		const FVector2D PointA = BF::BuildingAnalysis::GetPlanNodePosition(Block, Edge.VertexA);
		const FVector2D PointB = BF::BuildingAnalysis::GetPlanNodePosition(Block, Edge.VertexB);
		// The middle tells apart segments that merely meet at an edge's end. For an edge from (0,
		// 0) to (10, 0), a segment from (0, 0) to (0, 10) touches the end but lies 5 from the
		// middle, so it is no candidate.
		const FVector2D Middle = (PointA + PointB) * 0.5;
		const uint64 EdgeKey = BFHash::GetUnorderedGuidPairHash(Edge.VertexA, Edge.VertexB);

		const FBFPlanSegment* Best = nullptr;
		uint32 BestKey = 0;
		int32 BestPriority = std::numeric_limits<int32>::min();
		bool bBestIsGravityWall = false;
		for (const int32 Candidate : Grid.Query(Middle))
		{
			const auto& [SegmentA, SegmentB] = SegmentPoints[static_cast<std::size_t>(Candidate)];
			const double Distance = FVector2D::Distance(FMath::ClosestPointOnSegment2D(Middle, SegmentA, SegmentB), Middle);
			// The grid narrows the search; this exact distance decides.
			if (!(static_cast<float>(Distance) < CandidateDistance))
			{
				continue;
			}
			const FBFPlanSegment& Segment = Segments[static_cast<std::size_t>(Candidate)];
			const uint32 Key = BFHash::GetUnorderedGuidPairHash(Segment.NodeA, Segment.NodeB);
			const std::vector<FPrecursor>* Walls = Block.WallPrecursorsBySegment.Find(Key);
			const bool bHasWalls = Walls != nullptr && !Walls->empty();
			const bool bHasBeam = FindPrecursor(Block.BeamPrecursorsBySegment, Key) != nullptr;
			const bool bHasBracing = FindPrecursor(Block.BracingPrecursorsBySegment, Key) != nullptr;
			if (!bHasWalls && !bHasBeam && !bHasBracing)
			{
				continue;
			}
			const int32 Priority = Block.SegmentPriorities.FindRef(Key);
			const FBFAssemblyFlags Flags = Block.SegmentAssemblyFlags.FindRef(Key);
			const bool bGravity = bHasWalls && Flags.bIsGravityStructure;
			// Walls without gravity cannot win an edge by themselves. The comparison is strict, so
			// among equal priorities the candidate visited first stays.
			if (Priority > BestPriority && (bHasBeam || bHasBracing || bGravity))
			{
				Best = &Segment;
				BestKey = Key;
				BestPriority = Priority;
				bBestIsGravityWall = bGravity;
			}
			// Drops a partition wall that an earlier candidate left on this edge. Once a gravity
			// wall is the best, the next condition keeps later ones out as well.
			if (bHasWalls && bGravity)
			{
				NonGravityWalls.Remove(EdgeKey);
			}
			if (bHasWalls && !bGravity && !bBestIsGravityWall)
			{
				// The wall starts at the end nearer to the segment's start point. With that point
				// at (0, 0), PointA at (10, 0) and PointB at (4, 0), it runs from B to A. The
				// direction matters because PlaceWallLayers stacks the layers from one side of it
				// to the other.
				const FVector2D Reference = Block.SegmentStartPoints.FindRef(Key);
				const bool bBackwards = FVector2D::Distance(PointA, Reference) > FVector2D::Distance(PointB, Reference);
				FNonGravityWall Wall{*Walls, Priority, bBackwards ? Edge.VertexB : Edge.VertexA, bBackwards ? Edge.VertexA : Edge.VertexB,
					bBackwards ? PointB : PointA, bBackwards ? PointA : PointB, Flags};
				FNonGravityWall* Existing = NonGravityWalls.Find(EdgeKey);
				if (Existing == nullptr)
				{
					NonGravityWalls.Add(EdgeKey, std::move(Wall));
				}
				else if (Existing->Priority < Priority)
				{
					*Existing = std::move(Wall);
				}
			}
		}
		// A key of 0 counts as no winner. The edge then gets no record and does not count as
		// carrying, but a partition wall kept for it is still placed.
		if (Best == nullptr || BestKey == 0)
		{
			continue;
		}
		// One record per winning segment, so all the edges it wins are gathered for merging.
		FEdgeRecord* Record = Records.Find(BestKey);
		if (Record == nullptr)
		{
			FEdgeRecord Made;
			Made.Segment = *Best;
			if (const std::optional<FPrecursor>* Beam = FindPrecursor(Block.BeamPrecursorsBySegment, BestKey))
			{
				Made.Beam = *Beam;
			}
			if (const std::optional<FPrecursor>* Bracing = FindPrecursor(Block.BracingPrecursorsBySegment, BestKey))
			{
				Made.Bracing = *Bracing;
			}
			if (bBestIsGravityWall)
			{
				Made.GravityWalls = Block.WallPrecursorsBySegment.FindRef(BestKey);
			}
			Record = &Records.Add(BestKey, std::move(Made));
		}
		Record->Items.push_back(FItem{{Edge.VertexA, Edge.VertexB}, {PointA, PointB}, false});
		// Has to be complete before MergeRuns is called, which counts these edges at each joint.
		CarryingEdges.Add(EdgeKey);
	}

	for (auto& Entry : Records)
	{
		const uint32 Key = Entry.Key;
		FEdgeRecord& Record = Entry.Value;
		const FVector2D Origin = BF::BuildingAnalysis::GetPlanNodePosition(Block, Record.Segment.NodeA);
		for (FItem& Item : Record.Items)
		{
			// Turns each edge to lead away from the segment's first node. With the origin at (0,
			// 0), an edge from (8, 0) to (5, 0) compares 25 with 64 and is reversed to start at
			// (5, 0).
			if (FVector2D::DistSquared(Item.Points[1], Origin) < FVector2D::DistSquared(Item.Points[0], Origin))
			{
				Item.Reverse();
			}
		}
		// Squared distances give the same order as distances. The stable sort leaves edges with
		// equal distances in the plan's order.
		std::stable_sort(Record.Items.begin(), Record.Items.end(), [&Origin](const FItem& A, const FItem& B) {
			return FVector2D::DistSquared(A.Points[0], Origin) < FVector2D::DistSquared(B.Points[0], Origin);
		});
		for (const auto& [FirstItem, LastItem] : MergeRuns(Record, Block, PartitionEnds, CarryingEdges))
		{
			// A run becomes one straight product from its first start to its last end; the joints
			// in between leave no trace in it.
			FVector2D S = Record.Items[FirstItem].Points[0];
			FVector2D T = Record.Items[LastItem].Points[1];
			FGuid StartNode = Record.Items[FirstItem].Nodes[0];
			FGuid EndNode = Record.Items[LastItem].Nodes[1];
			if (Record.Beam.has_value())
			{
				PlaceBeams(LevelGroup, *Record.Beam, S, T);
			}
			if (Record.Bracing.has_value())
			{
				PlaceBracing(LevelGroup, *Record.Bracing, S, T);
			}
			if (!Record.GravityWalls.empty())
			{
				// Walls take their direction from the segment's start point instead of its first
				// node. The swap comes after the beams and bracing are placed, so it does not
				// affect them.
				const FVector2D Reference = Block.SegmentStartPoints.FindRef(Key);
				if (FVector2D::DistSquared(S, Reference) > FVector2D::DistSquared(T, Reference))
				{
					std::swap(S, T);
					std::swap(StartNode, EndNode);
				}
				PlaceWallLayers(LevelGroup, Record.GravityWalls, S, T, StartNode, EndNode, Block.SegmentAssemblyFlags.FindRef(Key));
			}
		}
	}
	// These walls are kept per plan edge and are not merged, so a partition over three edges gives
	// three walls.
	for (const auto& Entry : NonGravityWalls)
	{
		const FNonGravityWall& Wall = Entry.Value;
		PlaceWallLayers(LevelGroup, Wall.Precursors, Wall.Start, Wall.End, Wall.StartNode, Wall.EndNode, Wall.Flags);
	}
}

// Places one beam, or two side by side for a double one, on each level of the group. The first
// level's ids become the representatives under which the other levels' copies are recorded, so the
// levels are handled in the group's order.
void FBFBuildingEdgeStructuralProductCalculator::PlaceBeams(
	const std::vector<int32>& LevelGroup, const FBFStructuralProductPrecursor& Precursor, const FVector2D& S, const FVector2D& T)
{
	FBFStructuralProductsWorkingData& Working = *Data.GetWorkingData();
	const std::size_t Count = IsFlagSet(Precursor, EBFStructuralPropertyKey::IsDouble) ? 2 : 1;
	FGuid Representatives[2];
	for (const int32 LevelIndex : LevelGroup)
	{
		FBFKeyPlanDataBlock& Block = Working.FrameLevelData[static_cast<std::size_t>(LevelIndex)];
		std::vector<FBFProductInstance> Beams(Count, BF::BuildingAnalysis::MakeEdgeInstance(Precursor, S, T));
		for (FBFProductInstance& Beam : Beams)
		{
			// Comes before the spacing below, which reads the beam's variant for its width.
			BF::BuildingAnalysis::FinalizeProductInstance(Beam, Block, Data, LevelIndex, Precursor.DefaultVariant);
		}
		if (Count == 2)
		{
			const FBFProductVariant* Variant = Working.ProductPool.Variants.Find(Beams[0].VariantId);
			const float HalfWidth = (Variant != nullptr ? Variant->Width : 0.0f) * 0.5f;
			// Each beam moves by half its width plus half the minimum gap. With a width of 6 and a
			// gap of 2 that is 4 to either side: the axes lie 8 apart and the faces 2 apart.
			// Without a variant the width counts as 0.
			const double Distance = static_cast<double>(HalfWidth) + static_cast<double>(Data.MinimumDoubleBeamDistance) * 0.5;
			const FVector Across = FVector::CrossProduct(Beams[0].ForwardVector, FVector(0.0, 0.0, 1.0)).GetSafeNormal();
			Offset(Beams[0], Across * -Distance, /*bPhysicalToo=*/true);
			Offset(Beams[1], Across * Distance, /*bPhysicalToo=*/true);
		}
		// Both pointers are used after the second Add, which relies on the store keeping its
		// instances in place.
		FBFProductInstance* Stored[2] = {nullptr, nullptr};
		for (std::size_t Index = 0; Index < Count; ++Index)
		{
			Stored[Index] = Block.ProductInstances.Add(Beams[Index]);
			Block.ElementIndex.AddInstance(*Stored[Index]);
			// For the first level the representative is still the default id here; it is set right
			// after, for the levels that follow.
			BF::BuildingAnalysis::RecordGroupInstance(Working, LevelGroup, LevelIndex, Representatives[Index], Stored[Index]->InstanceId);
			if (LevelIndex == LevelGroup.front())
			{
				Representatives[Index] = Stored[Index]->InstanceId;
			}
		}
		if (Count == 2)
		{
			// Each beam of a pair lists the other, on its own level, so the link can be followed
			// from either side.
			Stored[0]->Mates.push_back(Stored[1]->InstanceId);
			Stored[1]->Mates.push_back(Stored[0]->InstanceId);
		}
	}
}

// Lays the bracing pattern out once between S and T and places its first two pieces on every
// level. An empty layout places nothing.
void FBFBuildingEdgeStructuralProductCalculator::PlaceBracing(
	const std::vector<int32>& LevelGroup, const FBFStructuralProductPrecursor& Precursor, const FVector2D& S, const FVector2D& T)
{
	FBFStructuralProductsWorkingData& Working = *Data.GetWorkingData();
	const FBFPrecursorPropertyValue* PatternValue = Precursor.HasProperty(EBFStructuralPropertyKey::BracingPattern)
		? Precursor.FindProperty(EBFStructuralPropertyKey::BracingPattern)
		: nullptr;
	// A precursor without a pattern gets the inverted V.
	const EBFBracingPattern Pattern = PatternValue != nullptr ? PatternValue->GetBracingPatternValue() : EBFBracingPattern::InvertedV;
	const std::vector<BFBracingLayout::FPiece> Pieces = BFBracingLayout::LayOut(Pattern, S, T);
	if (Pieces.empty())
	{
		return;
	}
	const BF::BuildingAnalysis::FFinalizeProductInstance Finalize = [this, &Precursor](FBFProductInstance& Instance, int32 LevelIndex) {
		BF::BuildingAnalysis::FinalizeProductInstance(
			Instance, Data.GetWorkingData()->FrameLevelData[static_cast<std::size_t>(LevelIndex)], Data, LevelIndex, Precursor.DefaultVariant);
	};
	FGuid Representatives[2];
	for (const int32 LevelIndex : LevelGroup)
	{
		FBFKeyPlanDataBlock& Block = Working.FrameLevelData[static_cast<std::size_t>(LevelIndex)];
		const BF::BuildingAnalysis::FEdgeInstanceLevel Level{Block.ProductInstances, Block.ElementIndex, LevelIndex};
		const FBFProductInstance* FirstPiece =
			BF::BuildingAnalysis::CreateEdgeInstance(Precursor, 2, Pieces[0].first, Pieces[0].second, Level, Finalize);
		BF::BuildingAnalysis::RecordGroupInstance(Working, LevelGroup, LevelIndex, Representatives[0], FirstPiece->InstanceId);
		if (LevelIndex == LevelGroup.front())
		{
			Representatives[0] = FirstPiece->InstanceId;
		}
		if (Pieces.size() < 2)
		{
			continue;
		}
		// Copied by value from the stored piece, so the changes below leave the first one alone.
		// The index goes up by one to tell the two apart, 3 and 4 for example, and the id is
		// cleared so that they do not share it.
		FBFProductInstance Second = *FirstPiece;
		Second.PrecursorIndex += 1;
		Second.InstanceId = FGuid();
		SetPositions(Second, Pieces[1].first, Pieces[1].second);
		const FBFProductInstance* SecondPiece =
			BF::BuildingAnalysis::StoreLevelInstance(Data, Second, LevelIndex, Precursor.DefaultVariant, /*bIndexed=*/true);
		BF::BuildingAnalysis::RecordGroupInstance(Working, LevelGroup, LevelIndex, Representatives[1], SecondPiece->InstanceId);
		if (LevelIndex == LevelGroup.front())
		{
			Representatives[1] = SecondPiece->InstanceId;
		}
	}
}

// Places one instance per precursor, stacked across the wall from one side to the other and
// centred on the line from Start to End. Each level is done in two passes, because the first
// layer's offset needs the thickness of all layers together.
void FBFBuildingEdgeStructuralProductCalculator::PlaceWallLayers(const std::vector<int32>& LevelGroup,
	const std::vector<FBFStructuralProductPrecursor>& Precursors, const FVector2D& Start, const FVector2D& End, const FGuid&, const FGuid&,
	const FBFAssemblyFlags& Flags)
{
	// A quarter turn with the cosine a library rotation by 90 degrees gives.
	constexpr double QuarterTurnCosine = 6.123233995736766e-17;
	const FVector2D Run = End - Start;
	// Turns the run a quarter to the left: (10, 0) becomes about (0, 10), and Across is then (0,
	// 1, 0). Swapping Start and End would reverse the order of the layers in the plan.
	FVector2D Turned(Run.X * QuarterTurnCosine - Run.Y, Run.X + Run.Y * QuarterTurnCosine);
	const double TurnedSquared = Turned.SizeSquared();
	// A run too short to have a direction gives a zero vector instead of a division by nearly
	// zero.
	Turned = TurnedSquared > 1e-8 ? Turned * (1.0 / std::sqrt(TurnedSquared)) : FVector2D(0.0, 0.0);
	const FVector Across = FVector(Turned.X, Turned.Y, 0.0).GetSafeNormal();
	// With the feature on, a wall without a direction is left out on all levels. With it off, the
	// layers are placed without any offset between them.
	if (Across.IsZero() && FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::WorkaroundBrokenSimplifiedGraph))
	{
		return;
	}

	FBFStructuralProductsWorkingData& Working = *Data.GetWorkingData();
	// One representative per layer, since the number of layers is not fixed as it is for beams and
	// bracing.
	std::vector<FGuid> Representatives(Precursors.size());
	for (const int32 LevelIndex : LevelGroup)
	{
		FBFKeyPlanDataBlock& Block = Working.FrameLevelData[static_cast<std::size_t>(LevelIndex)];
		std::vector<FBFProductInstance> Layers;
		std::vector<double> Thicknesses;
		for (std::size_t Index = 0; Index < Precursors.size(); ++Index)
		{
			const FBFStructuralProductPrecursor& Precursor = Precursors[Index];
			FBFProductInstance Layer;
			Layer.Dimensionality.Value = 2;
			SetPositions(Layer, Start, End);
			Layer.UpVector = Across;
			Layer.ForwardVector = FVector(0.0, 0.0, 1.0);
			Layer.ProductId = Precursor.ProductId;
			Layer.OwnerId = Precursor.OwnerId;
			Layer.PrecursorIndex = Precursor.PrecursorIndex;
			Layer.Role = Precursor.Role;
			Layer.FramingType = Precursor.FramingType;
			Layer.bIsGravityStructure = Flags.bIsGravityStructure;
			Layer.bIsLateralStructure = Flags.bIsLateralStructure;
			Layer.bIsProgramPartition = Flags.bIsProgramPartition;
			Layer.bIsFacadeWall = Flags.bIsFacade;
			BF::BuildingAnalysis::FinalizeProductInstance(Layer, Block, Data, LevelIndex, Precursor.DefaultVariant);
			const FBFProductVariant* Variant = Working.ProductPool.Variants.Find(Layer.VariantId);
			// Entered even when the variant is unknown, as 0, so that the thicknesses keep the
			// same indices as the layers.
			Thicknesses.push_back(Variant != nullptr ? Variant->Thickness : 0.0);
			BF::BuildingAnalysis::RecordGroupInstance(Working, LevelGroup, LevelIndex, Representatives[Index], Layer.InstanceId);
			if (LevelIndex == LevelGroup.front())
			{
				Representatives[Index] = Layer.InstanceId;
			}
			Layers.push_back(std::move(Layer));
		}
		double Total = 0.0;
		for (const double Thickness : Thicknesses)
		{
			Total += Thickness;
		}
		// Starts at one outer face. Thicknesses of 1, 4 and 1 give a total of 6 and shifts of -3,
		// -2 and 2: each layer's logical line lies on its face towards the starting side, not in
		// its middle.
		double Shift = -0.5 * Total;
		TSet<FGuid> LayerIds;
		for (std::size_t Index = 0; Index < Layers.size(); ++Index)
		{
			Offset(Layers[Index], Across * Shift, /*bPhysicalToo=*/false);
			Shift += Thicknesses[Index];
			FBFProductInstance* Stored = Block.ProductInstances.Add(Layers[Index]);
			Block.ElementIndex.AddInstance(*Stored);
			LayerIds.Add(Stored->InstanceId);
		}
		// Ties the layers of this level together as one wall under a new id, with the unshifted
		// line and the total thickness. Each level gets its own record.
		Block.WallsById.Add(FGuid::NewGuid(), FBFWallRecord{Start, End, Total, std::move(LayerIds)});
	}
}
