// Shared figures of the tributary tests: plan rectangles, areas, and the switch that turns the parallel
// loops into plain ones for the life of a scope.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryItems.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryPiece.h"

#include <gtest/gtest.h>

#include <vector>

namespace GravityTest
{
inline std::vector<FVector2D> Rectangle(const FVector2D& Min, const FVector2D& Max)
{
	return {Min, FVector2D(Max.X, Min.Y), Max, FVector2D(Min.X, Max.Y)};
}

inline double TotalArea(const std::vector<FBFPolygon2D>& Polygons)
{
	double Total = 0.0;
	for (const FBFPolygon2D& Polygon : Polygons)
	{
		Total += Polygon.GetArea();
	}
	return Total;
}

inline double TotalArea(const BF::BuildingAnalysis::FTributaryCellMap& Cells)
{
	double Total = 0.0;
	for (const auto& [ItemId, Polygons] : Cells)
	{
		Total += TotalArea(Polygons);
	}
	return Total;
}

// The plan area of a piece hung on a topping.
inline double PieceArea(const BF::BuildingAnalysis::FTributaryPiece& Piece)
{
	std::vector<std::vector<FVector2D>> Rings;
	for (const std::vector<FVector>& Ring : Piece.Rings)
	{
		Rings.emplace_back();
		for (const FVector& Point : Ring)
		{
			Rings.back().emplace_back(Point.X, Point.Y);
		}
	}
	return FBFPolygon2D(Rings).GetArea();
}

// bf.Debug.RunParallelForInSequence set for the life of the object.
class FScopedSequentialLoops
{
public:
	explicit FScopedSequentialLoops(bool bSequential = true) { Set(bSequential); }
	~FScopedSequentialLoops() { Set(false); }
	FScopedSequentialLoops(const FScopedSequentialLoops&) = delete;
	FScopedSequentialLoops& operator=(const FScopedSequentialLoops&) = delete;

private:
	static void Set(bool bOn)
	{
		IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable("bf.Debug.RunParallelForInSequence");
		ASSERT_NE(Variable, nullptr);
		Variable->Set(bOn, ECVF_SetByConsole);
	}
};
}
