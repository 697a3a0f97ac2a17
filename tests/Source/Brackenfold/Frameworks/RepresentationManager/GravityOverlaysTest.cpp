// The gravity overlays as the global line renderer receives them: the take-down graph's wall
// faces, the tributary rings and live loads, and the subdivision of a hatched face.
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFGravityOverlays.h"

#include "tests/Source/Brackenfold/Frameworks/RepresentationManager/RepresentationWorldFixture.h"

#include <cmath>

namespace
{
	// Each test adds instances to building A's levels, calls one of the overlay functions and then
	// counts what the line renderer received. The counts are exact, so nothing else may draw in
	// between.
	class GravityOverlays : public FRepresentationWorldFixture
	{
	protected:
		GravityOverlays()
		{
			// The live load counts below expect a single line for each beam or column, so the line
			// type must be one that is not broken into pieces.
			Theme().GravityLiveLoadLineType = EBFLineType::Solid;
			(void)Lines().TakeLines();
			// Anything queued while the fixture was set up would spoil the counts, so points are
			// dropped as well as lines.
			Lines().DepthTestedPoints.clear();
		}

		// A gravity wall face standing on the level's base, 300 high, 60 long at the bottom and 75
		// at the top: three hatch lines, as many as the shorter edge has points, none on a side.
		FBFProductInstance& AddWall(int32 Level, EBFFramingType Framing)
		{
			const double Base = BuildingA->GetLevelElevation(FBFDataObjectKey(LevelsA[static_cast<std::size_t>(Level)]));
			// The corners run along the bottom and back along the top. The hatch points of an edge
			// reach its end, so with equal edges the last hatch line could fall on the side; the
			// unequal lengths avoid that.
			FBFProductInstance& Wall = AddInstance(Level, EBFStructuralRole::StructuralWall,
				{FVector(0, 0, Base), FVector(60, 0, Base), FVector(75, 0, Base + 300), FVector(0, 0, Base + 300)});
			Wall.bIsGravityStructure = true;
			Wall.FramingType = Framing;
			return Wall;
		}

		// The lines taken, as (thickness, lowest z, highest z).
		struct FDrawn
		{
			uint16 Thickness;
			float Low;
			float High;
			bool bFlat;
		};
		std::vector<FDrawn> TakeDrawn()
		{
			std::vector<FDrawn> Drawn;
			// Taking the lines also empties the renderer, so a second call returns just what was
			// drawn since the first.
			for (const FBFBatchedLine& Line : Lines().TakeLines())
			{
				const float A = Line.StartZ;
				const float B = Line.EndZ;
				// A line is flat when both ends have exactly the same height, which picks out the
				// bottom and top edges from the sides and hatch lines.
				Drawn.push_back({Line.Thickness, std::min(A, B), std::max(A, B), A == B});
			}
			return Drawn;
		}
		static int32 Count(const std::vector<FDrawn>& Drawn, bool bFlat, float Z)
		{
			// The lowest end is compared within one unit, which absorbs rounding in the stored
			// heights. For a flat line it is the height of the whole line.
			return static_cast<int32>(std::count_if(Drawn.begin(), Drawn.end(), [&](const FDrawn& Line) { return Line.bFlat == bFlat && std::abs(Line.Low - Z) < 1.0f; }));
		}
	};
}

TEST(GravityOverlaySubdivision, PointsEveryStepAfterTheStartEndingAtTheEnd)
{
	struct FCase
	{
		double Length;
		std::vector<double> Expected;
	};
	// The results fit floor(Length / 15) - 1 equal parts: 60 gives 3 parts of 20, 75 gives 4 of
	// 18.75, and 30 gives a single one. At 29.9 the count is 0, and a zero length yields no points
	// either.
	const FCase Cases[] = {{60.0, {20.0, 40.0, 60.0}}, {30.0, {30.0}}, {29.9, {}}, {0.0, {}}, {75.0, {18.75, 37.5, 56.25, 75.0}}};
	for (const FCase& Case : Cases)
	{
		const std::vector<FVector> Points = BFGravityOverlays::BuildSubdivisionPoints(FVector(5, 0, 1), FVector(5, Case.Length, 1), 15.0f);
		ASSERT_EQ(Points.size(), Case.Expected.size()) << Case.Length;
		for (std::size_t Index = 0; Index < Points.size(); ++Index)
		{
			EXPECT_NEAR(Points[Index].Y, Case.Expected[Index], 1e-4) << Case.Length;
			EXPECT_EQ(Points[Index].X, 5.0);
		}
	}
	// A zero step must give an empty list, not a division by zero.
	EXPECT_TRUE(BFGravityOverlays::BuildSubdivisionPoints(FVector(0, 0, 0), FVector(60, 0, 0), 0.0f).empty());
}

