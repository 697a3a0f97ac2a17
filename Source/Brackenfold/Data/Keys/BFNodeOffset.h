// FBFNodeOffset: a node and its displacement in plan, as the move tool keeps them.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFNodeData.h"

struct FBFNodeOffset
{
	DECLARE_STRUCT(FBFNodeOffset)

	TObjectPtr<UBFNodeData> Node;
	// Not reflected.
	FVector2D Offset = FVector2D(0.0, 0.0);
};
