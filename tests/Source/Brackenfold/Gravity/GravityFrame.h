// A generated frame building for the gravity tests and benchmarks: per level a grid of columns,
// primary beams along X and secondary beams along Y between neighbouring columns, a
// beam-to-column connector at each beam end that lists the column and the beam, and one floor
// over the whole grid. Level L stands at height L times the storey height.
#pragma once

#include "tests/Source/Brackenfold/Gravity/GravityTestSupport.h"

#include <vector>

namespace GravityTest
{
struct FFrameShape
{
	int32 NumLevels = 3;
	int32 ColumnsPerSide = 3;
	double Spacing = 600.0;
	double StoreyHeight = 300.0;
};

inline void BuildFrameLevel(FTestLevel& Level, int32 LevelIndex, const FFrameShape& Shape)
{
	const double Z = LevelIndex * Shape.StoreyHeight;
	const int32 N = Shape.ColumnsPerSide;
	const auto At = [&Shape](int32 I, int32 J) { return FVector2D(I * Shape.Spacing, J * Shape.Spacing); };
	std::vector<std::vector<FBFProductInstance*>> Columns(N, std::vector<FBFProductInstance*>(N));
	for (int32 I = 0; I < N; ++I)
	{
		for (int32 J = 0; J < N; ++J)
		{
			Columns[I][J] = Level.Add(MakeInstance(EBFStructuralRole::Column, {At(I, J)}, Z));
		}
	}
	const auto AddBeam = [&](EBFStructuralRole Role, int32 I0, int32 J0, int32 I1, int32 J1) {
		const FBFProductInstance* Beam = Level.Add(MakeInstance(Role, {At(I0, J0), At(I1, J1)}, Z));
		for (const auto& [I, J] : {std::pair{I0, J0}, std::pair{I1, J1}})
		{
			Level.Add(MakeConnector(EBFStructuralRole::BeamToColumnConnector, At(I, J), {Columns[I][J], Beam}, Z));
		}
	};
	for (int32 I = 0; I + 1 < N; ++I)
	{
		for (int32 J = 0; J < N; ++J)
		{
			AddBeam(EBFStructuralRole::PrimaryBeam, I, J, I + 1, J);
			AddBeam(EBFStructuralRole::SecondaryBeam, J, I, J, I + 1);
		}
	}
	const double Extent = (N - 1) * Shape.Spacing;
	Level.Add(MakeTopping(FVector2D(0, 0), FVector2D(Extent, Extent), EBFStructuralRole::StructuralTopping, Z));
}

inline std::vector<FTestLevel> BuildFrame(const FFrameShape& Shape)
{
	std::vector<FTestLevel> Levels(Shape.NumLevels);
	for (int32 Level = 0; Level < Shape.NumLevels; ++Level)
	{
		BuildFrameLevel(Levels[Level], Level, Shape);
	}
	return Levels;
}
}
