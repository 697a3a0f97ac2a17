// IBFRotatableData: rotating the selected parts of an object.
#pragma once

#include "Platform/Core/Math/Vector.h"
#include "Platform/Object/Interface.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

#include <vector>

class UBFRotatableData : public UInterface
{
	DECLARE_CLASS(UBFRotatableData, UInterface)
};

class IBFRotatableData
{
	DECLARE_INTERFACE(IBFRotatableData, UBFRotatableData)

public:
	// Turns what the keys name counter-clockwise about the pivot's X and Y; whether anything turned.
	virtual bool RotateObject(std::vector<FBFSelectionKey> Keys, const FVector& Pivot, float AngleDegrees)
	{
		(void)Keys;
		(void)Pivot;
		(void)AngleDegrees;
		return false;
	}
};
