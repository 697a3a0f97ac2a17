/*
 * Converts between screen positions and world space using just the matrices and sizes passed in.
 * One direction unprojects a pixel at two depths to form a ray; the other takes a point to clip
 * space, divides by W and scales to the view.
 */
#include "Platform/Framework/Engine/SceneView.h"

#include "Platform/Core/Math/Vector4.h"

#include <cmath>

namespace
{
FVector ToWorld(const FMatrix& InvViewProjectionMatrix, double X, double Y, double Depth)
{
	const FVector4 Homogeneous = InvViewProjectionMatrix.TransformFVector4(FVector4(X, Y, Depth, 1.0));
	const FVector Point(Homogeneous.X, Homogeneous.Y, Homogeneous.Z);
	// With W at zero there is nothing to divide by, so the undivided point is returned.
	return Homogeneous.W != 0.0 ? Point / Homogeneous.W : Point;
}
}

void FSceneView::DeprojectScreenToWorld(const FVector2D& ScreenPosition, const FIntRect& ViewRect, const FMatrix& InvViewProjectionMatrix,
	FVector& OutWorldOrigin, FVector& OutWorldDirection)
{
	const double PixelX = std::trunc(ScreenPosition.X);
	const double PixelY = std::trunc(ScreenPosition.Y);
	const double NormalizedX = (PixelX - ViewRect.Min.X) / static_cast<double>(ViewRect.Width());
	const double NormalizedY = (PixelY - ViewRect.Min.Y) / static_cast<double>(ViewRect.Height());
	const double ScreenSpaceX = (NormalizedX - 0.5) * 2.0;
	// Screen rows grow downwards while clip Y grows upwards, hence the flip: in a view 100 high,
	// row 0 gives 1 and row 50 gives 0.
	const double ScreenSpaceY = ((1.0 - NormalizedY) - 0.5) * 2.0;
	const FVector RayStart = ToWorld(InvViewProjectionMatrix, ScreenSpaceX, ScreenSpaceY, 1.0);
	// A smaller reversed depth lies farther away, so the ray points into the scene.
	const FVector RayEnd = ToWorld(InvViewProjectionMatrix, ScreenSpaceX, ScreenSpaceY, 0.01);
	OutWorldOrigin = RayStart;
	OutWorldDirection = (RayEnd - RayStart).GetSafeNormal();
}

std::optional<FVector2D> FSceneView::ProjectWorldToScreen(const FVector& WorldPosition, const FMatrix& ViewProjectionMatrix, double Width, double Height)
{
	const FVector4 Clip = ViewProjectionMatrix.TransformPosition(WorldPosition);
	// Written as a negation so that NaN is rejected as well.
	if (!(Clip.W > 0.0))
	{
		return std::nullopt;
	}
	const float InverseW = static_cast<float>(1.0 / Clip.W);
	const float ScreenX = static_cast<float>((InverseW * Clip.X + 1.0) * 0.5) * static_cast<float>(Width);
	const float ScreenY = static_cast<float>(0.5 - InverseW * Clip.Y * 0.5) * static_cast<float>(Height);
	return FVector2D(ScreenX, ScreenY);
}
