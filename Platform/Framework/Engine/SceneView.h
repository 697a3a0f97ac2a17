// FSceneView: what a view does with its matrices beyond drawing: turning a screen position back
// into a world ray.
#pragma once

#include "Platform/Core/Math/IntRect.h"
#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"

class FSceneView
{
public:
	// The ray through the pixel that holds the screen position (fractions are dropped): its origin
	// on the near plane (reversed depth 1) and its unit direction.
	static void DeprojectScreenToWorld(const FVector2D& ScreenPosition, const FIntRect& ViewRect, const FMatrix& InvViewProjectionMatrix,
		FVector& OutWorldOrigin, FVector& OutWorldDirection);
};
