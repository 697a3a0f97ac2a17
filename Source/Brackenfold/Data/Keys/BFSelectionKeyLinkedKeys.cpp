// The keys linked to a selected key by the geometry of its key plan's spatial cache: the nodes of
// other lines on a node's spot, and for a segment the segments continuing its straight run and the
// nodes of the line ends that touch that run.
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Keys/BFKeyedLineSegment.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"
#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKey.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialUtils.h"

#include <algorithm>
#include <cmath>

namespace
{
// Lines within this distance of each other count as one spot or one run.
constexpr float LinkDistance = 1.0f;
// Applied to X and Y separately, and much tighter than LinkDistance, so that only segments on
// practically the same ends count as duplicates, not mere neighbours.
constexpr double SameEndTolerance = 1e-4;

UBFKeyPlanData* FindKeyPlan(const FBFSelectionKey& Key) { return BFSelectionKeys::FindInnermostParent<UBFKeyPlanData>(Key); }

// A weak key is one with another when the main ids agree and each sub-object id of one is one of
// the other's two (so a segment is one with its reversed form).
bool IsSameWeakKey(const FBFWeakRefSelectionKey& A, const FBFWeakRefSelectionKey& B)
{
	auto OneOf = [](const FGuid& Id, const FBFWeakRefSelectionKey& Key) { return Id == Key.SubObjectOne || Id == Key.SubObjectTwo; };
	// Both directions are needed: with sub-objects (1, 1) against (1, 2) the first two tests pass,
	// and only looking up 2 in the first key tells them apart.
	return A.MainObject == B.MainObject && OneOf(A.SubObjectOne, B) && OneOf(A.SubObjectTwo, B) && OneOf(B.SubObjectOne, A) &&
		OneOf(B.SubObjectTwo, A);
}

FBFSpatialCacheQuery Keep(const FBFSpatialCacheQuery& Query, auto&& Predicate)
{
	std::vector<FBFSpatialCacheElement> Kept;
	for (const FBFSpatialCacheElement& Element : Query.GetElements())
	{
		if (Predicate(Element))
		{
			Kept.push_back(Element);
		}
	}
	return FBFSpatialCacheQuery::FromElements(Query, Kept);
}

// Every element of the key plan's cache but the key's own, visible and editable.
FBFSpatialCacheQuery BaseQuery(const UBFKeyPlanData& KeyPlan, const FBFSelectionKey& Key, const FBFVisibilityState& VisibilityState)
{
	// The box takes its X and Y from the cache's own bounds and a huge range in Z, so an element's
	// height does not exclude it.
	const FBFSpatialCacheQuery All = BFSpatialUtils::MakeSpatialQueryContext(&KeyPlan, /*bTopOfLevel=*/false, /*bRebuild=*/false);
	const FBox2D Bounds = All.GetBounds2D();
	const FBFSpatialCacheQuery InBounds = All.InBox(FBox(FVector(Bounds.Min.X, Bounds.Min.Y, -UE_BIG_NUMBER), FVector(Bounds.Max.X, Bounds.Max.Y, UE_BIG_NUMBER)));
	// The kind is passed as Unknown because IsSameWeakKey compares ids only. For a point key,
	// segments that use its node can remain, so FindCoincidentNodeKeys still has to skip that node
	// itself.
	const FBFWeakRefSelectionKey Own(Key);
	const FBFSpatialCacheQuery Excluding = Keep(InBounds, [&Own](const FBFSpatialCacheElement& Element) {
		const FBFWeakRefSelectionKey ElementKey(EBFSelectionKeyType::Unknown, Element.ObjectId, Element.StartNodeId, Element.EndNodeId);
		return !IsSameWeakKey(Own, ElementKey);
	});
	return Excluding.VisibleIn(VisibilityState.GetVisibleLayers()).ExcludeReadOnly();
}

// The source key's height on a new key: set only when the source has one.
void CopyHeight(FBFSelectionKey& Target, const FBFSelectionKey& Source) { Target.Elevation = Source.Elevation; }

void GraftAll(std::vector<FBFSelectionKey>& Keys, const FBFFocusChain& FocusChain, const UBFProjectData* Project)
{
	// The chain is resolved once for all keys. The result of each graft is ignored: a key that has
	// nothing in common with the chain stays in the list with the parents it had.
	const std::vector<UBFBaseDataObject*> Focusables = FocusChain.GetFocusables(Project);
	const std::vector<UObject*> Chain(Focusables.begin(), Focusables.end());
	for (FBFSelectionKey& Key : Keys)
	{
		Key.GraftOntoFocusChain(Chain);
	}
}

// The segment keys of the records, one per consecutive pair of nodes.
std::vector<FBFSelectionKey> SegmentKeys(const FBFSpatialCacheResultSet& Results)
{
	std::vector<FBFSelectionKey> Keys;
	if (Results.Source != nullptr)
	{
		BFSelectionKeys::AppendLineSegmentKeys(Keys, Results.Records, *Results.Source);
	}
	// AppendLineSegmentKeys turns a record of three nodes into two segment keys, but a record of
	// one node into a point key without SubObject2. Such keys, and pairs whose second node is
	// gone, are dropped here.
	std::erase_if(Keys, [](const FBFSelectionKey& Key) { return Key.SubObject2 == nullptr; });
	return Keys;
}

bool HaveSameEnds(const FBFKeyedLineSegment& A, const FBFKeyedLineSegment& B)
{
	return std::fabs(A.Start.X - B.Start.X) <= SameEndTolerance && std::fabs(A.Start.Y - B.Start.Y) <= SameEndTolerance &&
		std::fabs(A.End.X - B.End.X) <= SameEndTolerance && std::fabs(A.End.Y - B.End.Y) <= SameEndTolerance;
}

// A lies along C's line and an end of one lies on the other.
bool Overlap(const FBFKeyedLineSegment& A, const FBFKeyedLineSegment& C)
{
	// This measures against the endless line through C, so it also accepts segments far along that
	// line; the end tests below demand actual contact.
	if (!BFUtils2D::AreBothPointsNearLine(C.Start, C.End, A.Start, A.End, LinkDistance))
	{
		return false;
	}
	auto Near = [](const FVector2D& Point, const FBFKeyedLineSegment& Segment) {
		return BFUtils2D::DistanceToSegment(Point, Segment.Start, Segment.End) <= LinkDistance;
	};
	// With C from 0 to 10 on one axis, A from 10.5 to 20 overlaps and A from 12 to 20 does not.
	// C's ends are tested too because A may span C: for A from -5 to 20 neither end of A is near
	// C.
	return Near(A.Start, C) || Near(A.End, C) || Near(C.Start, A) || Near(C.End, A);
}

float DistanceToLine(const FVector2D& Point, const FBFKeyedLineSegment& Line)
{
	FVector2D Direction = BFUtils2D::SafeNormal(Line.End - Line.Start);
	return BFUtils2D::DistancePointToLine(Point, Line.Start, Direction);
}
}

