// Every region filter of the spatial query and the quadtree's QueryBox against a brute-force scan
// of 10^4 random items: the tree may only prune what the scan would drop.
#include "SpatialTestObjects.h"

#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Spatial/BFQuadtreeNode.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <string>

namespace
{
	constexpr int32 ItemCount = 10000;

	// Makes segments that reach at most 200 along each axis in a plan 10000 wide, at the
	// elevations 0, 300, 600 and 900. The generator is passed in by reference, so the caller's
	// later draws continue the same sequence.
	std::vector<FBFSpatialCacheElement> RandomElements(std::mt19937& Random)
	{
		std::uniform_real_distribution<float> Position(-5000.0f, 5000.0f);
		std::uniform_real_distribution<float> Offset(-200.0f, 200.0f);
		std::uniform_int_distribution<int32> Level(0, 3);
		std::vector<FBFSpatialCacheElement> Elements;
		for (int32 Index = 0; Index < ItemCount; ++Index)
		{
			const FVector2f Start(Position(Random), Position(Random));
			// Every tenth item is a point.
			const FVector2f End = Index % 10 == 0 ? Start : Start + FVector2f(Offset(Random), Offset(Random));
			FBFSpatialCacheElement Element = MakeTestElement(Start, End, 300.0 * Level(Random), static_cast<uint64>(Index % 4));
			// The index replaces the random id, so that a result can be compared by number.
			Element.ObjectId = FGuid(0, 0, 0, static_cast<uint32>(Index));
			Elements.push_back(Element);
		}
		return Elements;
	}

	// Reduces elements to their numbers in a set, because a query may return them in another order
	// than the scan does.
	std::set<uint32> IdsOf(const std::vector<FBFSpatialCacheElement>& Elements)
	{
		std::set<uint32> Ids;
		for (const FBFSpatialCacheElement& Element : Elements)
		{
			Ids.insert(Element.ObjectId.D);
		}
		return Ids;
	}

	bool BoxesMeet(const FBoxCenterAndExtent& Box, const FBFSpatialCacheElement& Element) { return Intersect(Box, Element.GetBox()); }

	// Distance in plan from a point to a segment: P is projected onto the line and T is clamped to
	// the segment. For (0, 0) to (10, 0) and P = (13, 4), T is 130 / 100, clamped to 1, and the
	// distance is 5. An element of zero length would divide by zero, so T stays 0 and the distance
	// is the one to its start.
	double PlanDistance(const FVector2D& P, const FBFSpatialCacheElement& Element)
	{
		const FVector2D A = Element.GetStart2D();
		const FVector2D AB = Element.GetEnd2D() - A;
		const double Length = AB | AB;
		const double T = Length > 0.0 ? std::clamp(((P - A) | AB) / Length, 0.0, 1.0) : 0.0;
		return FVector2D::Distance(P, A + AB * T);
	}

	// One filter stated twice: Query narrows the full query, and Scan decides for a single element
	// whether it belongs to the result.
	struct FOracleCase
	{
		std::string Name;
		std::function<FBFSpatialCacheQuery(const FBFSpatialCacheQuery&)> Query;
		std::function<bool(const FBFSpatialCacheElement&)> Scan;
	};

