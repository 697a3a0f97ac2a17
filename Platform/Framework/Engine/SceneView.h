// FSceneView: one view being drawn (its family, projection and the rectangle it covers in the scene
// textures), and what a view does with its matrices beyond drawing: turning a screen position back
// into a world ray, and a world point into a screen position.
#pragma once

#include "Platform/Core/Math/IntRect.h"
#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Engine/SceneViewProjectionData.h"

#include <optional>

class FSceneViewFamily;

class FSceneView
{
public:
	const FSceneViewFamily* Family = nullptr;
	FSceneViewProjectionData ProjectionData;
	// The rectangle the view covers in the scene textures.
	FIntRect UnscaledViewRect;

	FMatrix GetViewProjectionMatrix() const { return ProjectionData.ComputeViewProjectionMatrix(); }
	// A projection with 1 or more in its bottom-right element is orthographic.
	bool IsOrthographic() const { return ProjectionData.ProjectionMatrix.M[3][3] >= 1.0; }

	// The ray through the pixel that holds the screen position (fractions are dropped): its origin
	// on the near plane (reversed depth 1) and its unit direction.
	static void DeprojectScreenToWorld(const FVector2D& ScreenPosition, const FIntRect& ViewRect, const FMatrix& InvViewProjectionMatrix,
		FVector& OutWorldOrigin, FVector& OutWorldDirection);
	// The pixel of a world point in a view of the size (from the top-left, y down): with the clip
	// position (X, Y, W), x = (X/W + 1)/2 * Width and y = (1 - Y/W)/2 * Height. Unset for a point at
	// or behind the camera plane (W <= 0 or not a number); orthographic views always have W = 1.
	[[nodiscard]] static std::optional<FVector2D> ProjectWorldToScreen(const FVector& WorldPosition, const FMatrix& ViewProjectionMatrix,
		double Width, double Height);
};
