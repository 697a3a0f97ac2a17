// FSceneViewProjectionData: the projection of a view as the local player reports it: where the
// view is, how it is turned, how it projects, and the rectangles it draws into. Matrices use row
// vectors; the projection has reversed depth (the near plane at depth 1).
#pragma once

#include "Platform/Core/Math/IntRect.h"
#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/TranslationMatrix.h"
#include "Platform/Core/Math/Vector.h"

struct FSceneViewProjectionData
{
	FVector ViewOrigin;
	FMatrix ViewRotationMatrix;
	FMatrix ProjectionMatrix;
	FIntRect ViewRect;
	FIntRect ConstrainedViewRect;

	// Translation by minus the view origin, then the view rotation, then the projection.
	FMatrix ComputeViewProjectionMatrix() const { return FTranslationMatrix(-ViewOrigin) * ViewRotationMatrix * ProjectionMatrix; }
	bool IsPerspectiveProjection() const { return ProjectionMatrix.M[3][3] < 1.0; }
};