std::vector<FBFSelectionKey> FBFSelectionKey::FindCoincidentNodeKeys(
	const FBFSelectionKey& Key, const FBFFocusChain& FocusChain, const FBFVisibilityState& VisibilityState)
{
	std::vector<FBFSelectionKey> Linked;
	const UBFKeyPlanData* KeyPlan = FindKeyPlan(Key);
	const UBFNodeData* Source = Cast<UBFNodeData>(Key.SubObject1.Get());
	if (Key.KeyType != EBFSelectionKeyType::Point || KeyPlan == nullptr || Source == nullptr)
	{
		return Linked;
	}
	UBFProjectData* Project = KeyPlan->GetProjectData(/*bThroughDataOwner=*/false);
	const FVector2D P = Source->GetNodeCoords();
	// The query only supplies candidates; the distance test in the loop decides which nodes are
	// linked.
	const FBFSpatialCacheResultSet Results = BaseQuery(*KeyPlan, Key, VisibilityState).NearestToPoint(P, /*Limit=*/0, /*InitialSize=*/1).Execute(Project, -1);
	const std::vector<const UBFNodeData*> Nodes = BFSelectionKeys::CollectResultNodes(Results);
	for (size_t Index = 0; Index < Nodes.size(); ++Index)
	{
		// CollectResultNodes can hand back null for a node that is gone. The distance limit is
		// strict: a node 0.5 away is linked, one exactly 1 away is not.
		const UBFNodeData* Node = Nodes[Index];
		// The key's own node lies on its own spot: it is not linked to itself.
		if (Node == nullptr || Node == Source || !(static_cast<float>(FVector2D::Distance(Node->GetNodeCoords(), P)) < LinkDistance))
		{
			continue;
		}
		FBFSelectionKey& Coincident = Linked.emplace_back();
		Coincident.MainObject = Cast<UBFBaseDataObject>(Node->GetOuter());
		Coincident.SubObject1 = const_cast<UBFNodeData*>(Node);
		Coincident.SubObjIndex1 = static_cast<int32>(Index);
		Coincident.SubObjIndex2 = -1;
		Coincident.KeyType = EBFSelectionKeyType::Point;
		CopyHeight(Coincident, Key);
	}
	GraftAll(Linked, FocusChain, Project);
	return Linked;
}

