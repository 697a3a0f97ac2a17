// IBFMoveableData: moving the whole object, or the parts that selection keys name.
#pragma once

#include "Platform/Core/Math/Vector.h"
#include "Platform/Object/Interface.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

#include <vector>

class UBFMoveableData : public UInterface
{
	DECLARE_CLASS(UBFMoveableData, UInterface)
};

class IBFMoveableData
{
	DECLARE_INTERFACE(IBFMoveableData, UBFMoveableData)

public:
	// Whether anything moved.
	virtual bool OffsetObjectPosition(const FVector& Offset)
	{
		(void)Offset;
		return false;
	}
	virtual bool OffsetObjectPosition(const std::vector<FBFSelectionKey>& Keys, const FVector& Offset)
	{
		(void)Keys;
		(void)Offset;
		return false;
	}
};
