#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFFindIntersectionsStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <vector>

namespace
{
	// The error code of a pair of crossing segments.
	constexpr int32 CrossingSegmentsErrorCode = 1;

	struct FCrossing
	{
		const FBFPlanSegment* First = nullptr;
		const FBFPlanSegment* Second = nullptr;
		FVector2D Point;
	};

	FBFWeakRefSelectionKey MakeSegmentKey(const FBFPlanSegment& Segment)
	{
		return FBFWeakRefSelectionKey(EBFSelectionKeyType::LineSegment, Segment.PolylineId, Segment.NodeA, Segment.NodeB);
	}

	bool HasSplitAtEnd(const FBFSegmentSplitSet& Splits, const FBFPlanSegment& Segment, const FBFPlanSegment& Other)
	{
		return Splits.Contains(FBFSegmentSplit{Segment, Other.NodeA}) || Splits.Contains(FBFSegmentSplit{Segment, Other.NodeB});
	}

	bool HaveConnectedEnds(const FBFConnectedGroups& Groups, const FBFPlanSegment& I, const FBFPlanSegment& J)
	{
		return Groups.AreConnected(I.NodeA, J.NodeA) || Groups.AreConnected(I.NodeA, J.NodeB) || Groups.AreConnected(I.NodeB, J.NodeA)
			|| Groups.AreConnected(I.NodeB, J.NodeB);
	}

	// Segments that meet at a node, where one's end lies on the other, or through coincident ends
	// do not cross.
	bool MeetAtNode(const FBFKeyplanAnalysisData& Data, const FBFPlanSegment& I, const FBFPlanSegment& J)
	{
		return I.SharesEndWith(J) || HasSplitAtEnd(Data.SegmentSplits, I, J) || HasSplitAtEnd(Data.SegmentSplits, J, I)
			|| HaveConnectedEnds(Data.CoincidentNodes, I, J);
	}

	std::vector<FCrossing> SearchCrossings(const FBFKeyplanAnalysisData& Data, const std::vector<const FBFPlanSegment*>& Segments)
	{
		const FBFPlanarGraph& Graph = Data.GetCurrentInputSet().Graph;
		std::vector<FCrossing> Crossings;
		// Segments whose boxes are apart cannot cross: testing the boxes first changes no answer. The
		// margin covers parameters that single precision rounds into the segment.
		std::vector<FBox2D> Boxes;
		Boxes.reserve(Segments.size());
		for (const FBFPlanSegment* Segment : Segments)
		{
			FBox2D Box;
			Box += Graph.GetPoint(Segment->NodeA);
			Box += Graph.GetPoint(Segment->NodeB);
			Boxes.push_back(Box.ExpandBy(1.0));
		}
		for (std::size_t I = 0; I < Segments.size(); ++I)
		{
			const FBFPlanSegment& First = *Segments[I];
			const FVector2D A0 = Graph.GetPoint(First.NodeA);
			const FVector2D A1 = Graph.GetPoint(First.NodeB);
			for (std::size_t J = I + 1; J < Segments.size(); ++J)
			{
				const FBFPlanSegment& Second = *Segments[J];
				if (!Boxes[I].Intersect(Boxes[J]) || MeetAtNode(Data, First, Second))
				{
					continue;
				}
				FVector2D Point;
				if (BFUtils2D::IntersectSegments(A0, A1, Graph.GetPoint(Second.NodeA), Graph.GetPoint(Second.NodeB), Point, 0.0f))
				{
					Crossings.push_back(FCrossing{&First, &Second, Point});
				}
			}
		}
		return Crossings;
	}
}

void FBFFindIntersectionsStage::FindCrossings()
{
	Data->bIntersectionsChanged = false;
	if (Data->MovedNodes.IsEmpty() && !Data->bTopologyChanged)
	{
		return;
	}
	FBFKeyplanInputSet& InputSet = Data->GetCurrentInputSet();
	std::vector<const FBFPlanSegment*> Segments;
	Segments.reserve(static_cast<std::size_t>(InputSet.Segments.Num()));
	for (const FBFPlanSegment& Segment : InputSet.Segments)
	{
		Segments.push_back(&Segment);
	}
	const std::vector<FCrossing> Crossings = SearchCrossings(*Data, Segments);

	for (const FCrossing& Crossing : Crossings)
	{
		InputSet.Intersections.push_back(FBFSegmentCrossing{MakeSegmentKey(*Crossing.First), MakeSegmentKey(*Crossing.Second)});
	}
	for (const FCrossing& Crossing : Crossings)
	{
		for (const FGuid& End : {Crossing.First->NodeA, Crossing.First->NodeB, Crossing.Second->NodeA, Crossing.Second->NodeB})
		{
			InputSet.IntersectingNodes.Add(End);
		}
		const FGuid Vertex = InputSet.Graph.AddCrossingVertex(Crossing.First->GetNodePair(), Crossing.Second->GetNodePair(), Crossing.Point);
		Data->SegmentSplits.Add(FBFSegmentSplit{*Crossing.First, Vertex});
		Data->SegmentSplits.Add(FBFSegmentSplit{*Crossing.Second, Vertex});
	}

	const TSet<FGuid>& Before = Data->GetBackInputSet().IntersectingNodes;
	Data->bIntersectionsChanged = !InputSet.IntersectingNodes.OrderIndependentCompareEqual(Before);
	if (Data->bIntersectionsChanged)
	{
		Data->bTopologyChanged = true;
	}
}

bool FBFFindIntersectionsStage::Execute(UBFBaseDataObject*)
{
	FindCrossings();
	if (bReportErrors)
	{
		for (const FBFSegmentCrossing& Crossing : Data->GetCurrentInputSet().Intersections)
		{
			Data->ErrorList.AddError(CrossingSegmentsErrorCode).AddSelectionKey(Crossing.First).AddSelectionKey(Crossing.Second);
		}
	}
	return true;
}
