/*
 * Narrows a set of plan segments step by step, then turns the survivors into result records with
 * their nodes and owner looked up in a project. Attribute, object and elevation filters only
 * extend Pending and go on sharing the tree, so they cost little. The owner, polyline, direction
 * and region filters walk the tree through Pending, copy what they keep and hand it to
 * FromElements, which builds a new tree and starts with a clear Pending. Code that reads Elements
 * directly must therefore apply Pending itself unless the query has just come from FromElements.
 */
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"

#include "Platform/Core/Containers/Set.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdKey.h"
#include "Source/Brackenfold/Utils/Spatial/BFConvexVolumeCover.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialElementKey.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
	// The 32 low bits: the mask that means "every attribute" to WithAttributes and "none" to WithoutAttributes.
	constexpr uint64 AllLowBits = 0xFFFFFFFFull;

	FVector ElementPoint(const FVector2f& Point, float Elevation) { return FVector(Point.X, Point.Y, Elevation); }

	// Accepts either the project itself or a data object that belongs to one. Any other context,
	// null included, gives no project; Execute then still makes its records, but with null owners
	// and nodes.
	const UBFProjectData* ProjectOf(const UObject* Context)
	{
		if (const UBFProjectData* Project = Cast<UBFProjectData>(const_cast<UObject*>(Context)))
		{
			return Project;
		}
		const UBFBaseDataObject* Object = Cast<UBFBaseDataObject>(const_cast<UObject*>(Context));
		return Object != nullptr ? Object->GetProjectData(false) : nullptr;
	}

	// The box that centres on the two points with at least MinHalfExtent on X and Y.
	FBoxCenterAndExtent SegmentBox(const FVector2D& A, const FVector2D& B, double Z, double HalfHeight, double MinHalfExtent)
	{
		const FVector2D Min = FVector2D::Min(A, B);
		const FVector2D Max = FVector2D::Max(A, B);
		return FBoxCenterAndExtent(FVector((Min.X + Max.X) * 0.5, (Min.Y + Max.Y) * 0.5, Z),
			FVector(std::max((Max.X - Min.X) * 0.5, MinHalfExtent), std::max((Max.Y - Min.Y) * 0.5, MinHalfExtent), HalfHeight));
	}

	// The point of the element's plan segment nearest to P (the start for a point element).
	FVector2D ClosestPointOnElement(const FBFSpatialCacheElement& Element, const FVector2D& P)
	{
		const FVector2D Start = Element.GetStart2D();
		const FVector2D Segment = Element.GetEnd2D() - Start;
		const double LengthSquared = Segment | Segment;
		// A point element has no length to divide by.
		if (LengthSquared <= 0.0)
		{
			return Start;
		}
		// T is the projection of P along the segment, as a fraction of its length, held to the
		// ends. For a segment from (0,0) to (10,0) and P at (13,4), 130 / 100 = 1.3 is clamped to
		// 1, so the nearest point is the end (10,0).
		const double T = std::clamp(((P - Start) | Segment) / LengthSquared, 0.0, 1.0);
		return Start + Segment * T;
	}

	// The project's objects of a run of records, looked up by GUID: neighbouring segments of a line
	// share its owner and a node, so the last owner and the last two nodes are asked once.
	class FRecordLookups
	{
	public:
		explicit FRecordLookups(const UBFProjectData* InProject)
			: Project(InProject)
		{
		}

		UBFBaseDataObject* Owner(const FGuid& Id)
		{
			// The flag, not the id, tells whether anything was asked yet, because OwnerId starts
			// as a default GUID that could equal the first Id. A failed lookup is remembered as
			// null too and is not repeated for the same owner.
			if (!bOwnerKnown || OwnerId != Id)
			{
				OwnerId = Id;
				LastOwner = Project != nullptr ? Project->FindObjectByGuid(Id) : nullptr;
				bOwnerKnown = true;
			}
			return LastOwner;
		}

		UBFNodeData* Node(const FGuid& Id)
		{
			for (int32 Slot = 0; Slot < Known; ++Slot)
			{
				if (NodeIds[Slot] == Id)
				{
					return Nodes[Slot];
				}
			}
			const int32 Slot = Known < 2 ? Known++ : (Oldest++ & 1);
			NodeIds[Slot] = Id;
			Nodes[Slot] = Project != nullptr ? Project->FindObjectByGuid<UBFNodeData>(Id) : nullptr;
			return Nodes[Slot];
		}

	private:
		const UBFProjectData* Project = nullptr;
		FGuid OwnerId;
		UBFBaseDataObject* LastOwner = nullptr;
		bool bOwnerKnown = false;
		FGuid NodeIds[2];
		UBFNodeData* Nodes[2] = {nullptr, nullptr};
		int32 Known = 0;
		int32 Oldest = 0;
	};

	// The node of an entry, with its index.
	FBFSpatialCacheEntry MakeEntry(FRecordLookups& Lookups, const FGuid& NodeId, int32 Index)
	{
		FBFSpatialCacheEntry Entry;
		Entry.Node = Lookups.Node(NodeId);
		Entry.Index = Index;
		return Entry;
	}

	// The element's record: its nodes and owner looked up in the project, its height back in the
	// queried object's space (Inverse undoes the placement).
	void AppendRecord(FBFSpatialCacheResultSet& Result, FRecordLookups& Lookups, const FBFSpatialCacheElement& Element,
		const FTransform& Inverse)
	{
		// The reference stays valid to the end of the function because nothing else is added to
		// Records here.
		FBFSpatialCacheResult& Record = Result.Records.emplace_back();
		Record.Entries.reserve(Element.IsPoint() ? 1 : 2);
		Record.Entries.push_back(MakeEntry(Lookups, Element.StartNodeId, Element.StartIndex));
		// A point element gets a single entry, since its second one would name the same node
		// again.
		if (!Element.IsPoint())
		{
			Record.Entries.push_back(MakeEntry(Lookups, Element.EndNodeId, Element.EndIndex));
		}
		Record.PlacementIndex = Element.PlacementIndex;
		Record.Transform = Element.Transform;
		// Only Z matters, so the point is taken at X = Y = 0, which holds as long as the placement
		// does not tilt the plan. With a placement raised by 300, an element at elevation 300 gets
		// the height 0.
		Record.Height = static_cast<float>(Inverse.TransformPosition(FVector(0.0, 0.0, Element.GetElevation())).Z);
		Record.OwnerId = Element.ObjectId;
		Record.Owner = Lookups.Owner(Element.ObjectId);
	}
} // namespace

