// FBFWallRecord: one wall of a level as the wall stages see it: its base line, the thickness of
// all its layers and the instances of those layers.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"

struct FBFWallRecord
{
	FVector2D Start;
	FVector2D End;
	double TotalThickness = 0.0;
	TSet<FGuid> LayerInstanceIds;
};
