// Swap groups: chains of continuous or double beams that end in notched column connectors share
// one id, on every level of their key-plan level group; which beams join a chain, and an id that
// does not depend on the order of collection.
#include "ConnectorFigures.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBeamEndCellIndex.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFSwapGroupCollection.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFSwapGroupsStage.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace StructureTest;

namespace
{
	// Owner numbers of the three assemblies. The enum is unscoped so that they can be passed as
	// the plain numbers the figure's helpers take.
	enum : uint32
	{
		Continuous = 300,
		Double = 400,
		Single = 500,
	};

	// A plan whose levels form a single key-plan level group, with one assembly for each kind of
	// beam. Tests place beams first and then call RunStage, which works on whatever the plan holds
	// at that moment; the group ids are then read from the placed instances.
	struct FSwapFigure
	{
		explicit FSwapFigure(int32 NumLevels = 1)
			: Plan(NumLevels)
		{
			for (int32 Level = 0; Level < NumLevels; ++Level)
			{
				Group.push_back(Level);
			}
			const FBFStructuralProductPrecursor Beam = Precursor(PrimaryBeam, 2);
			// The three assemblies hold the same beam and differ in its flag alone, so a
			// difference in grouping can come from nothing else.
			Plan.Assembly(Continuous, {WithFlag(Beam, EBFStructuralPropertyKey::IsContinuous)});
			Plan.Assembly(Double, {WithFlag(Beam, EBFStructuralPropertyKey::IsDouble)});
			Plan.Assembly(Single, {Beam});
		}

		// A beam whose end is recorded as notched on every level.
		FBFProductInstance* Beam(uint32 Owner, FVector2D From, FVector2D To)
		{
			// The precursor given here carries no flag. Whether the beam is continuous or double
			// follows from the assembly of its owner.
			FBFProductInstance* Made = Plan.Place(Group, Owned(Precursor(PrimaryBeam, 2), Owner), {From, To});
			for (const int32 Level : Group)
			{
				// Each level has its own instance with its own id, so the notch is recorded for
				// the counterpart on that level and not for the id of the returned beam.
				Plan.Block(Level).NotchedEndBeamIds.Add(Plan.Counterpart(*Made, Level)->InstanceId);
			}
			return Made;
		}

		void RunStage()
		{
			FBFSwapGroupsStage Stage(Plan.Data.get());
			Stage.Execute(nullptr);
		}

		FConnectorPlan Plan;
		std::vector<int32> Group;
	};

	// Inherits the figure, so a test's own plan has one level; tests that try several cases make a
	// fresh figure for each.
	class SwapGroups : public ::testing::Test, public FSwapFigure
	{
	};

	class SwapGroupsOnTwoLevels : public ::testing::Test, public FSwapFigure
	{
	protected:
		SwapGroupsOnTwoLevels()
			: FSwapFigure(2)
		{
		}
	};
}

TEST_F(SwapGroups, ALoneNotchedBeamGetsNoGroup)
{
	FBFProductInstance* Lone = Beam(Continuous, FVector2D(0, 0), FVector2D(100, 0));
	RunStage();
	EXPECT_FALSE(Lone->SwapGroupId.IsValid());
}

TEST_F(SwapGroupsOnTwoLevels, ThreeContinuousBeamsInLineShareTheIdOfTheirSortedIds)
{
	std::vector<FBFProductInstance*> Chain;
	for (int32 Span = 0; Span < 3; ++Span)
	{
		Chain.push_back(Beam(Continuous, FVector2D(100.0 * Span, 0), FVector2D(100.0 * (Span + 1), 0)));
	}
	// Touches the chain at (100, 0), where the first two spans meet, so its direction is what
	// keeps it out.
	FBFProductInstance* Across = Beam(Continuous, FVector2D(100, 0), FVector2D(100, 100));
	RunStage();
	std::vector<FGuid> Ids;
	for (const FBFProductInstance* Member : Chain)
	{
		Ids.push_back(Member->InstanceId);
	}
	// Sorting makes the expected id independent of the chain's order: the smallest id is hashed
	// with the text, then the other two are combined into it in ascending order.
	std::sort(Ids.begin(), Ids.end());
	FGuid Expected = FBFGuidUtils::HashString(Ids[0], std::string_view("SwapGroupId"));
	Expected = FBFGuidUtils::Combine(FBFGuidUtils::Combine(Expected, Ids[1]), Ids[2]);
	for (const FBFProductInstance* Member : Chain)
	{
		EXPECT_EQ(Member->SwapGroupId, Expected);
		EXPECT_EQ(Plan.Counterpart(*Member, 1)->SwapGroupId, Expected) << "the same id on the group's other levels";
	}
	EXPECT_FALSE(Across->SwapGroupId.IsValid()) << "a perpendicular beam does not join";

	// Recorded the other way round, the chain is collected from its other end: the id stays.
	FSwapFigure Reversed(2);
	// Places spans 2, 1, 0. Comparing with the id from the first figure relies on the instances
	// getting the same ids whatever order they are placed in. The crossing beam is left out, so
	// each instance on level 0 is a member.
	for (int32 Span = 2; Span >= 0; --Span)
	{
		Reversed.Beam(Continuous, FVector2D(100.0 * Span, 0), FVector2D(100.0 * (Span + 1), 0));
	}
	Reversed.RunStage();
	for (FBFProductInstance* Member : Reversed.Plan.Instances(0))
	{
		EXPECT_EQ(Member->SwapGroupId, Expected);
	}
}