	TEST(SpatialQueryOracle, RegionFiltersEqualABruteForceScan)
	{
		std::mt19937 Random(20261219);
		const std::vector<FBFSpatialCacheElement> Elements = RandomElements(Random);
		FBFSpatialCacheQuery Query = FBFSpatialCacheQuery::FromElements(FBFSpatialCacheQuery(), Elements);
		// The placement lies at the elevation of level 1. The filters take their height from it,
		// while the scans below spell it out as 300.0.
		Query.SetPlacement(FTransform(FVector(0, 0, 300)));
		std::uniform_real_distribution<double> Position(-5000.0, 5000.0);
		for (int32 Round = 0; Round < 8; ++Round)
		{
			const FVector2D P(Position(Random), Position(Random));
			const FVector2D Q = P + FVector2D(Position(Random), Position(Random)) * 0.1;
			const FVector Center(P.X, P.Y, 300.0);
			// The lambdas capture P, Q and Center by reference, so the cases are built again in
			// each round. In the first one the height difference counts towards the distance: an
			// element at 0 or 600 is 300 away in height and belongs only within about 264.6 in
			// plan, while one at 900 is already 600 away and never does.
			const std::vector<FOracleCase> Cases = {
				{"NearPointWithin", [&](const auto& S) { return S.NearPointWithin(P, 400.0f, false); },
					[&](const auto& E) { return std::hypot(PlanDistance(P, E), 300.0 - E.GetElevation()) < 400.0f; }},
				{"CrossingSegment", [&](const auto& S) { return S.CrossingSegment(P, Q, 1.0f); },
					[&](const auto& E) {
						// The levels are 300 apart, so this condition lets through just the
						// elements at elevation 300.
						return std::fabs(E.GetElevation() - 300.0) <= 5.0002
							&& BFUtils2D::SegmentTouchesSegment(P, Q, E.GetStart2D(), E.GetEnd2D(), 1.0f);
					}},
				{"InBounds", [&](const auto& S) { return S.InBounds(P - FVector2D(300, 300), P + FVector2D(300, 300), 5.0f, false); },
					[&](const auto& E) { return BoxesMeet(FBoxCenterAndExtent(Center, FVector(300, 300, 5)), E); }},
				{"WithinDistanceOfSegment", [&](const auto& S) { return S.WithinDistanceOfSegment(P, Q, 50.0f); },
					[&](const auto& E) {
						// What is expected is a box test and not a true distance: the segment's
						// bounding box, grown by 50 on all sides and in height, has to meet the
						// element's box.
						const FBox Box = FBox(
							FVector(std::min(P.X, Q.X), std::min(P.Y, Q.Y), 300.0), FVector(std::max(P.X, Q.X), std::max(P.Y, Q.Y), 300.0))
											 .ExpandBy(50.0);
						return BoxesMeet(FBoxCenterAndExtent(Box), E);
					}},
				{"AtPlacementElevation", [&](const auto& S) { return S.AtPlacementElevation(); },
					[&](const auto& E) { return std::fabs(E.GetElevation() - 300.0) <= 5.0 + 1e-4; }},
				{"InConvexVolume keeping whole",
					[&](const auto& S) {
						// A point is inside a plane when its product with the normal is at most
						// the last number, so the second plane, -X <= -P.X + 800, means X >= P.X -
						// 800. No plane limits Z, which is why the scan ignores elevation.
						return S.InConvexVolume(FConvexVolume({FPlane(1, 0, 0, P.X), FPlane(-1, 0, 0, -P.X + 800), FPlane(0, 1, 0, P.Y),
													FPlane(0, -1, 0, -P.Y + 800)}),
							true);
					},
					[&](const auto& E) {
						const FVector2D A = E.GetStart2D();
						const FVector2D B = E.GetEnd2D();
						// The segment meets the square [P.X - 800, P.X] x [P.Y - 800, P.Y]: clip it.
						double T0 = 0.0, T1 = 1.0;
						const double Delta[2] = {B.X - A.X, B.Y - A.Y};
						const double Low[2] = {P.X - 800 - A.X, P.Y - 800 - A.Y};
						const double High[2] = {P.X - A.X, P.Y - A.Y};
						for (int32 Axis = 0; Axis < 2; ++Axis)
						{
							// A segment that doesn't move along this axis can't be divided by its
							// delta: it is outside the strip for its whole length or not limited
							// by it. A point takes this branch on both axes.
							if (Delta[Axis] == 0.0)
							{
								if (Low[Axis] > 0.0 || High[Axis] < 0.0)
								{
									return false;
								}
								continue;
							}
							// The parameters at which the segment crosses the two sides of the
							// strip, swapped when it runs towards lower coordinates. With A.X = 0,
							// B.X = 10 and the strip from 5 to 805 they are 0.5 and 80.5, so T0
							// becomes 0.5 and T1 stays 1.
							double TA = Low[Axis] / Delta[Axis], TB = High[Axis] / Delta[Axis];
							if (TA > TB)
							{
								std::swap(TA, TB);
							}
							T0 = std::max(T0, TA);
							T1 = std::min(T1, TB);
						}
						// Equality counts as meeting: the segment then touches the square in a
						// single point.
						return T0 <= T1;
					}},
			};
			for (const FOracleCase& Case : Cases)
			{
				std::vector<FBFSpatialCacheElement> Expected;
				for (const FBFSpatialCacheElement& Element : Elements)
				{
					if (Case.Scan(Element))
					{
						Expected.push_back(Element);
					}
				}
				EXPECT_EQ(IdsOf(Case.Query(Query).GetElements()), IdsOf(Expected)) << Case.Name << " round " << Round;
			}
		}
	}

	TEST(SpatialQueryOracle, QuadtreeQueryBoxEqualsABruteForceScan)
	{
		std::mt19937 Random(7);
		std::uniform_real_distribution<double> Position(0.0, 10000.0);
		std::uniform_real_distribution<double> Size(0.0, 150.0);
		FBFQuadtreeNode<int32, 8> Tree(FBox2D(FVector2D(0, 0), FVector2D(10000, 10000)), 100.0f);
		std::vector<FBox2D> Boxes;
		for (int32 Index = 0; Index < ItemCount; ++Index)
		{
			const FVector2D Min(Position(Random), Position(Random));
			// A minimum near 10000 plus a size of up to 150 can reach beyond the tree's bounds,
			// and such boxes have to be found as well.
			Boxes.emplace_back(Min, Min + FVector2D(Size(Random), Size(Random)));
			Tree.Insert(Index, Boxes.back());
		}
		for (int32 Round = 0; Round < 16; ++Round)
		{
			const FVector2D Min(Position(Random), Position(Random));
			const FBox2D Query(Min, Min + FVector2D(Size(Random) * 4, Size(Random) * 4));
			std::vector<int32> Expected;
			for (int32 Index = 0; Index < ItemCount; ++Index)
			{
				const FBox2D& Box = Boxes[Index];
				// The comparisons include equality, so boxes that share just an edge or a corner
				// with the query are expected too.
				if (Box.Max.X >= Query.Min.X && Query.Max.X >= Box.Min.X && Box.Max.Y >= Query.Min.Y && Query.Max.Y >= Box.Min.Y)
				{
					Expected.push_back(Index);
				}
			}
			std::vector<int32> Found = Tree.QueryBox(Query);
			// The expected indices are in ascending order by construction, the tree's are not.
			// Comparing vectors instead of sets also makes the test fail if an index is returned
			// twice.
			std::sort(Found.begin(), Found.end());
			EXPECT_EQ(Found, Expected) << "round " << Round;
		}
	}

} // namespace
