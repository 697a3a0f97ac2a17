// FBFTransform2D: a plan transform: a translation and the four cells of a 2 by 2 matrix, row by
// row, the identity by default.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/ObjectMacros.h"

#include <vector>

struct FBFTransform2D
{
	DECLARE_STRUCT(FBFTransform2D)

	FVector2D Translation = FVector2D(0.0, 0.0);
	std::vector<float> MatrixCells = {1.0f, 0.0f, 0.0f, 1.0f};
};
