// The support routines of the structural stages and the small queries over connection points,
// node ids and their positions.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFConnectionQueries.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFInstanceConnectionIndex.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFSupportRoutines.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFGuidPairKey.h"
#include "tests/Source/Brackenfold/Gravity/GravityTestSupport.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

using namespace GravityTest;
using namespace BF::BuildingAnalysis;
using enum EBFStructuralRole;

namespace
{
// Bounds handed to each connection index in these tests. The points used below all lie within 2000
// units of the origin on both axes.
const FBox2D LevelBounds(FVector2D(-2000, -2000), FVector2D(2000, 2000));

// A building for the pairing test. Levels, Indexes and Decks have one entry per level and are
// addressed by the same level number; Decks starts with an empty list for each level.
struct FPairingBuilding
{
	explicit FPairingBuilding(int32 NumLevels) : Levels(NumLevels), Indexes(NumLevels, FBFInstanceConnectionIndex(LevelBounds)), Decks(NumLevels) {}

	FBFProductInstance* Add(int32 Level, const FBFProductInstance& Instance)
	{
		FBFProductInstance* Stored = Levels[Level].Add(Instance);
		// The stored element is indexed, not the argument, which may be a temporary. Elements
		// found through the index are therefore the ones owned by Levels.
		Indexes[Level].AddInstance(*Stored);
		return Stored;
	}

	std::vector<FColumnPointPair> Pair(int32 Level)
	{
		std::vector<const FBFInstanceConnectionIndex*> IndexPointers;
		for (FBFInstanceConnectionIndex& Index : Indexes)
		{
			// This step runs here instead of in Add, so that it sees the level with all its
			// elements. It is repeated for all levels on each call of Pair.
			Index.CollectPassingInstances();
			IndexPointers.push_back(&Index);
		}
		std::vector<FColumnPointPair> Pairs;
		PairColumnPoints(Level, IndexPointers, Decks, Pairs);
		return Pairs;
	}

	std::vector<FTestLevel> Levels;
	std::vector<FBFInstanceConnectionIndex> Indexes;
	std::vector<std::vector<FBFPolygon2D>> Decks;
};

FGuid RandomGuid(std::mt19937& Random)
{
	return FGuid(Random(), Random(), Random(), Random());
}
}

TEST(SupportRoutinesTest, ColumnPointsPairWithTheColumnAboveThem)
{
	FPairingBuilding OneLevel(1);
	OneLevel.Add(0, MakeInstance(Column, {FVector2D(0, 0)}));
	EXPECT_TRUE(OneLevel.Pair(0).empty());

	FPairingBuilding Building(2);
	// Paired: a column on its foundation connector.
	Building.Add(0, MakeInstance(Column, {FVector2D(0, 0)}));
	Building.Add(0, MakeInstance(ColumnToFoundationConnector, {FVector2D(0, 0)}));
	// Half a unit off the lower column. The two still pair, and the expectations below show that
	// the upper point keeps its own 0.5 instead of being moved onto the lower one.
	Building.Add(1, MakeInstance(Column, {FVector2D(0.5, 0)}, 300));
	// Nothing at the same place above.
	Building.Add(0, MakeInstance(Column, {FVector2D(600, 0)}));
	// Something other than a column above.
	Building.Add(0, MakeInstance(Column, {FVector2D(1200, 0)}));
	Building.Add(1, MakeInstance(BeamToColumnConnector, {FVector2D(1200, 0)}, 300));
	// A beam-to-column connector at the lower point.
	Building.Add(0, MakeInstance(Column, {FVector2D(0, 600)}));
	Building.Add(0, MakeInstance(BeamToColumnConnector, {FVector2D(0, 600)}));
	Building.Add(1, MakeInstance(Column, {FVector2D(0, 600)}, 300));
	// A beam passing over the lower point.
	Building.Add(0, MakeInstance(Column, {FVector2D(600, 600)}));
	// The beam ends at X 300 and X 900, so the column at 600 is under its span and shares no end
	// point with it.
	Building.Add(0, MakeInstance(PrimaryBeam, {FVector2D(300, 600), FVector2D(900, 600)}));
	Building.Add(1, MakeInstance(Column, {FVector2D(600, 600)}, 300));
	// Under a deck with products.
	Building.Add(0, MakeInstance(Column, {FVector2D(1200, 1200)}));
	Building.Add(1, MakeInstance(Column, {FVector2D(1200, 1200)}, 300));
	// The deck belongs to the lower level and its outline runs from 1100 to 1300 on both axes,
	// with the column at (1200, 1200) in the middle.
	Building.Decks[0].emplace_back(
		std::vector<std::vector<FVector2D>>{{FVector2D(1100, 1100), FVector2D(1300, 1100), FVector2D(1300, 1300), FVector2D(1100, 1300)}});

	const std::vector<FColumnPointPair> Pairs = Building.Pair(0);
	// Six columns stand on level 0 and five of them each break a different condition, so a single
	// pair shows that each condition is enough to prevent pairing.
	ASSERT_EQ(Pairs.size(), 1u);
	EXPECT_EQ(Pairs[0].Lower->Point, FVector2D(0, 0));
	EXPECT_EQ(Pairs[0].Upper->Point, FVector2D(0.5, 0));
	EXPECT_TRUE(Building.Pair(1).empty());
}

