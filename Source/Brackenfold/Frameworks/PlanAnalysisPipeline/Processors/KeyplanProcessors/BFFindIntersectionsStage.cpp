#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFFindIntersectionsStage.h"

#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBoxPairFinder.h"

#include <algorithm>
#include <cmath>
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

	FBFWeakRefSelectionKey SegmentKey(const FBFPlanSegment& Segment)
	{
		return BFSelectionKeys::MakeLineSegmentKey(Segment.NodeA, Segment.NodeB, Segment.PolylineId);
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

	bool IsFinite(const FBox2D& Box)
	{
		return std::isfinite(Box.Min.X) && std::isfinite(Box.Min.Y) && std::isfinite(Box.Max.X) && std::isfinite(Box.Max.Y);
	}

	// For each segment, the later segments whose boxes may meet its box, ascending. Finite boxes are
	// paired through a grid; a box that is not finite is paired with every other segment, and the
	// box test decides as before.
	class FCandidatePairs
	{
	public:
		FCandidatePairs(const std::vector<FBox2D>& Boxes, int64& OutBoxTests)
		{
			std::vector<FBFBoxPairFinder::FBox> Finite;
			for (std::size_t Index = 0; Index < Boxes.size(); ++Index)
			{
				const FBox2D& Box = Boxes[Index];
				if (IsFinite(Box))
				{
					Finite.push_back(FBFBoxPairFinder::FBox{Box.Min.X, Box.Min.Y, Box.Max.X, Box.Max.Y, static_cast<int32>(Index)});
				}
				else
				{
					NotFinite.push_back(static_cast<int32>(Index));
				}
			}
			FBFBoxPairFinder Finder;
			Finder.Find(Finite, Pairs);
			OutBoxTests = Finder.GetNumBoxTests();
			bAnyNotFinite = !NotFinite.empty();
			if (bAnyNotFinite)
			{
				bNotFinite.assign(Boxes.size(), false);
				for (const int32 Index : NotFinite)
				{
					bNotFinite[static_cast<std::size_t>(Index)] = true;
				}
			}
		}

		// The candidates of First, ascending; calls must come by ascending First.
		const std::vector<int32>& After(int32 First, int32 NumSegments)
		{
			Candidates.clear();
			while (Next < Pairs.size() && static_cast<int32>(Pairs[Next] >> 32) == First)
			{
				Candidates.push_back(static_cast<int32>(Pairs[Next] & 0xFFFFFFFFu));
				++Next;
			}
			if (!bAnyNotFinite)
			{
				return Candidates;
			}
			if (bNotFinite[static_cast<std::size_t>(First)])
			{
				Candidates.clear();
				for (int32 Second = First + 1; Second < NumSegments; ++Second)
				{
					Candidates.push_back(Second);
				}
				return Candidates;
			}
			const std::size_t Grid = Candidates.size();
			for (auto Second = std::upper_bound(NotFinite.begin(), NotFinite.end(), First); Second != NotFinite.end(); ++Second)
			{
				Candidates.push_back(*Second);
			}
			std::inplace_merge(Candidates.begin(), Candidates.begin() + static_cast<std::ptrdiff_t>(Grid), Candidates.end());
			return Candidates;
		}

	private:
		std::vector<uint64> Pairs;
		std::size_t Next = 0;
		std::vector<int32> NotFinite;
		std::vector<bool> bNotFinite;
		bool bAnyNotFinite = false;
		std::vector<int32> Candidates;
	};

	// The crossings in segment order: by first segment, then by second. Each segment's ends are
	// looked up once; a pair whose boxes meet is tested on those points first, and only a pair that
	// touches is then asked whether it meets at a node, which needs the split and coincidence tables.
	// Both tests are pure, so their order changes no answer.
	std::vector<FCrossing> SearchCrossings(const FBFKeyplanAnalysisData& Data, const std::vector<const FBFPlanSegment*>& Segments,
		FBFFindIntersectionsStage::FSearchCounts& Counts)
	{
		const FBFPlanarGraph& Graph = Data.GetCurrentInputSet().Graph;
		std::vector<FCrossing> Crossings;
		// Segments whose boxes are apart cannot cross: testing the boxes first changes no answer. The
		// margin covers parameters that single precision rounds into the segment.
		std::vector<FBox2D> Boxes;
		std::vector<FVector2D> Ends;
		Boxes.reserve(Segments.size());
		Ends.reserve(2 * Segments.size());
		for (const FBFPlanSegment* Segment : Segments)
		{
			const FVector2D A = Graph.GetPoint(Segment->NodeA);
			const FVector2D B = Graph.GetPoint(Segment->NodeB);
			Ends.push_back(A);
			Ends.push_back(B);
			FBox2D Box;
			Box += A;
			Box += B;
			Boxes.push_back(Box.ExpandBy(1.0));
		}
		FCandidatePairs Pairs(Boxes, Counts.BoxTests);
		const int32 NumSegments = static_cast<int32>(Segments.size());
		Counts.Segments = NumSegments;
		for (int32 I = 0; I < NumSegments; ++I)
		{
			const std::size_t Index = static_cast<std::size_t>(I);
			const FBFPlanSegment& First = *Segments[Index];
			const FVector2D& A0 = Ends[2 * Index];
			const FVector2D& A1 = Ends[2 * Index + 1];
			const std::vector<int32>& Candidates = Pairs.After(I, NumSegments);
			Counts.Candidates += static_cast<int64>(Candidates.size());
			for (const int32 J : Candidates)
			{
				const std::size_t Other = static_cast<std::size_t>(J);
				const FBFPlanSegment& Second = *Segments[Other];
				if (!Boxes[Index].Intersect(Boxes[Other]) || First.SharesEndWith(Second))
				{
					continue;
				}
				++Counts.SegmentTests;
				FVector2D Point;
				if (!BFUtils2D::IntersectSegments(A0, A1, Ends[2 * Other], Ends[2 * Other + 1], Point, 0.0f))
				{
					continue;
				}
				++Counts.NodeChecks;
				if (!MeetAtNode(Data, First, Second))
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
	LastSearch = FSearchCounts();
	const std::vector<FCrossing> Crossings = SearchCrossings(*Data, Segments, LastSearch);

	for (const FCrossing& Crossing : Crossings)
	{
		InputSet.Intersections.push_back(FBFSegmentCrossing{SegmentKey(*Crossing.First), SegmentKey(*Crossing.Second)});
	}
	for (const FCrossing& Crossing : Crossings)
	{
		for (const FGuid& End : {Crossing.First->NodeA, Crossing.First->NodeB, Crossing.Second->NodeA, Crossing.Second->NodeB})
		{
			InputSet.IntersectingNodes.Add(End);
		}
		const FGuid Vertex =
			InputSet.Graph.AddCrossingVertex(Crossing.First->GetNodePair(), Crossing.Second->GetNodePair(), Crossing.Point);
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
