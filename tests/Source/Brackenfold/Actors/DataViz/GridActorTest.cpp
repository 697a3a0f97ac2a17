// The canvas grid: its lines around the actor, their kinds and look from the theme, the axis lines,
// the Grid layer, and settings from the page that cannot make a grid.
#include "LineComponentTestFixture.h"
#include "Source/Brackenfold/Actors/DataViz/BFGridActor.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
	// Colours are packed as red, green, blue, alpha from the high byte down, so FColor(80, 90,
	// 100, 255) in the theme test below is expected as 0x505A64FF.
	constexpr uint32 OpaqueRed = 0xFF0000FF;
	constexpr uint32 OpaqueGreen = 0x00FF00FF;

	class GridActorTest : public FLineComponentTestFixture
	{
	protected:
		GridActorTest() { ShowAllLayers(); }

		// The spawn is deferred because the tests read the grid lines straight after it: the three
		// settings have to be in place before FinishSpawning, as SpawnGrid itself makes no call to
		// BuildGridLines.
		ABFGridActor* SpawnGrid(float Spacing, int32 Extent, int32 MajorInterval, const FVector& Location = FVector(1000.0, -500.0, 40.0))
		{
			const FTransform Transform(Location);
			ABFGridActor* Grid = World()->SpawnActorDeferred<ABFGridActor>(nullptr, Transform);
			Grid->GridSnapSettings.GridLineSpacing = Spacing;
			Grid->GridSnapSettings.GridExtent = Extent;
			Grid->GridSnapSettings.GridMajorInterval = MajorInterval;
			Grid->FinishSpawning(Transform);
			return Grid;
		}

		static int32 CountMajor(const ABFGridActor& Grid)
		{
			int32 Major = 0;
			for (const FBFGridLine& Line : Grid.GetGridLines())
			{
				Major += Line.LineType == EBFGridLineType::Major ? 1 : 0;
			}
			return Major;
		}

		static double Length(const FBFGridLine& Line) { return (Line.End - Line.Start).Size(); }
	};

	TEST_F(GridActorTest, TenFootGridOfFiftyLinesEachWayWithEveryTenthMajor)
	{
		const ABFGridActor* Grid = SpawnGrid(304.8f, 50, 10);
		const std::vector<FBFGridLine>& Lines = Grid->GetGridLines();
		// Offsets run from -49 to 49, one short of the extent on both sides. That is 2 * 50 - 1 =
		// 99 offsets with two lines apiece, so 198 lines.
		ASSERT_EQ(Lines.size(), 198u);
		// The multiples of ten among the offsets are -40 to 40, nine in all, and two lines at each
		// give 18.
		EXPECT_EQ(CountMajor(*Grid), 18);
		for (size_t Index = 0; Index < Lines.size(); ++Index)
		{
			// Lines come in pairs that share an offset: indices 0 and 1 are offset -49, 98 and 99
			// are the centre, 196 and 197 are offset 49.
			const int32 Offset = static_cast<int32>(Index / 2) - 49;
			const EBFGridLineType Expected = Offset % 10 == 0 ? EBFGridLineType::Major : EBFGridLineType::Minor;
			EXPECT_EQ(Lines[Index].LineType, Expected) << "offset " << Offset;
			// A line spans the full extent on both sides, 2 * 50 * 304.8 = 30480, although the
			// outermost parallel line sits at only 49 spacings.
			EXPECT_NEAR(Length(Lines[Index]), 30480.0, 0.01);
			// Even entries run along X at Y = centre + offset, odd ones along Y.
			const double Across = static_cast<float>(Offset) * 304.8f;
			if (Index % 2 == 0)
			{
				// Across is a float product. Near 14935 neighbouring floats are about 0.001 apart,
				// so a product taken in double could differ by more than this tolerance allows.
				EXPECT_NEAR(Lines[Index].Start.Y, -500.0 + Across, 1e-3);
				EXPECT_NEAR(Lines[Index].Start.X, 1000.0 - 15240.0, 1e-2);
			}
			else
			{
				EXPECT_NEAR(Lines[Index].Start.X, 1000.0 + Across, 1e-3);
				EXPECT_NEAR(Lines[Index].Start.Y, -500.0 - 15240.0, 1e-2);
			}
		}

		// This take discards what is already batched, so the next one holds just what DrawGrid
		// adds.
		TakeLines();
		Grid->DrawGrid();
		const std::vector<FBFBatchedLine> Drawn = TakeLines();
		// The 198 grid lines come first and the two axes last, X before Y. The axes start at the
		// centre and run one way only, 50 * 304.8 = 15240 units.
		ASSERT_EQ(Drawn.size(), 200u);
		const FBFBatchedLine& XAxis = Drawn[198];
		const FBFBatchedLine& YAxis = Drawn[199];
		ExpectLineBetween(XAxis, FVector(1000.0, -500.0, 40.0), FVector(1000.0 + 15240.0, -500.0, 40.0));
		ExpectLineBetween(YAxis, FVector(1000.0, -500.0, 40.0), FVector(1000.0, -500.0 + 15240.0, 40.0));
		EXPECT_EQ(XAxis.Color, OpaqueGreen);
		EXPECT_EQ(YAxis.Color, OpaqueRed);
		for (const FBFBatchedLine& Axis : {XAxis, YAxis})
		{
			// Thickness is in thousandths of the line width: the theme test gives width 6.0 and
			// reads back 6000, so 10000 here is a width of 10.
			EXPECT_EQ(Axis.Thickness, 10000);
			EXPECT_EQ(Axis.Flags, 4);
		}
	}

	TEST_F(GridActorTest, ExtentOneLeavesTheTwoCentreLinesAndAxesOneSpacingLong)
	{
		const ABFGridActor* Grid = SpawnGrid(100.0f, 1, 10);
		// Extent 1 leaves offset 0 alone, 2 * (2 * 1 - 1) = 2 lines, and both are major because 0
		// is a multiple of the interval.
		ASSERT_EQ(Grid->GetGridLines().size(), 2u);
		EXPECT_EQ(CountMajor(*Grid), 2);
		TakeLines();
		Grid->DrawGrid();
		const std::vector<FBFBatchedLine> Drawn = TakeLines();
		ASSERT_EQ(Drawn.size(), 4u);
		ExpectLineBetween(Drawn[2], FVector(1000.0, -500.0, 40.0), FVector(1100.0, -500.0, 40.0));
		ExpectLineBetween(Drawn[3], FVector(1000.0, -500.0, 40.0), FVector(1000.0, -400.0, 40.0));
	}

	// Lines lie where the actor was when they were built and at its current height; the theme's
	// 8-bit colour is decoded from sRGB, so the packed colour gives the same bytes back.
	TEST_F(GridActorTest, TheThemeStylesEachKindAndAMissingKindIsRedOfWidthFour)
	{
		FBFGridLineRenderSettings Major;
		Major.GridLineWidth = 6.0f;
		Major.GridLineColor = FColor(80, 90, 100, 255);
		// Only Major gets a style, so the minor lines have to take the fallback, 4000 thick and
		// red.
		Tuneables()->Light().GridSettings.Add(EBFGridLineType::Major, Major);
		ABFGridActor* Grid = SpawnGrid(100.0f, 3, 2, FVector::ZeroVector);
		// The move comes after the lines were built at height 0, so a StartZ of 250 shows that
		// DrawGrid reads the actor's height when it draws.
		Grid->SetActorLocation(FVector(0.0, 0.0, 250.0));
		TakeLines();
		Grid->DrawGrid();
		const std::vector<FBFBatchedLine> Drawn = TakeLines();
		// Extent 3 gives offsets -2 to 2, ten lines, and the axes make twelve. With interval 2 the
		// offsets -2, 0 and 2 are major and -1 and 1 minor.
		ASSERT_EQ(Drawn.size(), 12u);
		for (size_t Index = 0; Index < 10; ++Index)
		{
			const bool bMajor = Grid->GetGridLines()[Index].LineType == EBFGridLineType::Major;
			EXPECT_EQ(Drawn[Index].Color, bMajor ? 0x505A64FFu : OpaqueRed) << Index;
			EXPECT_EQ(Drawn[Index].Thickness, bMajor ? 6000 : 4000) << Index;
			EXPECT_EQ(Drawn[Index].Flags, 4);
			EXPECT_NEAR(static_cast<float>(Drawn[Index].StartZ), 250.0, 0.1);
		}
	}

	TEST_F(GridActorTest, AHiddenGridLayerDrawsNothing)
	{
		const ABFGridActor* Grid = SpawnGrid(304.8f, 50, 10);
		// The layer is hidden after the spawn, when the lines already exist, so it is the drawing
		// that has to respect the flag.
		FBFVisibilityManager::SetLayerFlags({EBFVisibilityLayerName::Grid}, /*bVisible=*/false, /*bEditable=*/std::nullopt);
		TakeLines();
		Grid->DrawGrid();
		EXPECT_TRUE(TakeLines().empty());
	}

	TEST_F(GridActorTest, SettingsThatCannotMakeAGridAreMended)
	{
		// Extent 20 gives 2 * (2 * 20 - 1) = 78 lines. Under the clamp, 18 major lines at interval
		// 1000 mean nine offsets, -4000 to 4000, which holds while MaxGridExtent lies between 4001
		// and 5000.
		struct FCase
		{
			const char* Name;
			float Spacing;
			int32 Extent;
			int32 MajorInterval;
			size_t ExpectedLines;
			int32 ExpectedMajor;
		};
		const float NaN = std::numeric_limits<float>::quiet_NaN();
		const float Infinity = std::numeric_limits<float>::infinity();
		// The grid built before each case: 304.8, 50, 10 (198 lines, 18 major).
		const FCase Cases[] = {
			{"interval 0 marks only the centre lines", 100.0f, 20, 0, 78, 2},
			{"negative interval likewise", 100.0f, 20, -3, 78, 2},
			{"huge extent is clamped", 10.0f, 10000000, 1000, 4 * ABFGridActor::MaxGridExtent - 2, 18},
			{"NaN spacing keeps the last grid", NaN, 20, 5, 198, 18},
			{"infinite spacing keeps the last grid", Infinity, 20, 5, 198, 18},
			{"zero spacing keeps the last grid", 0.0f, 20, 5, 198, 18},
			{"negative spacing keeps the last grid", -304.8f, 20, 5, 198, 18},
		};
		for (const FCase& Case : Cases)
		{
			ABFGridActor* Grid = SpawnGrid(304.8f, 50, 10);
			Grid->GridSnapSettings = FBFGridSnapSettings();
			Grid->GridSnapSettings.GridLineSpacing = Case.Spacing;
			Grid->GridSnapSettings.GridExtent = Case.Extent;
			Grid->GridSnapSettings.GridMajorInterval = Case.MajorInterval;
			Grid->BuildGridLines();
			// A kept grid can be told from a rebuilt one: extent 20 and interval 5 would give 78
			// lines with 14 major, not 198 with 18.
			EXPECT_EQ(Grid->GetGridLines().size(), Case.ExpectedLines) << Case.Name;
			EXPECT_EQ(CountMajor(*Grid), Case.ExpectedMajor) << Case.Name;
			Grid->Destroy();
		}
	}
}