TEST(SupportRoutinesTest, EdgeIdsMatchTheEndPairNotOnlyItsHash)
{
	// Two different pairs of ids whose order-free pair hashes are equal, found by a seeded search.
	std::mt19937 Random(20261219);
	std::unordered_map<uint32, FBFGuidPairKey> Seen;
	FBFGuidPairKey First;
	FBFGuidPairKey Second;
	while (true)
	{
		const FBFGuidPairKey Candidate(RandomGuid(Random), RandomGuid(Random));
		const auto [It, bAdded] = Seen.try_emplace(BFHash::GetUnorderedGuidPairHash(Candidate), Candidate);
		// Drawing an equal pair again would also find the hash taken, but that is no collision, so
		// the ids are compared as well. With an evenly spread 32-bit hash the search can be
		// expected to take some tens of thousands of draws.
		if (!bAdded && !It->second.Equals(Candidate))
		{
			First = It->second;
			Second = Candidate;
			break;
		}
	}
	ASSERT_EQ(BFHash::GetUnorderedGuidPairHash(First), BFHash::GetUnorderedGuidPairHash(Second));

	const FGuid OnFirst(1, 0, 0, 0);
	const FGuid OnFirstReversed(2, 0, 0, 0);
	const FGuid OnSecond(3, 0, 0, 0);
	// The second edge has other ends but the same pair hash, and the third joins the first pair's
	// ends in reverse. Matching by hash alone would let OnSecond in; matching in one direction
	// would lose OnFirstReversed.
	const std::vector<FEdgeElementRecord> Edges = {
		{First.First, First.Second, FGuid(), OnFirst},
		{Second.First, Second.Second, FGuid(), OnSecond},
		{First.Second, First.First, FGuid(9, 9, 9, 9), OnFirstReversed},
	};
	const TSet<FGuid> Ids = CollectEdgeIds(First.First, First.Second, Edges);
	// Two end ids plus the two matching edges' last ids. The exact count also rules out the third
	// field of the edges, such as (9, 9, 9, 9).
	EXPECT_EQ(Ids.Num(), 4);
	EXPECT_TRUE(Ids.Contains(First.First) && Ids.Contains(First.Second));
	EXPECT_TRUE(Ids.Contains(OnFirst));
	EXPECT_TRUE(Ids.Contains(OnFirstReversed));
	EXPECT_FALSE(Ids.Contains(OnSecond));
}