// Works in three steps: gather the segments on the key's line, grow a chain of those connected to
// it, then look for line ends touching the whole run. The result lists the chain's segment keys
// first and the point keys after them; it is empty unless the key is of a segment kind, has a key
// plan and names two nodes.
std::vector<FBFSelectionKey> FBFSelectionKey::FindLinkedSegmentKeys(
	const FBFSelectionKey& Key, const FBFFocusChain& FocusChain, const FBFVisibilityState& VisibilityState)
{
	std::vector<FBFSelectionKey> Linked;
	const UBFKeyPlanData* KeyPlan = FindKeyPlan(Key);
	const UBFNodeData* First = Cast<UBFNodeData>(Key.SubObject1.Get());
	const UBFNodeData* Second = Cast<UBFNodeData>(Key.SubObject2.Get());
	const bool bSegmentKind =
		Key.KeyType == EBFSelectionKeyType::LineSegmentTop || Key.KeyType == EBFSelectionKeyType::WallFace || Key.KeyType == EBFSelectionKeyType::LineSegment;
	if (!bSegmentKind || KeyPlan == nullptr || First == nullptr || Second == nullptr)
	{
		return Linked;
	}
	UBFProjectData* Project = KeyPlan->GetProjectData(/*bThroughDataOwner=*/false);
	const FBFKeyedLineSegment S0 = FBFKeyedLineSegment::FromPoints(First->GetNodeCoords(), Second->GetNodeCoords(), Key);
	const FVector2D D = BFUtils2D::SafeNormal(S0.End - S0.Start);
	const FBFSpatialCacheQuery Base = BaseQuery(*KeyPlan, Key, VisibilityState);

	// Testing the start alone is enough here because the elements are already parallel to the
	// key's segment; Overlap checks both ends later.
	const FBFSpatialCacheQuery Collinear = Keep(Base.ParallelTo(S0.Start, S0.End),
		[&S0](const FBFSpatialCacheElement& Element) { return DistanceToLine(Element.GetStart2D(), S0) < LinkDistance; });
	std::vector<FBFKeyedLineSegment> Candidates;
	for (const FBFSelectionKey& CandidateKey : SegmentKeys(Collinear.Execute(Project, -1)))
	{
		Candidates.push_back(FBFKeyedLineSegment::FromNodeKey(CandidateKey));
	}

	// Grows until a full pass adds nothing. With the key from 0 to 10 and candidates 20 to 30 and
	// 10 to 20, the first fails, the second joins, and the rescan then links the first through it.
	// S0 is not in Chain, so another line over the same ends can still join.
	std::vector<FBFKeyedLineSegment> Chain;
	bool bAdded = true;
	while (bAdded)
	{
		bAdded = false;
		for (size_t Index = 0; Index < Candidates.size(); ++Index)
		{
			const FBFKeyedLineSegment& Candidate = Candidates[Index];
			// Skips duplicates and also members already added, which is what lets the rescans end.
			if (std::any_of(Chain.begin(), Chain.end(), [&](const FBFKeyedLineSegment& Member) { return HaveSameEnds(Member, Candidate); }))
			{
				continue;
			}
			if (Overlap(Candidate, S0))
			{
				Chain.push_back(Candidate);
				bAdded = true;
				// The loop's increment wraps this to 0, so the scan restarts with the larger
				// chain. A link through a member does not restart it; the outer loop makes another
				// pass instead.
				Index = static_cast<size_t>(-1);
			}
			else if (std::any_of(Chain.begin(), Chain.end(), [&](const FBFKeyedLineSegment& Member) { return Overlap(Candidate, Member); }))
			{
				Chain.push_back(Candidate);
				bAdded = true;
			}
		}
	}

	FBFKeyedLineSegment Run = S0;
	if (!Chain.empty())
	{
		std::vector<FVector2D> Ends{S0.Start, S0.End};
		for (const FBFKeyedLineSegment& Member : Chain)
		{
			Ends.push_back(Member.Start);
			Ends.push_back(Member.End);
		}
		// Sorting by the projection on D puts the run's two extremes first and last whatever its
		// direction: ends 0, 10, 10, 20, 20, 30 give a run from 0 to 30.
		std::stable_sort(Ends.begin(), Ends.end(), [&D](const FVector2D& A, const FVector2D& B) { return (A | D) < (B | D); });
		Run = FBFKeyedLineSegment::FromPoints(Ends.front(), Ends.back(), FBFSelectionKey());
	}

	auto TouchesRun = [&Run](const FBFSpatialCacheElement& Element) {
		// One end must lie on the run. For a run along the X axis, a line from (5, 0) to (5, 10)
		// touches it, while one from (5, -10) to (5, 10) only crosses it and is left out.
		return BFUtils2D::DistanceToSegment(Element.GetStart2D(), Run.Start, Run.End) <= LinkDistance ||
			BFUtils2D::DistanceToSegment(Element.GetEnd2D(), Run.Start, Run.End) <= LinkDistance;
	};
	const FBFSpatialCacheResultSet Touching = Keep(Base.InRect(Run.Start, Run.End), TouchesRun).Execute(Project, -1);

	for (const FBFKeyedLineSegment& Member : Chain)
	{
		FBFSelectionKey& Copy = Linked.emplace_back(*Member.Key);
		// The copied key carries the height of its cache record; this replaces it with the
		// selected key's, or clears it when that key has none.
		CopyHeight(Copy, Key);
	}
	for (const FBFSelectionKey& Element : SegmentKeys(Touching))
	{
		const UBFNodeData* Start = Cast<UBFNodeData>(Element.SubObject1.Get());
		const UBFNodeData* End = Cast<UBFNodeData>(Element.SubObject2.Get());
		const float T1 = Start != nullptr ? DistanceToLine(Start->GetNodeCoords(), S0) : 0.0f;
		const float T2 = End != nullptr ? DistanceToLine(End->GetNodeCoords(), S0) : 0.0f;
		FBFSelectionKey& Touch = Linked.emplace_back();
		Touch.MainObject = Element.MainObject;
		// The end nearer to the key's line becomes the point, the second on a tie: distances of 5
		// and 0 choose SubObject2. Measuring to the endless line lets ends beyond S0 but on the
		// run count as near.
		Touch.SubObject1 = T2 <= T1 ? Element.SubObject2 : Element.SubObject1;
		Touch.SubObjIndex1 = -1;
		Touch.SubObjIndex2 = -1;
		Touch.KeyType = EBFSelectionKeyType::Point;
		// Has to be set before GraftAll, which joins these containers to the focus chain.
		Touch.ParentHierarchy = Element.ParentHierarchy;
		CopyHeight(Touch, Key);
	}
	GraftAll(Linked, FocusChain, Project);
	return Linked;
}