FBFSpatialCacheQuery::FBFSpatialCacheQuery()
	: Source(std::make_shared<FBFSpatialGraph>())
	, Elements(std::make_shared<FBFSpatialCacheElementTree>())
{
}

// Null arguments are replaced by an empty graph and an empty tree, so Source and Elements can be
// dereferenced everywhere without a test. The body must use the member Source: InSource has been
// moved from by then.
FBFSpatialCacheQuery::FBFSpatialCacheQuery(
	std::shared_ptr<const FBFSpatialGraph> InSource, const UObject* Object, std::shared_ptr<const FBFSpatialCacheElementTree> InElements)
	: Source(InSource ? std::move(InSource) : std::make_shared<FBFSpatialGraph>())
	, Elements(InElements ? std::move(InElements) : std::make_shared<FBFSpatialCacheElementTree>())
{
	Placement = BFSpatialGraph::GetRootSpaceTransform(*Source, Object);
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::FromElements(
	const FBFSpatialCacheQuery& SourceQuery, const std::vector<FBFSpatialCacheElement>& InElements)
{
	// The copy brings along the graph and the placement. Pending is cleared because the callers
	// pass elements that already went through it.
	FBFSpatialCacheQuery Result = SourceQuery;
	Result.Pending = FBFSpatialElementFilter();
	FBox Bounds;
	for (const FBFSpatialCacheElement& Element : InElements)
	{
		Bounds += Element.GetBox().GetBox();
	}
	// Without elements the box stays invalid and has no usable centre or extent, so the new tree
	// gets the origin and a half-size of 0.
	const FVector Extent = Bounds.IsValid ? Bounds.GetExtent() : FVector();
	// The largest half-extent covers all three axes: elements filling a box of half-extents 30 x
	// 10 x 5 get a cube of half-size 30.
	auto Tree = std::make_shared<FBFSpatialCacheElementTree>(Bounds.IsValid ? Bounds.GetCenter() : FVector(), Extent.GetMax());
	for (const FBFSpatialCacheElement& Element : InElements)
	{
		Tree->AddElement(Element);
	}
	Result.Elements = std::move(Tree);
	return Result;
}

// The walks over stored elements go through this helper or ForEachElementInBox so that Pending is
// applied in one place. Both are private templates defined here, so they can only be instantiated
// in this source file.
template <typename FuncType> void FBFSpatialCacheQuery::ForEachElement(FuncType&& Func) const
{
	Elements->FindAllElements([this, &Func](const FBFSpatialCacheElement& Element) {
		if (Pending.Passes(Element))
		{
			Func(Element);
		}
	});
}

template <typename FuncType> void FBFSpatialCacheQuery::ForEachElementInBox(const FBoxCenterAndExtent& Box, FuncType&& Func) const
{
	Elements->FindElementsWithBoundsTest(Box, [this, &Func](const FBFSpatialCacheElement& Element) {
		if (Pending.Passes(Element))
		{
			Func(Element);
		}
	});
}

std::vector<FBFSpatialCacheElement> FBFSpatialCacheQuery::GetElements() const
{
	std::vector<FBFSpatialCacheElement> Result;
	// The tree's count is an upper bound, since Pending may drop some elements.
	Result.reserve(Elements->GetNumElements());
	ForEachElement([&Result](const FBFSpatialCacheElement& Element) { Result.push_back(Element); });
	return Result;
}

int32 FBFSpatialCacheQuery::Num() const
{
	// With no filter waiting the tree's own count is exact; otherwise the elements have to be
	// walked and tested one by one.
	if (Pending.IsEmpty())
	{
		return Elements->GetNumElements();
	}
	int32 Count = 0;
	ForEachElement([&Count](const FBFSpatialCacheElement&) { ++Count; });
	return Count;
}

FBox2D FBFSpatialCacheQuery::GetBounds2D() const
{
	// These are the bounds of the root cell, not a tight box around the elements, and Pending has
	// no effect on them.
	const FBoxCenterAndExtent& Root = Elements->GetRootBounds();
	return FBox2D(FVector2D(Root.Center.X - Root.Extent.X, Root.Center.Y - Root.Extent.Y),
		FVector2D(Root.Center.X + Root.Extent.X, Root.Center.Y + Root.Extent.Y));
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::WithFilter(const FBFSpatialElementFilter& Filter) const
{
	// Replaces Pending instead of adding to it. Callers start from a copy of their own Pending,
	// otherwise the earlier filters of the chain would be lost.
	FBFSpatialCacheQuery Result = *this;
	Result.Pending = Filter;
	return Result;
}

// Keeps the graph and the placement, so further filters can still be chained onto the empty
// result.
FBFSpatialCacheQuery FBFSpatialCacheQuery::Empty() const { return FromElements(*this, {}); }

// --- Attribute, owner and elevation filters ---

FBFSpatialCacheQuery FBFSpatialCacheQuery::WithAttributes(uint64 Mask) const
{
	// This mask places no condition at all, so even an element with no attribute bits stays in the
	// query.
	if (Mask == AllLowBits)
	{
		return *this;
	}
	FBFSpatialElementFilter Filter = Pending;
	Filter.AnyOfMasks.push_back(Mask);
	return WithFilter(Filter);
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::WithoutAttributes(uint64 Mask) const
{
	if (Mask == AllLowBits)
	{
		return Empty();
	}
	FBFSpatialElementFilter Filter = Pending;
	// Masks of successive calls add up: excluding 0x1 and then 0x4 leaves 0x5, and an element with
	// either bit is dropped.
	Filter.NoneOfMask |= Mask;
	return WithFilter(Filter);
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::ExcludeReadOnly() const
{
	return WithoutAttributes(static_cast<uint64>(EBFPolylineAttributes::IsReadOnly));
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::VisibleIn(uint64 VisibleAttributeMask) const
{
	FBFSpatialElementFilter Filter = Pending;
	// The mask is added even when it is 0xFFFFFFFF. Unlike in WithAttributes, that value has no
	// special meaning here.
	Filter.AnyOfMasks.push_back(VisibleAttributeMask);
	return WithFilter(Filter);
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::ExcludingObject(const FBFDataObjectKey& Key) const
{
	if (!Key.IsValid())
	{
		return *this;
	}
	FBFSpatialElementFilter Filter = Pending;
	Filter.ExcludedObjects.push_back(Key.GetId());
	return WithFilter(Filter);
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::ExcludingSegment(const FBFSelectionIdKey& Key) const
{
	const FGuid& Object = Key.GetIdentifying().GetId();
	const FGuid& First = Key.First.GetId();
	const FGuid& Second = Key.Second.GetId();
	std::vector<FBFSpatialCacheElement> Kept;
	ForEachElement([&](const FBFSpatialCacheElement& Element) {
		// Both orders have to match because a search with bOrient may have exchanged the element's
		// ends.
		const bool bNodesMatch =
			(Element.StartNodeId == First && Element.EndNodeId == Second) || (Element.StartNodeId == Second && Element.EndNodeId == First);
		if (!(Element.ObjectId == Object && bNodesMatch))
		{
			Kept.push_back(Element);
		}
	});
	return FromElements(*this, Kept);
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::OwnedBy(const UObject* Object) const
{
	// The index is only meaningful in this query's own graph, the one the elements' OwnerIndex
	// values refer to. An object the graph does not hold owns nothing, so the result is empty.
	const int32 Owner = Source->FindNode(Object);
	if (Owner < 0)
	{
		return Empty();
	}
	std::vector<FBFSpatialCacheElement> Kept;
	ForEachElement([&](const FBFSpatialCacheElement& Element) {
		if (Source->IsInChain(Element.OwnerIndex, Owner))
		{
			Kept.push_back(Element);
		}
	});
	return FromElements(*this, Kept);
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::OnOpenPolylines(const UBFProjectData* Project) const
{
	std::vector<FBFSpatialCacheElement> Kept;
	ForEachElement([&](const FBFSpatialCacheElement& Element) {
		// The polyline is looked up when the filter is called, so the answer follows its present
		// state and not the state at the time the cache was filled. A null project drops every
		// element.
		const UBFPolyLineData* Polyline = Project != nullptr ? Project->FindObjectByGuid<UBFPolyLineData>(Element.ObjectId) : nullptr;
		if (Polyline != nullptr && !Polyline->IsClosed())
		{
			Kept.push_back(Element);
		}
	});
	return FromElements(*this, Kept);
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::AtPolylineEnds(const UBFProjectData* Project) const
{
	std::vector<FBFSpatialCacheElement> Kept;
	ForEachElement([&](const FBFSpatialCacheElement& Element) {
		const UBFPolyLineData* Polyline = Project != nullptr ? Project->FindObjectByGuid<UBFPolyLineData>(Element.ObjectId) : nullptr;
		if (Polyline == nullptr)
		{
			return;
		}
		const int32 Count = Polyline->NumNodes();
		// The element's stored indices are compared with the present node count. With 5 nodes, the
		// elements 0-1 and 3-4 are kept and 1-2 is dropped. Closed polylines are not treated
		// apart, so an element between 4 and 0 is kept as well.
		if (Element.StartIndex == 0 || Element.EndIndex == 0 || Element.StartIndex + 1 == Count || Element.EndIndex + 1 == Count)
		{
			Kept.push_back(Element);
		}
	});
	return FromElements(*this, Kept);
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::AtPlacementElevation() const
{
	// The box test in Z: the element's half-height plus the query box's 1e-4.
	const double Reach = double(FBFSpatialCacheElement::HalfHeight) + double(1e-4f);
	// The range is fixed from Placement at this moment, and a later SetPlacement does not move it.
	// A placement at 300 gives about 294.9999 to 305.0001.
	const double Elevation = Placement.GetTranslation().Z;
	FBFSpatialElementFilter Filter = Pending;
	Filter.RestrictElevation(Elevation - Reach, Elevation + Reach);
	return WithFilter(Filter);
}

// --- Direction filters ---

FBFSpatialCacheQuery FBFSpatialCacheQuery::AtAngleTo(const FVector2D& LineStart, const FVector2D& LineEnd, float AngleDegrees) const
{
	const FVector2D LineDirection = BFUtils2D::SafeNormal(LineEnd - LineStart);
	std::vector<FBFSpatialCacheElement> Kept;
	ForEachElement([&](const FBFSpatialCacheElement& Element) {
		const FVector2D Along = Element.GetStart2D() - Element.GetEnd2D();
		// Point elements and segments shorter than 1e-4 have no usable direction and are dropped,
		// whatever angle is asked for.
		if (std::sqrt(Along | Along) < 1e-4)
		{
			return;
		}
		const FVector2D Direction = BFUtils2D::SafeNormal(Along);
		// A segment has no preferred direction, so it is measured both ways and the smaller angle
		// counts: 135 degrees one way is 45 the other, and 45 is compared. Angles to ask for
		// therefore run from 0 to 90.
		const float A = std::fabs(BFUtils2D::SignedAngleBetween(Direction, LineDirection));
		const float B = std::fabs(BFUtils2D::SignedAngleBetween(-Direction, LineDirection));
		if (std::fabs(std::min(A, B) - AngleDegrees) <= 0.001f)
		{
			Kept.push_back(Element);
		}
	});
	return FromElements(*this, Kept);
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::NotParallelTo(const FVector2D& Direction) const
{
	std::vector<FBFSpatialCacheElement> Kept;
	ForEachElement([&](const FBFSpatialCacheElement& Element) {
		// There is no length test as in AtAngleTo, so whether a point element is kept depends on
		// what AreParallel answers for a zero vector.
		if (!BFUtils2D::AreParallel(Element.GetStart2D() - Element.GetEnd2D(), Direction, BFUtils2D::ParallelCosine))
		{
			Kept.push_back(Element);
		}
	});
	return FromElements(*this, Kept);
}

// --- Region filters ---

std::vector<FBFSpatialCacheElement> FBFSpatialCacheQuery::CollectInBox(const FBoxCenterAndExtent& Box, bool bOrient) const
{
	const FBox Bounds = Box.GetBox();
	std::vector<FBFSpatialCacheElement> Found;
	// The tree finds elements by their boxes, so a slanting segment can be returned although
	// neither of its ends lies in the searched box.
	ForEachElementInBox(Box, [&](const FBFSpatialCacheElement& Element) {
		if (!bOrient)
		{
			Found.push_back(Element);
			return;
		}
		const float Elevation = Element.GetElevation();
		const bool bStartInside = Bounds.IsInside(ElementPoint(Element.Start, Elevation));
		const bool bEndInside = Bounds.IsInside(ElementPoint(Element.End, Elevation));
		// Turned only when the start is inside and the end is not. In a box from X 0 to 10, a
		// segment from 5 to 20 comes back as 20 to 5, with its node ids and indices exchanged too.
		// With both ends inside or both outside, the stored order stays.
		Found.push_back(!(bStartInside && bEndInside) && bStartInside ? Element.Reversed() : Element);
	});
	return Found;
}

// A and B are taken as cache coordinates; Placement contributes only its elevation. The search box
// is nearly flat there, so elements take part only if their box, 5 above and below their own
// elevation, reaches that height.
FBFSpatialCacheQuery FBFSpatialCacheQuery::CrossingSegment(const FVector2D& A, const FVector2D& B, float Tolerance) const
{
	// The box is grown by the tolerance: an element that passes within it of A or B but lies
	// beside the segment's own box would otherwise be pruned before the test that keeps it.
	FBoxCenterAndExtent Box = SegmentBox(A, B, Placement.GetTranslation().Z, 0.0002, 1e-4);
	Box.Extent.X += std::fabs(Tolerance);
	Box.Extent.Y += std::fabs(Tolerance);
	std::vector<FBFSpatialCacheElement> Kept;
	ForEachElementInBox(Box, [&](const FBFSpatialCacheElement& Element) {
		if (BFUtils2D::SegmentTouchesSegment(A, B, Element.GetStart2D(), Element.GetEnd2D(), Tolerance))
		{
			Kept.push_back(Element);
		}
	});
	return FromElements(*this, Kept);
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::AlongRay(const FVector2D& Start, const FVector2D& Direction) const
{
	const double HalfSize = Elements->GetRootBounds().Extent.X;
	// This is the diagonal of the root cell's plan square, so a ray from anywhere inside it
	// reaches its border: a half-size of 100 gives about 282.8.
	const float Length = static_cast<float>(2.0 * std::sqrt(2.0) * HalfSize);
	// A direction no longer than 1e-4 becomes zero. The ray then shrinks to its start point, and
	// only elements within the tolerance of 1 of that point remain.
	const FVector2D Unit = (Direction | Direction) > 1e-8 ? Direction / std::sqrt(Direction | Direction) : FVector2D();
	return CrossingSegment(Start, Start + Unit * double(Length), 1.0f);
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::NearPointWithin(const FVector& Point, float Distance, bool bOrient) const
{
	const FVector Center = ToCacheSpace(Point);
	const FBoxCenterAndExtent Box(Center, FVector(Distance, Distance, Distance));
	const FVector2D Plan(Center.X, Center.Y);
	std::vector<FBFSpatialCacheElement> Kept;
	// The box is only a coarse first pass and lets through elements in its corners and at other
	// heights. With a distance of 10, an element 12 above the point passes because its box reaches
	// down to 7, and is then dropped by the exact test.
	for (const FBFSpatialCacheElement& Element : CollectInBox(Box, bOrient))
	{
		const FVector2D Closest = ClosestPointOnElement(Element, Plan);
		const FVector Nearest(Closest.X, Closest.Y, Element.GetElevation());
		// The distance is measured in cache space, so a scale in Placement does not change it. The
		// comparison is strict: an element exactly at Distance is dropped, and a distance of 0
		// keeps nothing.
		if (FVector::Dist(Nearest, Center) < Distance)
		{
			Kept.push_back(Element);
		}
	}
	return FromElements(*this, Kept);
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::WithinDistanceOfSegment(
	const FVector2D& A, const FVector2D& B, float Distance, bool bOrient) const
{
	const FVector TA = ToCacheSpace(FVector(A.X, A.Y, 0.0));
	const FVector TB = ToCacheSpace(FVector(B.X, B.Y, 0.0));
	// Placement can change which point has the smaller coordinates, so the corners are sorted
	// again after the transform. ExpandBy then widens Z as well, around the height at which
	// Placement puts Z = 0.
	FBox Box(FVector::Min(TA, TB), FVector::Max(TA, TB));
	return FromElements(*this, CollectInBox(FBoxCenterAndExtent(Box.ExpandBy(Distance)), bOrient));
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::InBounds(const FVector2D& Min, const FVector2D& Max, float HalfHeight, bool bOrient) const
{
	return InBox(FBox(FVector(Min.X, Min.Y, -HalfHeight), FVector(Max.X, Max.Y, HalfHeight)), bOrient);
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::InBox(const FBox& Box, bool bOrient) const
{
	const FVector TMin = ToCacheSpace(Box.Min);
	const FVector TMax = ToCacheSpace(Box.Max);
	// A placement with a half turn exchanges the corners; GetAbs keeps the half-extents positive.
	// Corners at X 0 and 10 then land at 0 and -10, which gives the centre -5 and the half-extent
	// 5.
	const FBoxCenterAndExtent Query((TMin + TMax) * 0.5, (TMax - TMin).GetAbs() * 0.5);
	return FromElements(*this, CollectInBox(Query, bOrient));
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::InConvexVolume(const FConvexVolume& Volume, bool bKeepWhole) const
{
	std::vector<FBFSpatialCacheElement> Kept;
	ForEachInConvexVolume(Volume, bKeepWhole, [&Kept](const FBFSpatialCacheElement&, const FBFSpatialCacheElement& Element) {
		Kept.push_back(Element);
	});
	return FromElements(*this, Kept);
}

// For a segment that was cut, Kept refers to a temporary that ends with the call to Visit. A
// caller that needs it longer must copy it, as InConvexVolume does.
void FBFSpatialCacheQuery::ForEachInConvexVolume(const FConvexVolume& Volume, bool bKeepWhole,
	TFunctionRef<void(const FBFSpatialCacheElement& Stored, const FBFSpatialCacheElement& Kept)> Visit) const
{
	// Cells outside the volume are skipped as a whole. The elements of the others still need their
	// own test, because a cell that meets the volume can hold elements that do not.
	Elements->FindNodesWithPredicate([&Volume](const FBoxCenterAndExtent& Cell) { return Volume.IntersectBox(Cell.Center, Cell.Extent); },
		[&](const FBFSpatialCacheElementTree::FNode& Node) {
			for (const FBFSpatialCacheElement& Element : Node.Elements)
			{
				if (!Pending.Passes(Element))
				{
					continue;
				}
				switch (BFConvexVolumeCover::Classify(Volume, bKeepWhole, Element.Start, Element.End, Element.GetElevation()))
				{
				case EBFVolumeCover::Whole:
					Visit(Element, Element);
					break;
				case EBFVolumeCover::AtStart:
					Visit(Element, Element.PointAt(true));
					break;
				case EBFVolumeCover::AtEnd:
					Visit(Element, Element.PointAt(false));
					break;
				case EBFVolumeCover::None:
					break;
				}
			}
		});
}

void FBFSpatialCacheQuery::WalkCells(TFunctionRef<void(const FBoxCenterAndExtent& LooseBounds, int32 Depth)> EnterCell,
	TFunctionRef<void(const FBFSpatialCacheElement& Element)> Visit) const
{
	// The walk tests a cell's loose bounds just before it enters the cell; the root is entered untested.
	FBoxCenterAndExtent Tested = Elements->GetRootBounds();
	Elements->FindNodesWithPredicate(
		[&Tested](const FBoxCenterAndExtent& Cell) {
			Tested = Cell;
			// No cell is turned away; the predicate only serves to note the bounds for the
			// EnterCell call that follows. EnterCell therefore also runs for cells without a
			// passing element.
			return true;
		},
		[&](const FBFSpatialCacheElementTree::FNode& Node) {
			EnterCell(Tested, Node.Depth);
			for (const FBFSpatialCacheElement& Element : Node.Elements)
			{
				if (Pending.Passes(Element))
				{
					Visit(Element);
				}
			}
		});
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::NearestToPoint(const FVector2D& Point, int32 Limit, int32 InitialSize) const
{
	const FVector Center = ToCacheSpace(FVector(Point.X, Point.Y, 0.0));
	const FBox2D Bounds = GetBounds2D();
	const double Extent = std::max(Bounds.Max.X - Bounds.Min.X, Bounds.Max.Y - Bounds.Min.Y);
	// In 64 bits: the square of an extent above 46,340 does not fit 32.
	const double Squared = std::min(Extent * Extent, double(std::numeric_limits<int64>::max() / 4));
	int64 SizeLimit = static_cast<int64>(Squared);
	if (Limit > 0 && Limit < SizeLimit)
	{
		SizeLimit = Limit;
	}
	int64 HalfSize = std::max<int64>(1, InitialSize / 2);
	while (HalfSize < SizeLimit)
	{
		// Doubled before the first search, so an InitialSize of 100 starts with 50 and first
		// searches a cube of half-size 100. An InitialSize below 4 starts with a half-size of 2.
		HalfSize *= 2;
		const double R = static_cast<double>(HalfSize);
		std::vector<FBFSpatialCacheElement> Found = CollectInBox(FBoxCenterAndExtent(Center, FVector(R, R, R)), false);
		if (!Found.empty())
		{
			// Everything in the first cube with a hit is returned, not just the nearest element;
			// FindNearestToPoint picks among these by distance.
			return FromElements(*this, Found);
		}
	}
	return Empty();
}

FBFSpatialCacheQuery FBFSpatialCacheQuery::ExcludeKeysNearPoint(const FVector2D& Point, float Distance, bool bOrient) const
{
	TSet<FBFSpatialElementKey> Near;
	// The tree can be walked directly because NearPointWithin returns a query with a clear
	// Pending. That temporary query keeps its tree alive until the walk is done.
	NearPointWithin(Point, Distance, bOrient).Elements->FindAllElements([&Near](const FBFSpatialCacheElement& Element) {
		Near.Add(FBFSpatialElementKey::Of(Element));
	});
	std::vector<FBFSpatialCacheElement> Kept;
	ForEachElement([&](const FBFSpatialCacheElement& Element) {
		// Compared by key and not by element, so an element far from the point is dropped as well
		// if it shares its key with one that is near.
		if (!Near.Contains(FBFSpatialElementKey::Of(Element)))
		{
			Kept.push_back(Element);
		}
	});
	return FromElements(*this, Kept);
}

// --- Execution ---

FBFSpatialCacheResultSet FBFSpatialCacheQuery::Execute(const UObject* Context, int32 Limit) const
{
	const UBFProjectData* Project = ProjectOf(Context);
	FBFSpatialCacheResultSet Result;
	Result.Source = Source;
	const int32 Count = Elements->GetNumElements();
	Result.Records.reserve(Limit >= 1 ? std::min(Limit, Count) : Count);
	const FTransform Inverse = Placement.Inverse();
	FRecordLookups Lookups(Project);
	Elements->WalkNodesUntil([&](const FBFSpatialCacheElementTree::FNode& Node) {
		// The limit is tested between cells, never within one, so the result can hold more records
		// than asked for. With a limit of 10 and cells of 8 and 6 passing elements, it ends with
		// 14.
		if (Limit >= 1 && Result.Num() >= Limit)
		{
			return false;
		}
		for (const FBFSpatialCacheElement& Element : Node.Elements)
		{
			if (Pending.Passes(Element))
			{
				AppendRecord(Result, Lookups, Element, Inverse);
			}
		}
		return true;
	});
	return Result;
}

FBFSpatialCacheResultSet FBFSpatialCacheQuery::ExecuteElements(const UObject* Context, const std::vector<FBFSpatialCacheElement>& InElements) const
{
	const UBFProjectData* Project = ProjectOf(Context);
	FBFSpatialCacheResultSet Result;
	Result.Source = Source;
	Result.Records.reserve(InElements.size());
	const FTransform Inverse = Placement.Inverse();
	FRecordLookups Lookups(Project);
	// Nothing is skipped here, so record i belongs to element i. FindNearestToPoint relies on
	// this.
	for (const FBFSpatialCacheElement& Element : InElements)
	{
		AppendRecord(Result, Lookups, Element, Inverse);
	}
	return Result;
}

std::optional<FBFSpatialCacheResult> FBFSpatialCacheQuery::FindNearestToPoint(
	const UObject* Context, const FVector2D& Point, int32 Limit, int32 InitialSize) const
{
	const std::vector<FBFSpatialCacheElement> Nearest = NearestToPoint(Point, Limit, InitialSize).GetElements();
	// NearestToPoint carries the point into cache space itself and must get it untransformed. It
	// is carried over again here because the distances are measured against element ends, which
	// are in cache space.
	const FVector Center = ToCacheSpace(FVector(Point.X, Point.Y, 0.0));
	// One record per element, in the elements' order: each record is measured by its element's ends.
	const FBFSpatialCacheResultSet Records = ExecuteElements(Context, Nearest);
	const FBFSpatialCacheResult* FirstRecord = Records.Records.data();
	FBFSpatialCacheResult Closest;
	if (!Records.FindClosestRecord(FVector2D(Center.X, Center.Y), Closest,
			[&Nearest, FirstRecord](const FBFSpatialCacheResult& Record, FVector2D& OutStart, FVector2D& OutEnd) {
				// The record's position in the array gives the index of its element. This works
				// only for a reference into Records.Records itself, not for a copy of a record.
				const FBFSpatialCacheElement& Element = Nearest[static_cast<size_t>(&Record - FirstRecord)];
				OutStart = Element.GetStart2D();
				OutEnd = Element.GetEnd2D();
				return true;
			}))
	{
		return std::nullopt;
	}
	return Closest;
}