TEST(SupportRoutinesTest, SegmentInstancesCountOnFromTheirTemplate)
{
	FBFProductInstance Template = MakeInstance(PrimaryBeam, {FVector2D(0, 0), FVector2D(100, 0)});
	Template.PrecursorIndex = 4;
	// The template's 2D positions are read before any segment is made, so the later check on First
	// also shows that a copy returns its own ends and not those already read from the template.
	ASSERT_EQ(Template.Get2DLogicalPositions().size(), 2u);
	FBFProductInstancePool Pool;
	std::vector<FGuid> SeenIds;
	// Records the id an instance arrives with, then gives it a new one from its precursor index,
	// its level and the number of calls so far. The two segments get (5, 2, 1, 0) and (5, 2, 2,
	// 0), which differ by the call count alone.
	const FFinalizeProductInstance Finalize = [&SeenIds](FBFProductInstance& Instance, int32 LevelIndex) {
		SeenIds.push_back(Instance.InstanceId);
		Instance.InstanceId = FGuid(static_cast<uint32>(Instance.PrecursorIndex), static_cast<uint32>(LevelIndex), static_cast<uint32>(SeenIds.size()), 0);
	};

	FBFProductInstance* First = AddSegmentProductInstance(Template, FVector2D(0, 0), FVector2D(0, 300), Pool, 2, Finalize);
	FBFProductInstance* Second = AddSegmentProductInstance(Template, FVector2D(0, 300), FVector2D(0, 600), Pool, 2, Finalize);

	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	// Finding the segment under the id set by Finalize shows that the pool knows it by its final
	// id, not by the default id it had before.
	EXPECT_EQ(Pool.Get(First->InstanceId), First);
	// The template is taken by value: each call increments its own copy.
	EXPECT_EQ(Template.PrecursorIndex, 4);
	EXPECT_EQ(First->PrecursorIndex, 5);
	EXPECT_EQ(Second->PrecursorIndex, 5);
	EXPECT_EQ(SeenIds, (std::vector<FGuid>{FGuid(), FGuid()}));
	EXPECT_EQ(First->PhysicalPositions, (std::vector<FVector>{FVector(0, 0, 0), FVector(0, 300, 0)}));
	EXPECT_EQ(First->Get2DLogicalPositions(), (std::vector<FVector2D>{FVector2D(0, 0), FVector2D(0, 300)}));
	EXPECT_EQ(Template.Get2DLogicalPositions()[1], FVector2D(100, 0));
}

TEST(SupportRoutinesTest, PointsCoincideBelowOneUnitAndMissingIdsAreReported)
{
	FBFRecordedReports Reports;
	const FGuid A(1, 0, 0, 0);
	const FGuid B(2, 0, 0, 0);
	const FGuid C(3, 0, 0, 0);
	const FGuid Missing(4, 0, 0, 0);
	FNodePositions Points;
	Points.Add(A, FVector2D(0, 0));
	// Exactly one unit from A, which is already too far; C at 0.99 still coincides. The limit
	// itself is excluded.
	Points.Add(B, FVector2D(1, 0));
	Points.Add(C, FVector2D(0, 0.99));
	EXPECT_FALSE(ArePointsCoincident(A, B, Points));
	EXPECT_TRUE(ArePointsCoincident(A, C, Points));
	EXPECT_TRUE(Reports.Take().empty());

	EXPECT_FALSE(ArePointsCoincident(A, Missing, Points));
	EXPECT_FALSE(ArePointsCoincident(Missing, A, Points));
	// One report for each call, whether the missing id comes first or second. Take also empties
	// the record, since the next two lookups are counted from zero again.
	EXPECT_EQ(Reports.Take().size(), 2u);
	EXPECT_FALSE(PositionOfNode(Points, Missing).has_value());
	EXPECT_FALSE(EdgeFromNodeIds(A, Missing, Points).has_value());
	const std::vector<std::string> Texts = Reports.Take();
	ASSERT_EQ(Texts.size(), 2u);
	EXPECT_NE(Texts[0].find("No position for node"), std::string::npos) << Texts[0];

	const std::optional<FPlanEdgeItem> Edge = EdgeFromNodeIds(A, B, Points);
	ASSERT_TRUE(Edge.has_value());
	EXPECT_EQ(Edge->Ids, (std::vector<FGuid>{A, B}));
	EXPECT_EQ(Edge->Points, (std::vector<FVector2D>{FVector2D(0, 0), FVector2D(1, 0)}));
	EXPECT_FALSE(Edge->bReversed);
}