TEST_F(SwapGroups, DoubleBeamsJoinWhereTheirFacingEndsLieCloserThanOneUnitInOneCell)
{
	// The facing end of the first beam is (100, 0.1). In the first case the gap is 0.5 and the
	// beams join. In the second the offsets are 0.9 and 0.8, a distance of about 1.2, so they stay
	// apart although they share a cell.
	struct FCase
	{
		const char* Name;
		FVector2D SecondStart;
		bool bJoined;
	};
	// The first beam runs from (0, 0.1) to (100, 0.1); the second on from SecondStart, parallel.
	const std::vector<FCase> Cases{
		{"half a unit apart in one cell", FVector2D(100.5, 0.1), true},
		{"more than a unit apart in one cell", FVector2D(100.9, 0.9), false},
		{"close but in the next cell", FVector2D(101.05, 0.1), false},
	};
	for (const FCase& Case : Cases)
	{
		FSwapFigure Fresh;
		FBFProductInstance* First = Fresh.Beam(Double, FVector2D(0, 0.1), FVector2D(100, 0.1));
		FBFProductInstance* Second = Fresh.Beam(Double, Case.SecondStart, Case.SecondStart + FVector2D(100, 0));
		Fresh.RunStage();
		EXPECT_EQ(First->SwapGroupId.IsValid(), Case.bJoined) << Case.Name;
		// Holds for unjoined beams as well, since both then keep the same invalid id.
		EXPECT_EQ(First->SwapGroupId, Second->SwapGroupId) << Case.Name;
	}
}

TEST_F(SwapGroups, TheFirstBeamDecidesWhetherDoubleOrContinuousBeamsJoin)
{
	// Tries both orders, because a chain takes its kind from the beam it starts with. Neither kind
	// accepts the other, and the single beam at the far end joins neither, so each is left alone
	// and gets no id.
	for (const bool bContinuousFirst : {true, false})
	{
		FSwapFigure Fresh;
		const uint32 FirstOwner = bContinuousFirst ? Continuous : Double;
		const uint32 SecondOwner = bContinuousFirst ? Double : Continuous;
		FBFProductInstance* First = Fresh.Beam(FirstOwner, FVector2D(0, 0), FVector2D(100, 0));
		FBFProductInstance* Second = Fresh.Beam(SecondOwner, FVector2D(100, 0), FVector2D(200, 0));
		FBFProductInstance* Third = Fresh.Beam(Single, FVector2D(200, 0), FVector2D(300, 0));
		Fresh.RunStage();
		EXPECT_FALSE(First->SwapGroupId.IsValid()) << bContinuousFirst;
		EXPECT_FALSE(Second->SwapGroupId.IsValid()) << bContinuousFirst;
		EXPECT_FALSE(Third->SwapGroupId.IsValid());
	}
}

TEST(SwapGroupCollection, AChainOfAHundredThousandBeamsIsCollectedWithoutDeepRecursion)
{
	FConnectorPlan Plan(1);
	Plan.Assembly(Continuous, {WithFlag(Precursor(PrimaryBeam, 2), EBFStructuralPropertyKey::IsContinuous)});
	constexpr int32 NumBeams = 100000;
	// Given its full size at once and not grown later: the index and the sets keep pointers to the
	// elements, which a reallocation would leave dangling.
	std::vector<FBFProductInstance> Beams(NumBeams);
	FBFBeamEndCellIndex Index;
	for (int32 Span = 0; Span < NumBeams; ++Span)
	{
		// Filled by hand instead of being placed in the plan. No instance id is assigned, as the
		// sets tell beams apart by address.
		FBFProductInstance& Beam = Beams[static_cast<std::size_t>(Span)];
		Beam.OwnerId = Id(Continuous);
		Beam.ProductId = Id(1002);
		Beam.Role = PrimaryBeam;
		// Each beam starts exactly where the one before ends: span 0 runs from 0 to 10, span 1
		// from 10 to 20.
		Beam.SetLogicalPositions({FVector(10.0 * Span, 0, 0), FVector(10.0 * (Span + 1), 0, 0)});
		Beam.PhysicalPositions = Beam.GetLogicalPositions();
		Beam.ForwardVector = FVector(1, 0, 0);
		Index.Add(&Beam);
	}
	// The starting beam is marked as visited beforehand, while the group starts empty. The count
	// at the end includes it, so the collection adds it itself.
	TSet<FBFProductInstance*> Visited{&Beams.front()};
	TSet<FBFProductInstance*> Group;
	const BF::BuildingAnalysis::FBeamNeighbours AtEnd = [&Index](FBFProductInstance* Beam) { return Index.GetBeamsAtEndCell(Beam); };
	// Starts at one end of the chain, so the walk has to pass 99,999 links one after another. A
	// nested call for each link would need a stack that deep.
	BF::BuildingAnalysis::CollectSwapGroup(Index, Plan.Block(), &Beams.front(), Visited, Group, AtEnd, false, true);
	EXPECT_EQ(Group.Num(), NumBeams);
}
