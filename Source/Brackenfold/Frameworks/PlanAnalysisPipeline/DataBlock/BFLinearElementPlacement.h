// FBFLinearElementPlacement: a linear product the frames analysis lays between two plan points
// that are not a drawn segment (a bay's purlins).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Structures/BFStructuralProductPrecursor.h"
#include "Source/Brackenfold/Enums/BFStructuralRole.h"

struct FBFLinearElementPlacement
{
	FGuid OwnerId;
	FVector2D Start;
	FVector2D End;
	FBFStructuralProductPrecursor Precursor;
	// The bay corner the placement was made from.
	int32 PrecursorIndex = -1;
	EBFStructuralRole Role = EBFStructuralRole::Undefined;
};
