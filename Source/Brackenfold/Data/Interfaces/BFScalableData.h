// IBFScalableData: scaling the selected parts of an object about a pivot, along one axis when given.
#pragma once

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
	virtual bool ScaleObjects(std::vector<FBFSelectionKey> Keys, FVector2D Pivot, float Factor, std::optional<FVector2D> Axis)
	{
		(void)Keys;
		(void)Pivot;
		(void)Factor;
		(void)Axis;
		return false;
	}
};
