/*
 * Checks on random floors that two ways of gathering a deck region's sites agree: a walk over a
 * flat list of nodes, and an index built once per floor and asked for each region. One seeded
 * generator feeds the members, then the node flags, then the regions, so an extra draw anywhere
 * shifts everything after it. The walk gets a list already filtered by those flags, while the
 * index gets the level's whole node map.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFDeckRegionSites.h"
#include "tests/Source/Brackenfold/Gravity/GravityTestSupport.h"
#include "tests/Source/Brackenfold/Gravity/TakedownStagesFixture.h"
#include "tests/Source/Brackenfold/Gravity/TributaryTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace GravityTest;
using namespace BF::BuildingAnalysis;
using enum EBFStructuralRole;

namespace
{
const FVector2D FloorMax(6000, 4000);

// A floor of a few hundred members: columns, beams and walls along both axes and a few slanted,
// some beams doubled as mated pairs, some members reaching past the floor's edge.
std::vector<FBFProductInstance> RandomMembers(std::mt19937& Random)
{
	std::uniform_real_distribution<double> X(-500.0, FloorMax.X + 500.0);
	std::uniform_real_distribution<double> Y(-500.0, FloorMax.Y + 500.0);
	std::uniform_real_distribution<double> Length(100.0, 2500.0);
	std::vector<FBFProductInstance> Members;
	for (int32 Index = 0; Index < 150; ++Index)
	{
		Members.push_back(MakeInstance(Column, {FVector2D(std::round(X(Random)), std::round(Y(Random)))}));
	}
	for (int32 Index = 0; Index < 300; ++Index)
	{
		const FVector2D Start(std::round(X(Random)), std::round(Y(Random)));
		const double Run = std::round(Length(Random));
		// The direction cycles with the index: along X, along Y, then slanted. A Run of 1000 in
		// the slanted case ends at Start + (1000, 500).
		const FVector2D End = Start + (Index % 3 == 0 ? FVector2D(Run, 0.0) : Index % 3 == 1 ? FVector2D(0.0, Run) : FVector2D(Run, Run / 2.0));
		// Five and three share no factor, so the walls take all three directions too.
		if (Index % 5 == 0)
		{
			Members.push_back(MakeStructuralWall(Start, End));
		}
		else
		{
			Members.push_back(MakeInstance(Index % 2 == 0 ? PrimaryBeam : SecondaryBeam, {Start, End}, 300));
		}
		if (Index % 7 == 0)
		{
			FBFProductInstance Mate = MakeInstance(PrimaryBeam, {Start, End}, 300);
			// Both links are set before the push, because afterwards back() would be the mate
			// itself. At multiples of 35 the first of the pair is a wall.
			Members.back().Mates = {Mate.InstanceId};
			Mate.Mates = {Members.back().InstanceId};
			Members.push_back(Mate);
		}
	}
	return Members;
}

// Rectangles, L-shapes and rectangles with an opening, small and large, some overlapping the
// floor's edge, and one over the whole floor.
std::vector<FBFDeckRegionSnapshot> RandomRegions(std::mt19937& Random)
{
	std::uniform_real_distribution<double> X(-200.0, FloorMax.X);
	std::uniform_real_distribution<double> Y(-200.0, FloorMax.Y);
	std::uniform_real_distribution<double> Size(300.0, 3000.0);
	std::vector<FBFDeckRegionSnapshot> Regions(40);
	for (size_t Index = 0; Index < Regions.size(); ++Index)
	{
		const FVector2D Min(std::round(X(Random)), std::round(Y(Random)));
		const FVector2D Max = Index == 0 ? FloorMax : Min + FVector2D(std::round(Size(Random)), std::round(Size(Random)));
		FBFDeckRegionSnapshot& Region = Regions[Index];
		Region.DeckRegionId = FGuid::NewGuid();
		const FVector2D Middle = (Min + Max) / 2.0;
		if (Index % 3 == 1)
		{
			// Six corners trace the rectangle without the quarter between Middle and Max, which
			// leaves an inner corner at Middle.
			Region.EdgeLoops = {{Min, FVector2D(Max.X, Min.Y), FVector2D(Max.X, Middle.Y), Middle, FVector2D(Middle.X, Max.Y), FVector2D(Min.X, Max.Y)}};
		}
		else
		{
			Region.EdgeLoops = {Rectangle(Index == 0 ? FVector2D(0, 0) : Min, Max)};
		}
		if (Index % 3 == 2 || Index == 0)
		{
			// The opening is half as wide and half as high as Min to Max. From (0, 0) to (400,
			// 800), Middle is (200, 400) and Quarter (100, 200), so it spans (100, 200) to (300,
			// 600).
			const FVector2D Quarter = (Max - Min) / 4.0;
			Region.EdgeLoops.push_back(Rectangle(Middle - Quarter, Middle + Quarter));
		}
	}
	return Regions;
}

void ExpectSameSites(const FDeckRegionSiteItems& Walked, const FDeckRegionSiteItems& Indexed)
{
	// A failed size check leaves only this helper, so the caller goes on to the next region. It
	// also keeps the loop below from indexing past the shorter list.
	ASSERT_EQ(Walked.Points.size(), Indexed.Points.size());
	for (size_t Index = 0; Index < Walked.Points.size(); ++Index)
	{
		EXPECT_EQ(Walked.Points[Index].ItemId, Indexed.Points[Index].ItemId) << "point " << Index;
		EXPECT_EQ(Walked.Points[Index].Position, Indexed.Points[Index].Position) << "point " << Index;
	}
	ASSERT_EQ(Walked.Segments.size(), Indexed.Segments.size());
	for (size_t Index = 0; Index < Walked.Segments.size(); ++Index)
	{
		EXPECT_EQ(Walked.Segments[Index].ItemId, Indexed.Segments[Index].ItemId) << "segment " << Index;
		EXPECT_EQ(Walked.Segments[Index].Start, Indexed.Segments[Index].Start) << "segment " << Index;
		EXPECT_EQ(Walked.Segments[Index].End, Indexed.Segments[Index].End) << "segment " << Index;
	}
}
}

// Each region's sites found through the grid of node boxes are those of trying every node of the
// level in turn: the same items, positions and order, mated pairs included.
TEST(DeckRegionSites, TheIndexedGatherGivesEveryRegionTheSitesOfTheWalkOverEveryNode)
{
	for (const uint32 Seed : {1u, 7u, 19u, 42u, 99u, 2024u})
	{
		SCOPED_TRACE(Seed);
		std::mt19937 Random(Seed);
		const std::vector<FBFProductInstance> Members = RandomMembers(Random);
		FTakedownStages Stages({Members});
		Stages.Data.Nexus.AddLevel(0, Stages.Data.LevelIds[0], Stages.Data.LevelInstances[0]);
		std::bernoulli_distribution CollectsLoad(0.85);
		std::vector<FConnectedInstanceNode*> EveryNode;
		for (const auto& [InstanceId, Node] : Stages.Data.Nexus.NodesByInstanceId[0])
		{
			// Drawn for each node before the instance check. About 15 percent of the nodes end up
			// unflagged, which gives both gathers something to leave out.
			Node->bIsTopOfNexus = CollectsLoad(Random);
			if (Node->bIsTopOfNexus && Node->Instance != nullptr)
			{
				EveryNode.push_back(Node.get());
			}
		}
		// Built after the flags are set, so that both sides work from the same ones. The map still
		// holds the nodes that EveryNode skipped, and a match needs the index to leave them out
		// itself.
		const FDeckRegionSiteNodes SiteNodes(Stages.Data.Nexus.NodesByInstanceId[0]);
		size_t NumSites = 0;
		size_t NumRegionsWithoutSites = 0;
		for (const FBFDeckRegionSnapshot& Region : RandomRegions(Random))
		{
			const FDeckRegionSiteItems Walked = GatherDeckRegionSites(Region, EveryNode);
			ExpectSameSites(Walked, SiteNodes.Gather(Region));
			NumSites += Walked.Points.size() + Walked.Segments.size();
			NumRegionsWithoutSites += Walked.Points.empty() && Walked.Segments.empty();
		}
		// Two empty results would compare equal, so these bounds make each seed prove something:
		// over 40 regions, more than 25 sites on average and at most four regions with none.
		EXPECT_GT(NumSites, 1000u);
		EXPECT_LT(NumRegionsWithoutSites, 5u);
	}
}