TEST(SupportRoutinesTest, QueriesAndOrderings)
{
	const FGuid Origin(1, 0, 0, 0);
	const FGuid Far(2, 0, 0, 0);
	const FGuid Near(3, 0, 0, 0);
	const FGuid Middle(4, 0, 0, 0);
	FNodePositions Positions;
	Positions.Add(Origin, FVector2D(0, 0));
	Positions.Add(Far, FVector2D(300, 0));
	Positions.Add(Near, FVector2D(0, 10));
	Positions.Add(Middle, FVector2D(-100, 0));
	std::vector<FGuid> Ids{Far, Near, Middle};
	// The distances from Origin are 10 for Near, 100 for Middle and 300 for Far. Middle has a
	// negative X, so sorting by coordinate instead of distance would put it first.
	SortNearerToOrigin(Ids, Positions, Origin);
	EXPECT_EQ(Ids, (std::vector<FGuid>{Near, Middle, Far}));

	FConnectionSets Connections;
	const TMap<FGuid, FGuid> Redirects = [&] {
		TMap<FGuid, FGuid> Map;
		Map.Add(Far, Middle);
		return Map;
	}();
	// Far is redirected to Middle, so this is recorded under the pair of Origin and Middle with
	// Near as member. In the next call Far is the member and becomes Middle. Both land in one set
	// of two, and the third call opens a second set with one member.
	RecordConnection(Origin, Far, Near, Redirects, Connections);
	RecordConnection(Origin, Middle, Far, Redirects, Connections);
	RecordConnection(Near, Origin, Middle, Redirects, Connections);
	ASSERT_EQ(Connections.Num(), 2);
	const TSet<FGuid>* Redirected = Connections.Find(FBFGuidPairKey(Origin, Middle));
	ASSERT_NE(Redirected, nullptr);
	EXPECT_EQ(Redirected->Num(), 2);
	EXPECT_TRUE(Redirected->Contains(Near) && Redirected->Contains(Middle));
	EXPECT_EQ(KeysWithFewerMembersFirst(Connections), (std::vector<FBFGuidPairKey>{FBFGuidPairKey(Near, Origin), FBFGuidPairKey(Origin, Middle)}));

	const FVector2D Reference(0, 0);
	const std::pair<FVector2D, FVector2D> Away{FVector2D(50, 0), FVector2D(10, 0)};
	const std::pair<FVector2D, FVector2D> Close{FVector2D(5, 100), FVector2D(5, 0)};
	EXPECT_EQ(StartNearerTo(Away, Reference), (std::pair<FVector2D, FVector2D>{FVector2D(10, 0), FVector2D(50, 0)}));
	// The nearer end of each segment counts, whichever way it is given: 5 for Close against 10 for
	// Away. By their first points Away would win, with 50 against about 100.
	EXPECT_TRUE(IsNearerSegment(Close, Away, Reference));
	EXPECT_FALSE(IsNearerSegment(Away, Close, Reference));

	FTestLevel Level;
	FBFInstanceConnectionIndex Index(LevelBounds);
	FBFProductInstance* Beam = Level.Add(MakeInstance(PrimaryBeam, {FVector2D(0, 0), FVector2D(300, 0)}));
	FBFProductInstance* ColumnInstance = Level.Add(MakeInstance(Column, {FVector2D(0, 0)}));
	Index.AddInstance(*Beam);
	Index.AddInstance(*ColumnInstance);
	// The beam was indexed first and also ends at this point, so the query has to pass over it to
	// reach the column. At (300, 0) there is just the beam's other end, hence the null result.
	EXPECT_EQ(FirstColumnOfPointNode(*Index.FindPointNode(FVector2D(0, 0))), ColumnInstance);
	EXPECT_EQ(FirstColumnOfPointNode(*Index.FindPointNode(FVector2D(300, 0))), nullptr);
	// The point is beside the middle of the beam, away from both ends. A distance of 1 still
	// touches and 1.5 does not, so here the limit is included, unlike in ArePointsCoincident.
	EXPECT_TRUE(PointTouchesInstance(FVector2D(150, 1), *Beam));
	EXPECT_FALSE(PointTouchesInstance(FVector2D(150, 1.5), *Beam));
}
