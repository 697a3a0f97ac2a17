// Physical positions: the heights of walls, beams, toppings, columns, bracing and connectors from
// the level's elevations, the instance's offsets and its variant's depth or thickness.
#include "ConnectorFigures.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFPhysicalPositionsStage.h"

#include <gtest/gtest.h>

using namespace StructureTest;

namespace
{
	enum : uint32
	{
		// Numbering starts at 1 because Precursor() turns product number 0 into an empty product
		// id.
		WallProduct = 1,
		BeamProduct = 2,
		ToppingProduct = 3,
		BraceProduct = 4,
		FootProduct = 5,
		Owner = 100,
	};

	struct FPositionsPlan : FConnectorPlan
	{
		FPositionsPlan()
			: FConnectorPlan(1)
		{
			// The single level runs from 0 to 300, so the expected heights count top offsets down
			// from 300 and bottom offsets up from 0.
			Working().LevelElevations = {FBFLevelElevation{0.0, 300.0}};
			// Of these sizes, the beam's 40 acts as a depth and the topping's 15 as a thickness in
			// the heights below. The wall's 10 does not enter them: the 10 expected there is its
			// bottom offset.
			Variant(WallProduct, 0.0f, 0.0f, 10.0f);
			Variant(BeamProduct, 10.0f, 40.0f);
			Variant(ToppingProduct, 0.0f, 0.0f, 15.0f);
			Variant(BraceProduct, 5.0f);
			Variant(FootProduct, 0.0f);
		}

		// Gives the owner an assembly with the one product, places an instance of it and files its
		// offsets. The tests read the returned pointer again after Run(), so they see what the
		// stage wrote into the placed instance itself.
		FBFProductInstance* Make(EBFStructuralRole Role, uint32 Product, const std::vector<FVector2D>& Points, double Top = 0.0, double Bottom = 0.0)
		{
			Assembly(Owner, {Precursor(Role, Product)});
			FBFProductInstance* Made = Place({0}, Owned(Precursor(Role, Product), Owner), Points, Role == StructuralWall ? FVector(0, 1, 0) : FVector(0, 0, 1));
			// Offsets are filed under the instance id, which exists only once Place() has made the
			// instance.
			Block().TopOffsets.Add(Made->InstanceId, Top);
			Block().BottomOffsets.Add(Made->InstanceId, Bottom);
			return Made;
		}

		void Run()
		{
			FBFPhysicalPositionsStage Stage(Data.get());
			Stage.Execute(nullptr);
		}
	};

	// Keeps the order of the points, so a comparison checks their number and sequence as well as
	// their heights.
	std::vector<double> Heights(const std::vector<FVector>& Points)
	{
		std::vector<double> Made;
		for (const FVector& Point : Points)
		{
			Made.push_back(Point.Z);
		}
		return Made;
	}
}

TEST(PhysicalPositions, AWallStandsBetweenItsOffsetsAndKeepsItsLogicalFrame)
{
	FPositionsPlan Plan;
	FBFProductInstance* Wall = Plan.Make(StructuralWall, WallProduct, {FVector2D(0, 0), FVector2D(100, 0)}, /*Top=*/25.0, /*Bottom=*/10.0);
	Plan.Run();
	// The bottom edge comes first: 0 + 10 = 10 twice, then 300 - 25 = 275 twice. Two plan points
	// thus become four corners.
	EXPECT_EQ(Heights(Wall->PhysicalPositions), (std::vector<double>{10, 10, 275, 275}));
	EXPECT_EQ(Heights(Wall->GetLogicalPositions()), (std::vector<double>{0, 0, 300, 300}));
	EXPECT_EQ(Wall->GetLogicalPositions()[2], FVector(100, 0, 300)) << "start, end, end, start";
	// Length 100 times the physical height, 275 - 10 = 265, not the logical height of 300.
	EXPECT_FLOAT_EQ(Wall->Area, 100.0f * 265.0f);
	EXPECT_EQ(Wall->Get2DLogicalPositions().size(), 2u) << "the plan positions are worked out anew";
}

TEST(PhysicalPositions, ABeamHangsByHalfItsDepthBelowItsTopOffset)
{
	FPositionsPlan Plan;
	FBFProductInstance* Beam = Plan.Make(PrimaryBeam, BeamProduct, {FVector2D(0, 0), FVector2D(100, 0)}, /*Top=*/20.0);
	Plan.Run();
	// The top lies at 300 - 20 = 280, and half the depth of 40 brings the axis to 260. The logical
	// line takes neither step.
	EXPECT_EQ(Heights(Beam->PhysicalPositions), (std::vector<double>{260, 260}));
	EXPECT_EQ(Heights(Beam->GetLogicalPositions()), (std::vector<double>{300, 300}));
}