TEST_F(GravityOverlays, AContinuousWallIsOneFaceOverItsLevelsAndAPlatformWallShowsEveryEdge)
{
	for (int32 Level = 0; Level < 3; ++Level)
	{
		AddWall(Level, EBFFramingType::Continuous);
	}
	BFGravityOverlays::DrawGravityTakeDownGraph(*PlacementA);
	const std::vector<FDrawn> Continuous = TakeDrawn();
	// The top edge belongs to the last wall: that level's base plus the wall height of 300.
	const float Top = static_cast<float>(BuildingA->GetLevelElevation(FBFDataObjectKey(LevelsA[2]))) + 300.0f;
	// That makes 17 lines. The horizontal edges where one level's wall meets the next are left
	// out, so a single bottom and a single top remain.
	EXPECT_EQ(Continuous.size(), 3u * (2u + 3u) + 2u) << "two sides and three hatch lines per level, one bottom, one top";
	EXPECT_EQ(Count(Continuous, /*bFlat=*/true, 0.0f), 1) << "the bottom edge on the first level";
	EXPECT_EQ(Count(Continuous, /*bFlat=*/true, Top), 1) << "the top edge on the last level";

	for (int32 Level = 0; Level < 3; ++Level)
	{
		// A fresh pool removes the continuous wall of this level; otherwise both walls would be
		// drawn and counted.
		PlanOf(Level).Instances = FBFProductInstancePool();
		AddWall(Level, EBFFramingType::Platform);
	}
	BFGravityOverlays::DrawGravityTakeDownGraph(*PlacementA);
	const std::vector<FDrawn> Platform = TakeDrawn();
	// Each wall now has its four edges and three hatch lines, 21 in total, and the six flat ones
	// are a bottom and a top per level.
	EXPECT_EQ(Platform.size(), 3u * (4u + 3u));
	EXPECT_EQ(std::count_if(Platform.begin(), Platform.end(), [](const FDrawn& Line) { return Line.bFlat; }), 6);
}

TEST_F(GravityOverlays, OnlyGravityWallsDrawAndRolesWithoutAStyleAreSkipped)
{
	AddWall(0, EBFFramingType::Platform).bIsGravityStructure = false;
	AddInstance(0, EBFStructuralRole::Bracing, {FVector(0, 0, 0), FVector(100, 0, 300)});
	AddInstance(0, EBFStructuralRole::NonStructuralTopping, {FVector(0, 0, 0), FVector(100, 0, 0), FVector(100, 100, 0)});
	AddInstance(0, EBFStructuralRole::PanelSplineMajorAxisConnector, {FVector(0, 0, 0), FVector(100, 0, 0)});
	// This wall does carry the gravity flag, but a single position makes no face.
	AddInstance(0, EBFStructuralRole::StructuralWall, {FVector(0, 0, 0)}).bIsGravityStructure = true;
	BFGravityOverlays::DrawGravityTakeDownGraph(*PlacementA);
	EXPECT_TRUE(Lines().TakeLines().empty());

	AddInstance(1, EBFStructuralRole::BeamToColumnConnector, {FVector(10, 20, 30)});
	FBFProductInstance& WallConnector = AddInstance(1, EBFStructuralRole::WallToWallConnector, {FVector(0, 0, 0), FVector(0, 50, 0)});
	// With one dimension and two positions the connector is drawn as a line, while the connector
	// above with its single position becomes a point.
	WallConnector.Dimensionality.Value = 1;
	AddInstance(1, EBFStructuralRole::StructuralTopping, {FVector(0, 0, 0), FVector(100, 0, 0), FVector(100, 100, 0)});
	BFGravityOverlays::DrawGravityTakeDownGraph(*PlacementA);
	EXPECT_EQ(Lines().TakeLines().size(), 1u + 3u);
	// The point may land in either list, depending on whether its style is depth tested, so the
	// two are summed.
	EXPECT_EQ(Lines().DepthTestedPoints.size() + Lines().ForegroundPoints.size(), 1u);

	Theme().GravityTakeDownRoleToLineStyle.Remove(EBFStructuralRole::StructuralTopping);
	BFGravityOverlays::DrawGravityTakeDownGraph(*PlacementA);
	// Without its style the topping loses its three edges, and of the four lines the wall
	// connector's remains.
	EXPECT_EQ(Lines().TakeLines().size(), 1u);
}

