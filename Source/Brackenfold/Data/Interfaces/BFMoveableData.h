// IBFMoveableData: moving one selected part, or the whole object.
#pragma once

#include "Platform/Core/Math/Vector.h"
#include "Platform/Object/Interface.h"

struct FBFSelectionKey;

class UBFMoveableData : public UInterface
{
	DECLARE_CLASS(UBFMoveableData, UInterface)
};

class IBFMoveableData
{
	DECLARE_INTERFACE(IBFMoveableData, UBFMoveableData)

public:
	virtual bool OffsetSubObjectPosition(const FBFSelectionKey& Key, const FVector& Offset)
	{
		(void)Key;
		(void)Offset;
		return false;
	}
	virtual void OffsetObjectPosition(const FVector& Offset) { (void)Offset; }
};
