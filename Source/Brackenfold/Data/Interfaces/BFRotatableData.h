// IBFRotatableData: rotating the selected parts of an object.
#pragma once

#include "Platform/Core/Math/Quat.h"
#include "Platform/Object/Interface.h"

#include <vector>

struct FBFSelectionKey;

class UBFRotatableData : public UInterface
{
	DECLARE_CLASS(UBFRotatableData, UInterface)
};

class IBFRotatableData
{
	DECLARE_INTERFACE(IBFRotatableData, UBFRotatableData)

public:
	virtual bool RotateObjects(const std::vector<FBFSelectionKey>& Keys, const FQuat& Rotation)
	{
		(void)Keys;
		(void)Rotation;
		return false;
	}
};
