// FBFNodeChainPoint: one node of a polyline's chain as the mesh generators read it: the node's plan
// coordinates and its object id.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"

struct FBFNodeChainPoint
{
	FVector2D Point;
	FGuid NodeId;
};
