/*
 * Checks when a stored deck region counts as different from newly computed loops, direction and
 * assembly. The fixture stores one region with two loops, and Differs compares it using the
 * region's own assembly, so a test varies loops or direction alone. The assembly test goes round
 * that helper and passes a changed copy.
 */
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFIntegrateDeckRegionsStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
FBFEdgeLoop Loop(std::vector<FVector2D> Points)
{
	FBFEdgeLoop Result;
	Result.Points = std::move(Points);
	return Result;
}

// Positive degrees turn X towards Y. The length is kept, so the comparison sees a pure change of
// angle.
FVector2D Turned(const FVector2D& Direction, double Degrees)
{
	const double Radians = Degrees * std::acos(-1.0) / 180.0;
	return FVector2D(Direction.X * std::cos(Radians) - Direction.Y * std::sin(Radians), Direction.X * std::sin(Radians) + Direction.Y * std::cos(Radians));
}

class DeckRegionDiffers : public ::testing::Test
{
protected:
	DeckRegionDiffers()
	{
		Stored->EdgeLoops = {Loop(Outline), Loop({{100.0, 100.0}, {200.0, 100.0}, {200.0, 200.0}})};
		Stored->PanelizationDirection = FVector2D(0.0, 1.0);
	}

	bool Differs(const std::vector<FBFEdgeLoop>& Loops, const FVector2D& Direction) const
	{
		return FBFIntegrateDeckRegionsStage::DeckRegionDiffers(Loops, Direction, Stored->Assembly, *Stored);
	}

	// Both members are initialized before the constructor body runs, which already reads Outline
	// and writes through Stored.
	std::vector<FVector2D> Outline{{0.0, 0.0}, {1000.0, 0.0}, {1000.0, 800.0}, {0.0, 800.0}};
	UBFDeckRegion* Stored = NewObject<UBFDeckRegion>();
};

TEST_F(DeckRegionDiffers, TheSameLoopsFromAnotherStartAreTheSame)
{
	std::vector<FVector2D> Rotated = Outline;
	// The loop now starts at (1000, 800), which makes Rotated[1] the corner (0, 800).
	std::rotate(Rotated.begin(), Rotated.begin() + 2, Rotated.end());
	// Within one unit counts as the same point.
	Rotated[1].X += 0.5;
	EXPECT_FALSE(Differs({Loop(Rotated), Stored->EdgeLoops[1]}, FVector2D(0.0, 1.0)));
}

TEST_F(DeckRegionDiffers, OtherLoopsDiffer)
{
	std::vector<FVector2D> Moved = Outline;
	Moved[2].Y += 2.0;
	std::vector<FVector2D> Fewer = Outline;
	Fewer.pop_back();
	// Same corners walked the other way round: the winding counts, although the starting corner
	// does not.
	std::vector<FVector2D> Reversed(Outline.rbegin(), Outline.rend());
	EXPECT_TRUE(Differs({Loop(Moved), Stored->EdgeLoops[1]}, FVector2D(0.0, 1.0)));
	EXPECT_TRUE(Differs({Loop(Fewer), Stored->EdgeLoops[1]}, FVector2D(0.0, 1.0)));
	EXPECT_TRUE(Differs({Loop(Reversed), Stored->EdgeLoops[1]}, FVector2D(0.0, 1.0)));
	EXPECT_TRUE(Differs({Loop(Outline)}, FVector2D(0.0, 1.0)));
}

TEST_F(DeckRegionDiffers, ADirectionOffByMoreThanAThousandthOfADegreeDiffers)
{
	const std::vector<FBFEdgeLoop> Same = Stored->EdgeLoops;
	// Both signs are tried because the limit applies to the size of the angle, not its sense.
	EXPECT_TRUE(Differs(Same, Turned(FVector2D(0.0, 1.0), 0.002)));
	EXPECT_TRUE(Differs(Same, Turned(FVector2D(0.0, 1.0), -0.002)));
	EXPECT_FALSE(Differs(Same, Turned(FVector2D(0.0, 1.0), 0.0005)));
}

TEST_F(DeckRegionDiffers, AnotherAssemblyDiffers)
{
	FBFProductAssembly Other = Stored->Assembly;
	Other.Products.emplace_back();
	EXPECT_TRUE(FBFIntegrateDeckRegionsStage::DeckRegionDiffers(Stored->EdgeLoops, FVector2D(0.0, 1.0), Other, *Stored));
}
}