TEST(PhysicalPositions, AToppingAndItsHolesLieItsThicknessBelowTheTop)
{
	FPositionsPlan Plan;
	FBFProductInstance* Topping = Plan.Make(StructuralTopping, ToppingProduct, {FVector2D(0, 0), FVector2D(100, 0), FVector2D(100, 100), FVector2D(0, 100)});
	// The hole starts at height 0, so finding it at 300 - 15 = 285 shows that the stage moves
	// holes along with the outline.
	Topping->Holes.push_back(FBFPlanarHole{{FVector(10, 10, 0), FVector(20, 10, 0), FVector(20, 20, 0)}});
	Plan.Run();
	EXPECT_EQ(Heights(Topping->PhysicalPositions), (std::vector<double>(4, 285)));
	EXPECT_EQ(Heights(Topping->GetLogicalPositions()), (std::vector<double>(4, 300)));
	EXPECT_EQ(Heights(Topping->Holes[0].Points), (std::vector<double>(3, 285)));
}

TEST(PhysicalPositions, AColumnRunsFromItsBottomToItsTopOffset)
{
	FPositionsPlan Plan;
	FBFProductInstance* Post = Plan.Make(Column, BeamProduct, {FVector2D(5, 5)}, /*Top=*/15.0, /*Bottom=*/5.0);
	Plan.Run();
	// One plan point becomes two, bottom first: 0 + 5 and 300 - 15. The post borrows the beam's
	// variant, but its depth of 40 affects neither end.
	EXPECT_EQ(Post->PhysicalPositions, (std::vector<FVector>{FVector(5, 5, 5), FVector(5, 5, 285)}));
	EXPECT_EQ(Post->GetLogicalPositions(), (std::vector<FVector>{FVector(5, 5, 0), FVector(5, 5, 300)}));
}

TEST(PhysicalPositions, BracingFacesAlongItselfWithAnUpVectorAcrossIt)
{
	struct FCase
	{
		const char* Name;
		FVector2D End;
		// Read for the sloping case only; the vertical case spells out its vector in the branch
		// below.
		FVector Up;
	};
	const FCase Cases[] = {
		{"vertical: the axis turns to Y", FVector2D(0, 0), FVector(0, 0, 0)},
		{"sloping", FVector2D(300, 0), FVector(-1, 0, 1).GetSafeNormal()},
	};
	for (const FCase& Case : Cases)
	{
		FPositionsPlan Plan;
		FBFProductInstance* Brace = Plan.Make(Bracing, BraceProduct, {FVector2D(0, 0), Case.End});
		Plan.Run();
		EXPECT_EQ(Heights(Brace->PhysicalPositions), (std::vector<double>{0, 300})) << Case.Name;
		const FVector Forward = (Brace->PhysicalPositions[1] - Brace->PhysicalPositions[0]).GetSafeNormal();
		EXPECT_TRUE(Brace->ForwardVector.Equals(Forward, 1e-9)) << Case.Name;
		if (Case.End == FVector2D(0, 0))
		{
			// Forward (0, 0, 1) crossed with (0, 1, 0) gives (-1, 0, 0); that crossed with Forward gives (0, 1, 0).
			EXPECT_TRUE(Brace->UpVector.Equals(FVector(0, 1, 0), 1e-9)) << Brace->UpVector.ToString();
		}
		else
		{
			// Forward is (1, 0, 1) normalised. Crossed with (0, 0, 1) it points along -Y, and that
			// crossed with Forward points along (-1, 0, 1). For a vertical brace the first product
			// would be zero, hence the other axis there.
			EXPECT_TRUE(Brace->UpVector.Equals(Case.Up, 1e-9)) << Brace->UpVector.ToString();
		}
	}
}

TEST(PhysicalPositions, ConnectorsSitAtTheBottomOrBelowTheirTopOffset)
{
	FPositionsPlan Plan;
	FBFProductInstance* Foot = Plan.Make(ColumnToFoundationConnector, FootProduct, {FVector2D(0, 0)}, /*Top=*/40.0);
	FBFProductInstance* Seat = Plan.Make(BeamToColumnConnector, FootProduct, {FVector2D(50, 0)}, /*Top=*/40.0);
	Plan.Run();
	// Both connectors have the same product and top offset, so the role decides: the foot stays at
	// 0, the seat goes to 300 - 40 = 260. Here the logical height equals the physical one.
	EXPECT_EQ(Foot->PhysicalPositions[0].Z, 0.0);
	EXPECT_EQ(Foot->GetLogicalPositions()[0].Z, 0.0);
	EXPECT_EQ(Seat->PhysicalPositions[0].Z, 260.0);
	EXPECT_EQ(Seat->GetLogicalPositions()[0].Z, 260.0);
}
