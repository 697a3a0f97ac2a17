// The filters of the spatial query on synthetic element sets: one table of cases, each naming its
// elements, the query chain and the elements it must keep.
#include "SpatialTestObjects.h"

#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace
{
	// Element i of a case carries the object id (0, 0, 0, i + 1).
	FBFSpatialCacheElement Numbered(int32 Number, FVector2f Start, FVector2f End, double Elevation = 0.0, uint64 Attributes = 0)
	{
		FBFSpatialCacheElement Element = MakeTestElement(Start, End, Elevation, Attributes);
		// NumbersOf takes the added 1 off again. It keeps element 0 from getting an id of four
		// zeros.
		Element.ObjectId = FGuid(0, 0, 0, static_cast<uint32>(Number + 1));
		return Element;
	}

	// The set drops order and repetition, so a case checks which elements are kept, not their
	// sequence or how often one is returned.
	std::set<int32> NumbersOf(const FBFSpatialCacheQuery& Query)
	{
		std::set<int32> Numbers;
		for (const FBFSpatialCacheElement& Element : Query.GetElements())
		{
			Numbers.insert(static_cast<int32>(Element.ObjectId.D) - 1);
		}
		return Numbers;
	}

	// The placement is set by hand because these elements come from no graph. Filters such as
	// AtPlacementElevation and InBounds measure against it.
	FBFSpatialCacheQuery QueryOver(const std::vector<FBFSpatialCacheElement>& Elements, const FTransform& Placement = FTransform())
	{
		FBFSpatialCacheQuery Query = FBFSpatialCacheQuery::FromElements(FBFSpatialCacheQuery(), Elements);
		Query.SetPlacement(Placement);
		return Query;
	}

	// One row of the table: the elements and placement make the source query, Filter derives a
	// query from it, and Kept lists the numbers that must remain. An element's number is the one
	// passed to Numbered.
	struct FFilterCase
	{
		std::string Name;
		std::vector<FBFSpatialCacheElement> Elements;
		FTransform Placement;
		// The source is passed as const and the result returned by value, so a case can chain
		// several filters in one expression.
		std::function<FBFSpatialCacheQuery(const FBFSpatialCacheQuery&)> Filter;
		std::set<int32> Kept;
	};

	// The attribute filters compare bits of an element's 64-bit mask, so the enum values are cast
	// once here and can be combined with |.
	constexpr uint64 ReadOnly = static_cast<uint64>(EBFPolylineAttributes::IsReadOnly);
	constexpr uint64 Gravity = static_cast<uint64>(EBFPolylineAttributes::ContributesToGravityHash);

	// Rows mostly pair an element just inside a limit with one just outside. For InRect from (0,
	// 0) to (10, 10) with tolerance 1, element 1 begins at (6, 5.5), about 0.35 from the diagonal,
	// and is kept; element 2 lies inside the rectangle but about 4.2 from the diagonal, and is
	// dropped. CrossingSegment along the same diagonal with tolerance 0 loses element 1 too, since
	// it comes near without crossing.
	std::vector<FFilterCase> FilterCases()
	{
		const FVector2f O(0.0f, 0.0f);
		// In the InBounds row the placement at (100, 100) turns element 0 into (0, 0), inside -1
		// to 2, and element 1 into (-100, -100), far beyond the tolerance of 5. In the first
		// NearestToPoint row nothing lies within 10, so the search doubles to 20 and takes both 15
		// and 19; 25 is left because the search stops at the first size that finds something. With
		// a limit of 50, elements 90 and 100 away are not reached.
		return {
			{"AtPlacementElevation keeps 5 off, drops 5.01 off",
				{Numbered(0, O, {10, 0}, 105.0), Numbered(1, O, {10, 0}, 95.0), Numbered(2, O, {10, 0}, 105.01),
					Numbered(3, O, {10, 0}, 94.99)},
				FTransform(FVector(0, 0, 100)), [](const auto& Q) { return Q.AtPlacementElevation(); }, {0, 1}},
			{"InRect crossing and within the tolerance pass; inside without either does not",
				{Numbered(0, {2, 8}, {8, 2}), Numbered(1, {6, 5.5f}, {9, 5.5f}), Numbered(2, {8, 2}, {9, 2})}, FTransform(),
				[](const auto& Q) { return Q.InRect(FVector2D(0, 0), FVector2D(10, 10), 1.0f); }, {0, 1}},
			{"CrossingSegment with the tolerance 0 needs a true crossing", {Numbered(0, {2, 8}, {8, 2}), Numbered(1, {6, 5.5f}, {9, 5.5f})},
				FTransform(), [](const auto& Q) { return Q.CrossingSegment(FVector2D(0, 0), FVector2D(10, 10), 0.0f); }, {0}},
			{"CrossingSegment of a single point finds elements within the tolerance",
				{Numbered(0, {0, -5}, {0, 5}), Numbered(1, {3, -5}, {3, 5})}, FTransform(),
				[](const auto& Q) { return Q.CrossingSegment(FVector2D(0.5, 0), FVector2D(0.5, 0), 1.0f); }, {0}},
			{"WithinDistanceOfPoint 2 keeps sqrt 2 at height 1", {Numbered(0, {-5, 1}, {5, 1})}, FTransform(FVector(0, 0, 1)),
				[](const auto& Q) { return Q.WithinDistanceOfPoint(FVector(0, 0, 0), 2.0f); }, {0}},
			{"WithinDistanceOfPoint 2 drops sqrt 5 at height 2", {Numbered(0, {-5, 1}, {5, 1})}, FTransform(FVector(0, 0, 2)),
				[](const auto& Q) { return Q.WithinDistanceOfPoint(FVector(0, 0, 0), 2.0f); }, {}},
			{"NearPointWithin is strict", {Numbered(0, {-5, 2}, {5, 2}), Numbered(1, {-5, 1.9f}, {5, 1.9f})}, FTransform(),
				[](const auto& Q) { return Q.NearPointWithin(FVector2D(0, 0), 2.0f, false); }, {1}},
			{"AtAngleTo 90 keeps both directions, drops zero length",
				{Numbered(0, O, {0, 10}), Numbered(1, {0, 10}, O), Numbered(2, {5, 5}, {5, 5}), Numbered(3, O, {10, 0})}, FTransform(),
				[](const auto& Q) { return Q.AtAngleTo(FVector2D(0, 0), FVector2D(1, 0), 90.0f); }, {0, 1}},
			{"ParallelTo keeps opposite directions", {Numbered(0, O, {10, 0}), Numbered(1, {10, 3}, {0, 3}), Numbered(2, O, {10, 1})},
				FTransform(), [](const auto& Q) { return Q.ParallelTo(FVector2D(0, 0), FVector2D(1, 0)); }, {0, 1}},
			{"NotParallelTo drops both directions", {Numbered(0, O, {10, 0}), Numbered(1, {10, 3}, {0, 3}), Numbered(2, O, {0, 10})},
				FTransform(), [](const auto& Q) { return Q.NotParallelTo(FVector2D(-2, 0)); }, {2}},
			{"WithAttributes 0xFFFFFFFF keeps all, flagless too", {Numbered(0, O, {1, 0}, 0, 0), Numbered(1, O, {1, 0}, 0, Gravity)},
				FTransform(), [](const auto& Q) { return Q.WithAttributes(0xFFFFFFFFull); }, {0, 1}},
			{"WithoutAttributes 0xFFFFFFFF keeps none", {Numbered(0, O, {1, 0}, 0, 0), Numbered(1, O, {1, 0}, 0, Gravity)}, FTransform(),
				[](const auto& Q) { return Q.WithoutAttributes(0xFFFFFFFFull); }, {}},
			{"WithAttributes and ExcludeReadOnly",
				{Numbered(0, O, {1, 0}, 0, Gravity), Numbered(1, O, {1, 0}, 0, Gravity | ReadOnly), Numbered(2, O, {1, 0}, 0, 0)},
				FTransform(), [](const auto& Q) { return Q.WithAttributes(Gravity).ExcludeReadOnly(); }, {0}},
			{"VisibleIn needs a visible layer bit", {Numbered(0, O, {1, 0}, 0, 1u << 23), Numbered(1, O, {1, 0}, 0, 1u << 24)},
				FTransform(), [](const auto& Q) { return Q.VisibleIn(1u << 24); }, {1}},
			{"InBounds in the placement's space", {Numbered(0, {100, 100}, {101, 100}), Numbered(1, {0, 0}, {1, 0})},
				FTransform(FVector(100, 100, 0)), [](const auto& Q) { return Q.InBounds(FVector2D(-1, -1), FVector2D(2, 2), 5.0f, false); },
				{0}},
			{"NearestToPoint from 10 searches 10, 20, 40: the first cube with any",
				{Numbered(0, {15, 0}, {15, 1}), Numbered(1, {19, 0}, {19, 1}), Numbered(2, {25, 0}, {25, 1})}, FTransform(),
				[](const auto& Q) { return Q.NearestToPoint(FVector2D(0, 0), 0, 10); }, {0, 1}},
			{"NearestToPoint from 1 starts at 2",
				{Numbered(0, {1.5f, 0}, {1.5f, 1}), Numbered(1, {3, 0}, {3, 1}), Numbered(2, {100, 0}, {100, 1})}, FTransform(),
				[](const auto& Q) { return Q.NearestToPoint(FVector2D(0, 0), 0, 1); }, {0}},
			{"NearestToPoint gives up at the limit", {Numbered(0, {90, 0}, {90, 1}), Numbered(1, {-100, 0}, {-100, 1})}, FTransform(),
				[](const auto& Q) { return Q.NearestToPoint(FVector2D(0, 0), 50, 10); }, {}},
			{"NearestToPoint finds elements beyond 46,340 units (64-bit size cap)",
				{Numbered(0, {0, 0}, {1, 0}), Numbered(1, {100000, 0}, {100000, 1})}, FTransform(),
				[](const auto& Q) { return Q.NearestToPoint(FVector2D(99990, 0), 0, 10); }, {1}},
			{"ExcludingObject with a zero GUID keeps everything", {Numbered(0, O, {1, 0}), Numbered(1, O, {1, 0})}, FTransform(),
				[](const auto& Q) { return Q.ExcludingObject(FBFDataObjectKey()); }, {0, 1}},
			{"ExcludingObject drops the object by GUID", {Numbered(0, O, {1, 0}), Numbered(1, O, {1, 0})}, FTransform(),
				[](const auto& Q) { return Q.ExcludingObject(FBFDataObjectKey(FGuid(0, 0, 0, 2))); }, {0}},
			{"Empty queries stay empty", {}, FTransform(),
				[](const auto& Q) { return Q.AtPlacementElevation().NearPointWithin(FVector2D(0, 0), 10.0f, true); }, {}},
		};
	}

	TEST(SpatialCacheQuery, FiltersKeepTheExpectedElements)
	{
		for (const FFilterCase& Case : FilterCases())
		{
			// The source is held in its own variable so that its count can be checked after the
			// filter has run: a filter must return a new query and leave the one it was called on
			// unchanged.
			const FBFSpatialCacheQuery Source = QueryOver(Case.Elements, Case.Placement);
			const FBFSpatialCacheQuery Filtered = Case.Filter(Source);
			EXPECT_EQ(NumbersOf(Filtered), Case.Kept) << Case.Name;
			EXPECT_EQ(Source.Num(), static_cast<int32>(Case.Elements.size())) << Case.Name << ": the source query changed";
		}
	}

	TEST(SpatialCacheQuery, OrientationTurnsALeavingSegmentInsideEndLast)
	{
		// The segment starts at the query point and ends 50 away, outside the radius of 10, so its
		// start is the inside end.
		const FBFSpatialCacheElement Leaving = Numbered(0, {0, 0}, {50, 0});
		const FBFSpatialCacheQuery Query = QueryOver({Leaving});
		const auto Turned = Query.NearPointWithin(FVector2D(0, 0), 10.0f, true).GetElements();
		ASSERT_EQ(Turned.size(), 1u);
		EXPECT_EQ(Turned[0].End, FVector2f(0, 0)) << "the segment stays whole, its inside end last";
		EXPECT_EQ(Turned[0].Start, FVector2f(50, 0));
		// The node ids must turn together with the coordinates, or the end would name the node
		// that lies at the other end of the segment.
		EXPECT_EQ(Turned[0].EndNodeId, Leaving.StartNodeId);
		// With the last argument false the element keeps its stored direction.
		const auto Kept = Query.NearPointWithin(FVector2D(0, 0), 10.0f, false).GetElements();
		EXPECT_EQ(Kept[0].Start, FVector2f(0, 0));
	}

	TEST(SpatialCacheQuery, ExcludeKeysAtPointRemovesOneEdge)
	{
		const FGuid Polyline(9, 0, 0, 1);
		const FGuid A(9, 0, 0, 2), B(9, 0, 0, 3), C(9, 0, 0, 4);
		// Builds one edge of a single polyline. Nodes, coordinates and index are given separately
		// so that the same edge can be filed in both directions under one index.
		auto Edge = [&](const FGuid& Start, const FGuid& End, FVector2f S, FVector2f E, int32 Index) {
			FBFSpatialCacheElement Element = MakeTestElement(S, E);
			Element.ObjectId = Polyline;
			Element.StartNodeId = Start;
			Element.EndNodeId = End;
			Element.StartIndex = Index;
			Element.EndIndex = Index + 1;
			return Element;
		};
		// The first edge twice (as two placements would file it), then the second edge.
		const FBFSpatialCacheQuery Query =
			QueryOver({Edge(A, B, {0, 0}, {10, 0}, 0), Edge(B, A, {10, 0}, {0, 0}, 0), Edge(B, C, {10, 0}, {10, 10}, 1)});
		// The point (5, 0) lies on the first edge. Both of its copies go, although one runs A to B
		// and the other B to A, because they stand for the same edge of the same polyline. The
		// second edge shares node B but comes no nearer than (10, 0), and stays.
		const auto Kept = Query.ExcludeKeysAtPoint(FVector2D(5, 0)).GetElements();
		ASSERT_EQ(Kept.size(), 1u);
		EXPECT_EQ(Kept[0].EndNodeId, C);
	}

	TEST(SpatialCacheQuery, InConvexVolumeKeepsACutSegmentAsItsInsideEnd)
	{
		// The half-space x <= 5 (outward normal +X), bounded above and below.
		const FConvexVolume Volume({FPlane(1, 0, 0, 5), FPlane(0, 0, 1, 100), FPlane(0, 0, -1, 100)});
		// Element 0 has its start inside and element 1 its end, element 2 lies wholly beyond x =
		// 5, and element 3 wholly within.
		const FBFSpatialCacheQuery Query = QueryOver(
			{Numbered(0, {0, 0}, {10, 0}), Numbered(1, {10, 5}, {0, 5}), Numbered(2, {7, 0}, {9, 0}), Numbered(3, {1, 3}, {2, 3})});
		// Both modes keep the same elements here, because each segment that touches the volume has
		// at least one end in it. The modes differ in the shape of what they return.
		EXPECT_EQ(NumbersOf(Query.InConvexVolume(Volume, true)), (std::set<int32>{0, 1, 3}));
		const auto Clipped = Query.InConvexVolume(Volume, false).GetElements();
		EXPECT_EQ(NumbersOf(Query.InConvexVolume(Volume, false)), (std::set<int32>{0, 1, 3}));
		for (const FBFSpatialCacheElement& Element : Clipped)
		{
			// The id 4 belongs to element 3, the one segment that lies wholly inside and is
			// returned uncut.
			const bool bCut = Element.ObjectId.D != 4;
			EXPECT_EQ(Element.IsPoint(), bCut) << "a cut segment becomes a point";
			// Both cut segments have their inside end at x = 0, and the point lies there, not at x
			// = 5 where the plane cuts them. Element 3 keeps its own end at x = 2.
			EXPECT_EQ(Element.End.X, bCut ? 0.0f : 2.0f) << "at its own end inside";
		}

		// The slab 10 <= x <= 50: a segment crossing it with both ends outside is touched, not held.
		const FConvexVolume Slab({FPlane(1, 0, 0, 50), FPlane(-1, 0, 0, -10), FPlane(0, 0, 1, 100), FPlane(0, 0, -1, 100)});
		const FBFSpatialCacheQuery Across =
			QueryOver({Numbered(0, {0, 0}, {100, 0}), Numbered(1, {20, 0}, {30, 0}), Numbered(2, {0, 5}, {20, 5})});
		EXPECT_EQ(NumbersOf(Across.InConvexVolume(Slab, true)), (std::set<int32>{0, 1, 2}));
		// Element 0 runs from 0 to 100 and has no end in the slab, so there is no inside end to
		// keep and it drops out. Element 2 ends at x = 20 and is held by that end.
		EXPECT_EQ(NumbersOf(Across.InConvexVolume(Slab, false)), (std::set<int32>{1, 2}));
	}

	TEST(SpatialCacheQuery, ExecuteMakesOneRecordPerElementAndHonoursTheLimit)
	{
		std::vector<FBFSpatialCacheElement> Elements;
		for (int32 Index = 0; Index < 100; ++Index)
		{
			// Segments 5 long, one every 10 units, spread the elements over about 1000 units, so
			// that the tree has several cells to walk.
			Elements.push_back(Numbered(Index, {float(Index * 10), 0}, {float(Index * 10 + 5), 0}));
		}
		Elements.push_back(Numbered(100, {3, 3}, {3, 3}));
		const FBFSpatialCacheQuery Query = QueryOver(Elements);
		const FBFSpatialCacheResultSet All = Query.Execute(nullptr, 0);
		EXPECT_EQ(All.Num(), 101) << "a limit of 0 gives every element";
		// 100 segments with two entries each and one point with a single entry make 201.
		EXPECT_EQ(All.CountEntries(), 201) << "a point element has one entry";
		const FBFSpatialCacheResultSet Limited = Query.Execute(nullptr, 5);
		// The limit is tested between cells, so the result may go past 5 by what the last cell
		// holds. The test therefore gives bounds and not an exact count.
		EXPECT_GE(Limited.Num(), 5);
		EXPECT_LT(Limited.Num(), 101) << "cells are taken whole, then the walk stops";
	}

	TEST(SpatialCacheQuery, AlongRayCrossesTheWholeTree)
	{
		const FBFSpatialCacheQuery Query =
			QueryOver({Numbered(0, {500, -10}, {500, 10}), Numbered(1, {-500, -10}, {-500, 10}), Numbered(2, {900, 50}, {900, 60})});
		// The second point sets the direction and not the length: element 0 is crossed at x = 500,
		// far beyond 3. Element 1 lies behind the origin, and element 2 ahead of it but at y = 50
		// to 60, off the ray.
		EXPECT_EQ(NumbersOf(Query.AlongRay(FVector2D(0, 0), FVector2D(3, 0))), (std::set<int32>{0}));
	}

} // namespace
