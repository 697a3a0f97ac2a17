// IBFScalableData: scaling the selected parts of an object about a pivot, along one axis when given.
#pragma once

#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Interface.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

#include <optional>
#include <vector>

class UBFScalableData : public UInterface
{
	DECLARE_CLASS(UBFScalableData, UInterface)
};

class IBFScalableData
{
	DECLARE_INTERFACE(IBFScalableData, UBFScalableData)

public:
	// Scales what the keys name about the origin's X and Y, only along the direction when one is
	// given; whether anything was scaled.
	virtual bool ScaleObject(std::vector<FBFSelectionKey> Keys, const FVector& Origin, float Factor, std::optional<FVector2D> Direction)
	{
		(void)Keys;
		(void)Origin;
		(void)Factor;
		(void)Direction;
		return false;
	}
};
