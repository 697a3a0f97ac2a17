// Small plan-geometry steps shared by the panelizer's region and lanes.
#pragma once

#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Vector2D.h"

#include <vector>

namespace BFPanelizationGeometry
{
// Counter-clockwise about the origin by AngleDegrees (double precision throughout).
FVector2D Turn(const FVector2D& Point, float AngleDegrees);
void Turn(std::vector<FVector2D>& Points, float AngleDegrees);

// The acute angle between the line through the first two points and the direction is at least
// 45 degrees; a segment shorter than 1e-4 counts as crossing.
bool CrossesDirection(const std::vector<FVector2D>& Points, const FVector2D& Direction);

// Smallest and largest Y of the points, in single precision.
float LowestY(const std::vector<FVector2D>& Points);
float HighestY(const std::vector<FVector2D>& Points);

// The box of the points grown by Margin on every side.
FBox2D GrownBounds(const std::vector<FVector2D>& Points, double Margin);
}
