// FBFCursorContext: the cursor as a tool sees it on each mouse event: the camera and the ray under
// the cursor, the view the trace was made in, the cursor's point on the working plane and, when
// snapping chose one, the snapped point. A value: every operation but EvaluateSnapping returns a
// new context. The effective point is the snapped point when set, else the cursor point.
#pragma once

#include "Platform/Core/Math/ConvexVolume.h"
#include "Platform/Core/Math/IntRect.h"
#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Engine/SceneViewProjectionData.h"
#include "Source/Brackenfold/Utils/Cursor/BFAppSnapState.h"
#include "Source/Brackenfold/Utils/Cursor/BFPlanePoint.h"

#include <optional>

class IBFCursorSnapping;
class IBFPlaceableData;

struct FBFCursorContext
{
	FVector RayOrigin;
	FVector RayDirection;
	FSceneViewProjectionData ProjectionData;
	FVector2D ScreenPosition;
	float FOV = 90.0f;
	float ViewportWidth = 0.0f;
	float ViewportHeight = 0.0f;
	FBFPlanePoint Point;
	std::optional<FBFPlanePoint> SnappedPoint;

	FBFCursorContext() = default;
	// The cursor point is where the ray meets the working plane; no snapped point.
	FBFCursorContext(const FVector2D& InScreenPosition, const FPlane& WorkPlane, const FVector& InRayOrigin, const FVector& InRayDirection,
		const FSceneViewProjectionData& InProjectionData, float InFOV, float InViewportWidth, float InViewportHeight);

	const FBFPlanePoint& GetEffectivePoint() const { return SnappedPoint ? *SnappedPoint : Point; }
	bool HasSnappedPoint() const { return SnappedPoint.has_value(); }
	bool HasCursorHit() const { return Point.bHitPlane; }
	// The cursor points equal and the screen positions within 1e-4.
	bool Equals(const FBFCursorContext& Other) const;

	[[nodiscard]] FBFCursorContext GetInLocalSpace(const IBFPlaceableData* Object) const;
	// Unchanged when the plane's components lie within 1e-4 of the cursor point's plane; else
	// the ray met anew with the plane, the old transforms replayed, no snapped point.
	[[nodiscard]] FBFCursorContext GetProjectedOntoPlane(const FPlane& Plane) const;
	template <typename RecordType> [[nodiscard]] FBFCursorContext GetProjectedOntoObjectPlane(const RecordType& Record) const
	{
		return GetProjectedOntoPlane(Record.WorkingPlane);
	}
	// The world size of one pixel at the cursor: from the camera's height with bFromCameraHeight,
	// else from the distance to the effective point, clamped to 200..20000.
	float GetWorldSizePerPixel(bool bFromCameraHeight) const;

	FMatrix GetViewProjectionMatrix() const { return ProjectionData.ComputeViewProjectionMatrix(); }
	// The viewport pixel (from the top-left, y down) of a world point; unset for a point at or
	// behind the camera plane (W <= 0 or not a number).
	[[nodiscard]] std::optional<FVector2D> ProjectWorldToScreen(const FVector& WorldPoint) const;
	// The world point on the near plane under a screen position.
	FVector DeprojectScreenPoint(const FVector2D& ScreenPoint) const;
	// The volume seen through the screen rectangle (outward normals); the rectangle is clamped to
	// the viewport in place.
	FConvexVolume GetScreenRectFrustum(FIntRect& Rect) const;

	// With a focused level, moves the cursor onto the tool's working height when it lies more than
	// 1 unit off it (the plane context is then built again), then lets the tools manager snap; the
	// snapped point of a valid state becomes SnappedPoint.
	FBFAppSnapState EvaluateSnapping(IBFCursorSnapping& ToolsManager);

	// The cursor moved to the distance from the anchor's effective point, along its direction.
	[[nodiscard]] FBFCursorContext ConstrainToDistance(const FBFCursorContext& Anchor, float Distance) const;
	// The cursor moved onto the axis through the anchor, or onto its perpendicular, whichever
	// projection lies farther from the anchor (the axis on a tie).
	[[nodiscard]] FBFCursorContext ConstrainToAxes(const FBFCursorContext& Anchor, const FVector2D& Axis) const;
	// The cursor moved onto the line through the anchor along (Reference - anchor) turned by the angle.
	[[nodiscard]] FBFCursorContext ConstrainToAngle(const FBFCursorContext& Anchor, const FVector2D& Reference, float AngleDegrees) const;

private:
	// Moves the cursor point by the step from its 2D point to Target and clears the snapped point.
	void TranslatePointTo(const FVector2D& Target);
};