TEST_F(GravityOverlays, TributaryRingsFloatAboveTheLevelTopAndLiveLoadsAreInset)
{
	FBFGravityPipelineData Gravity;
	// Cells are indexed by level. Level 0 gets an empty entry, level 1 the square added next, and
	// level 2 none.
	Gravity.Tributary.Cells.resize(2);
	Gravity.Tributary.Cells[1].Add(FGuid(1, 2, 3, 4), {FBFPolygon2D({{FVector2D(0, 0), FVector2D(100, 0), FVector2D(100, 100), FVector2D(0, 100)}})});
	const double Base = BuildingA->GetLevelElevation(FBFDataObjectKey(LevelsA[1]));
	// The ring and the beam are both drawn at this height, 4 above the level's top, although the
	// beam itself lies at 250 above the base.
	const float Above = static_cast<float>(Base + LevelsA[1]->GetLevelHeight() + 4.0);
	AddInstance(1, EBFStructuralRole::PrimaryBeam, {FVector(0, 0, Base + 250), FVector(200, 0, Base + 250)});
	AddInstance(1, EBFStructuralRole::Column, {FVector(0, 0, Base), FVector(0, 0, Base + 200)});
	AddInstance(1, EBFStructuralRole::Column, {FVector(50, 50, Base)});
	AddInstance(2, EBFStructuralRole::Column, {FVector(0, 0, 0), FVector(0, 0, 100)});

	BFGravityOverlays::DrawGravityTributaryAreas(*PlacementA, &Gravity);
	const std::vector<FBFBatchedLine> Drawn = Lines().TakeLines();
	ASSERT_EQ(Drawn.size(), 4u + 2u) << "the ring, the beam and one column; level 2 has no tributary entry";
	int32 AtDrawingHeight = 0;
	for (const FBFBatchedLine& Line : Drawn)
	{
		const float Z0 = Line.StartZ;
		const float Z1 = Line.EndZ;
		// The flags separate the column's upright line from the ring and beam lines.
		if (Line.Flags == 132)
		{
			EXPECT_NEAR(std::min(Z0, Z1), Base + Theme().GravityLiveLoadInsetDistance, 0.5) << "the column keeps its height, inset";
			continue;
		}
		EXPECT_EQ(Line.Flags, 4);
		AtDrawingHeight += std::abs(Z0 - Above) < 0.5f && std::abs(Z1 - Above) < 0.5f ? 1 : 0;
		// The beam and one ring edge both run along y = 0. The ring ends at x = 100, so reaching
		// past 150 identifies the beam.
		if (Line.StartY == 0.0f && Line.EndY == 0.0f && std::max(Line.StartX, Line.EndX) > 150.0f)
		{
			EXPECT_NEAR(std::min(Line.StartX, Line.EndX), Theme().GravityLiveLoadInsetDistance, 1e-3) << "the beam, inset at both ends";
			EXPECT_NEAR(std::max(Line.StartX, Line.EndX), 200.0 - Theme().GravityLiveLoadInsetDistance, 1e-3);
		}
	}
	// Four ring edges and one beam make five; the column's line is skipped above.
	EXPECT_EQ(AtDrawingHeight, 5) << "the ring and the beam";
	EXPECT_EQ(Lines().DepthTestedPoints.size(), 1u) << "the one-position column is a point";
}
