/*
 * Gathers the nodes and segments of a key plan's polylines into an input set for the analysis, and
 * answers questions about the resulting plan. Nodes are entered before segments, and both go
 * through the same registration, so a segment is added only when both of its ends are in the
 * graph. The collection for spaces builds on the plain one and adds a seed per hashed space. The
 * loop query works on finished half-edges instead and does not touch the input set.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFKeyplanUtils.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFHalfEdgeSet.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSeededKeyplanInputSet.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarEdgeLoop.h"
#include "Source/Brackenfold/Utils/Analysis/BFAnalysisHashes.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

namespace BFKeyplanUtils
{
	namespace
	{
		// With mask 6, attributes 7 pass (7 & 6 is 6) and attributes 4 do not. A mask of 0 lets
		// every polyline through.
		bool HasEveryBit(const UBFPolyLineData* Polyline, uint64 Mask)
		{
			return (static_cast<uint64>(Polyline->GetAttributes()) & Mask) == Mask;
		}

		// The error filed once per run for a polyline with a node the analysis cannot place: the
		// code has no name of its own in the list's table, so the text says what happened.
		constexpr int32 UnplacedNodeErrorCode = 0;

		void ReportUnplacedNodes(FBFPipelineErrorList& Errors, const UBFPolyLineData& Polyline)
		{
			const std::string Message = FStringUtils::Printf(
				"Polyline %s has a node whose position is not finite; the node and its segments are left out of the analysis",
				Polyline.GetObjectId().ToString().c_str());
			Errors.AddError(UnplacedNodeErrorCode)
				.AddSelectionKey(FBFWeakRefSelectionKey(EBFSelectionKeyType::Object, Polyline.GetObjectId(), FGuid(), FGuid()))
				.SetDebugMessage(__FILE__, __LINE__, __func__, Message);
		}

		void CollectNodes(
			const UBFKeyPlanData* KeyPlan, FBFKeyplanInputSet& InputSet, uint64 Mask, FBFPipelineErrorList* Errors, uint64 NotReportedMask)
		{
			for (const TObjectPtr<UBFBaseDataObject>& Item : KeyPlan->KeyplanItems.GetByClass(UBFPolyLineData::StaticClass()))
			{
				const auto* Polyline = Cast<UBFPolyLineData>(Item.Get());
				if (Polyline == nullptr || !HasEveryBit(Polyline, Mask))
				{
					continue;
				}
				bool bUnplaced = false;
				for (const TObjectPtr<UBFNodeData>& Node : Polyline->GetNodes())
				{
					// Registration also fails for a null node, so the null test keeps a missing
					// node from being reported as an unplaced one. The flag is per polyline, so
					// several such nodes still give one error.
					if (!RegisterNode(InputSet.Graph, Node.Get()) && Node != nullptr)
					{
						bUnplaced = true;
					}
				}
				// A zero mask has to be tested apart: every polyline holds all bits of 0, so the
				// default would otherwise silence every report.
				if (bUnplaced && Errors != nullptr && (NotReportedMask == 0 || !HasEveryBit(Polyline, NotReportedMask)))
				{
					ReportUnplacedNodes(*Errors, *Polyline);
				}
			}
		}

		void CollectSegments(const UBFKeyPlanData* KeyPlan, FBFKeyplanInputSet& InputSet, uint64 Mask)
		{
			auto* Root = const_cast<UBFKeyPlanData*>(KeyPlan);
			for (const BFSpatialGraph::FSegmentRecord& Record : BFSpatialGraph::GatherSegments(Root, -1, Mask))
			{
				// The mask is tested again so that the result does not hang on how GatherSegments
				// applies it. Registration succeeds at once for nodes the node pass has entered.
				// When only one end can be placed, that node stays in the graph without this
				// segment.
				if (!HasEveryBit(Record.Polyline, Mask) || !RegisterNode(InputSet.Graph, Record.First)
					|| !RegisterNode(InputSet.Graph, Record.Second))
				{
					continue;
				}
				InputSet.AddSegment(
					FBFPlanSegment{Record.First->GetObjectId(), Record.Second->GetObjectId(), Record.Polyline->GetObjectId()});
			}
		}
	} // namespace

	bool RegisterNode(FBFPlanarGraph& Graph, const UBFNodeData* Node)
	{
		if (Node == nullptr)
		{
			return false;
		}
		const FGuid Id = Node->GetObjectId();
		// True means that the graph holds the node, not that it was added now. A node met again
		// keeps its first position and owner, and its coordinates are not read again.
		if (Graph.HasVertex(Id))
		{
			return true;
		}
		const FVector2D Point = Node->GetNodeCoords();
		// Tested before anything is stored, so a refused node leaves no vertex and is refused
		// again for each segment that names it.
		if (Point.ContainsNaN())
		{
			return false;
		}
		const auto* Owner = Cast<UBFBaseDataObject>(Node->GetOuter());
		Graph.RegisterVertex(Id, Point, IsValid(Owner) ? Owner->GetObjectId() : FGuid());
		return true;
	}

	bool CollectPlanInput(const UBFKeyPlanData* KeyPlan, FBFKeyplanInputSet& InputSet, uint64 AttributeMask, FBFPipelineErrorList* Errors,
		uint64 NotReportedMask)
	{
		if (KeyPlan != nullptr)
		{
			// This pass comes first so that vertices follow the item order, and it alone files
			// errors: the segment pass drops what it cannot place without a word.
			CollectNodes(KeyPlan, InputSet, AttributeMask, Errors, NotReportedMask);
			CollectSegments(KeyPlan, InputSet, AttributeMask);
		}
		return true;
	}

	bool CollectSpaceInput(const UBFKeyPlanData* KeyPlan, FBFSeededKeyplanInputSet& InputSet, FBFPipelineErrorList* Errors)
	{
		// CollectPlanInput only adds to the set, so what an earlier run left must be cleared here.
		InputSet.Reset();
		CollectPlanInput(KeyPlan, InputSet, static_cast<uint64>(EBFPolylineAttributes::SpacePipelineInput), Errors);
		bool bEverySpaceHashed = true;
		if (KeyPlan != nullptr)
		{
			for (const TObjectPtr<UBFSpaceData>& Space : KeyPlan->Spaces)
			{
				if (Space == nullptr)
				{
					continue;
				}
				if (Space->TopologyHash == 0)
				{
					bEverySpaceHashed = false;
					continue;
				}
				// The integration of spaces finds a seed's space by its hash, or by its id when
				// several spaces share the hash, so the seed carries both.
				InputSet.CollectedSpaceSeeds.push_back(
					FBFSpaceSeed{Space->GetObjectId(), Space->EdgeLoops, Space->TopologyHash, FBFDataObjectKey(Space->GetSpaceType()),
						BF::BuildingAnalysis::FingerprintNodeSet(Space->Nodes)});
			}
		}
		// False does not mean an empty set: what was collected stays in it. Four segments and one
		// space without a hash give false, with the other spaces' seeds still listed. Three is the
		// least number of straight segments that can enclose an area.
		return bEverySpaceHashed && InputSet.Segments.Num() >= 3;
	}

	bool IsPointNearSegment(const FVector2D& Point, const FBFPlanSegment& Segment, const FBFPlanarGraph& Graph)
	{
		// A distance of exactly 1 is not near.
		return BFUtils2D::DistanceToSegment(Point, Graph.GetPoint(Segment.NodeA), Graph.GetPoint(Segment.NodeB)) < 1.0f;
	}

	std::vector<FGuid> GetEdgeLoopNodeIds(const FBFPlanarEdgeLoop& Loop, const FBFHalfEdgeSet& HalfEdges)
	{
		std::vector<FGuid> Ids;
		// Drops direct repeats only. Half-edges A to B, B to C and C to A append A, B, B, C, C, A,
		// which leaves A, B, C, A, and the last A goes at the end. A node passed again later, as
		// on the way back from a dead end, stays in the list.
		auto Append = [&Ids](const FGuid& Id) {
			if (Ids.empty() || Ids.back() != Id)
			{
				Ids.push_back(Id);
			}
		};
		const std::vector<FBFHalfEdgeKey>& Keys = Loop.Key.HalfEdges;
		// A traced loop's records, each found once: the record after a key is that of the next key.
		std::vector<const FBFHalfEdge*> Records;
		Records.reserve(Keys.size());
		for (const FBFHalfEdgeKey& Key : Keys)
		{
			// A key that is not found is kept as null, so that records and keys share their
			// indexes.
			Records.push_back(HalfEdges.Find(Key));
		}
		for (std::size_t Index = 0; Index < Keys.size(); ++Index)
		{
			const FBFHalfEdge* HalfEdge = Records[Index];
			const std::size_t Following = Index + 1 < Keys.size() ? Index + 1 : 0;
			const FBFHalfEdge* Next = nullptr;
			if (HalfEdge != nullptr)
			{
				// In a loop traced in order the next key's record is already at hand. Otherwise
				// the half-edge's own next is looked up, so the record decides and not the order
				// of the keys.
				Next = HalfEdge->Next == Keys[Following] ? Records[Following] : HalfEdges.Find(HalfEdge->Next);
			}
			if (Next == nullptr)
			{
				// The half-edge extraction lists every key of a loop and its successor.
				BF_REPORT_UNEXPECTED_CODE_ENTRY();
				// Only this half-edge is skipped, so the result can lack nodes without being
				// empty.
				continue;
			}
			Append(HalfEdge->Origin);
			Append(Next->Origin);
		}
		// The size test keeps a lone id, which is both first and last, from being removed.
		if (Ids.size() > 1 && Ids.front() == Ids.back())
		{
			Ids.pop_back();
		}
		return Ids;
	}
}
