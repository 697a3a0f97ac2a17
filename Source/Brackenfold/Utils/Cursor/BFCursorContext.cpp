/*
 * Re-derives the cursor's point on a working plane while the ray and view stay as they were
 * traced. Moves into an object's space or along a constraint go through
 * FBFPlanePoint::TransformBy, whose stack GetProjectedOntoPlane replays on another plane.
 * EvaluateSnapping settles the plane height first, then stores the tools manager's winner as the
 * effective point. The constraints measure from the anchor's effective point, move the raw point
 * and drop the snap.
 */
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"

#include "Platform/Core/Math/Vector4.h"
#include "Platform/Framework/Engine/SceneView.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorSnapping.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Spatial/BFUtils2DSpatial.h"

#include <algorithm>
#include <cmath>

namespace
{
	// The squared length below which a vector counts as zero: the single-precision 1e-5, squared.
	constexpr double PlaneVectorBound = double(1e-5f) * double(1e-5f);

	// Unit length, unchanged at exactly unit length, zero when shorter than 1e-4.
	FVector NormalizedOrZero(const FVector& V)
	{
		const double LengthSquared = V.SizeSquared();
		if (LengthSquared == 1.0)
		{
			return V;
		}
		return LengthSquared < 1e-8 ? FVector() : V / std::sqrt(LengthSquared);
	}
} // namespace

FBFCursorContext::FBFCursorContext(const FVector2D& InScreenPosition, const FPlane& WorkPlane, const FVector& InRayOrigin,
	const FVector& InRayDirection, const FSceneViewProjectionData& InProjectionData, float InFOV, float InViewportWidth,
	float InViewportHeight)
	: RayOrigin(InRayOrigin)
	, RayDirection(InRayDirection)
	, ProjectionData(InProjectionData)
	, ScreenPosition(InScreenPosition)
	, FOV(InFOV)
	, ViewportWidth(InViewportWidth)
	, ViewportHeight(InViewportHeight)
	, Point(FBFPlanePoint::FromRay(InRayOrigin, InRayDirection, WorkPlane))
{
}

// The ray, the view and the snapped point take no part, so contexts that differ only in their snap
// compare equal.
bool FBFCursorContext::Equals(const FBFCursorContext& Other) const
{
	return Point.Equals(Other.Point) && std::fabs(ScreenPosition.X - Other.ScreenPosition.X) <= 1e-4
		&& std::fabs(ScreenPosition.Y - Other.ScreenPosition.Y) <= 1e-4;
}

FBFCursorContext FBFCursorContext::GetInLocalSpace(const IBFPlaceableData* Object) const
{
	FBFCursorContext Result = *this;
	if (Object != nullptr)
	{
		Result.Point = Point.GetInLocalSpace(Object);
		if (SnappedPoint)
		{
			Result.SnappedPoint = SnappedPoint->GetInLocalSpace(Object);
		}
	}
	return Result;
}

FBFCursorContext FBFCursorContext::GetProjectedOntoPlane(const FPlane& Plane) const
{
	if (Plane.Equals(Point.Plane, 1e-4))
	{
		return *this;
	}
	FBFCursorContext Result = *this;
	Result.SnappedPoint.reset();
	Result.Point = FBFPlanePoint::FromRay(RayOrigin, RayDirection, Plane);
	// The fresh hit lies in the ray's space; replaying the transforms oldest first brings it back
	// to, say, an object's local space. With rotations or scales among them, another order would
	// land elsewhere.
	for (const FTransform& Transform : Point.AppliedTransforms)
	{
		Result.Point = Result.Point.TransformBy(Transform);
	}
	return Result;
}

float FBFCursorContext::GetWorldSizePerPixel(bool bFromCameraHeight) const
{
	const float HalfTangent = std::tan(FOV * 0.008726646f);
	float Size = 0.0f;
	if (bFromCameraHeight)
	{
		Size = HalfTangent * static_cast<float>(RayOrigin.Z);
	}
	else
	{
		const double Distance = FVector::Dist(RayOrigin, GetEffectivePoint().WorldLocation);
		// With FOV 90 (half tangent 1), distance 1000 and a viewport 1000 wide, the result is 2
		// units per pixel; a point 50 away counts as 200 away and gives 0.4.
		Size = 2.0f * HalfTangent * std::clamp(static_cast<float>(Distance), 200.0f, 20000.0f);
	}
	return Size / ViewportWidth;
}

FVector FBFCursorContext::DeprojectScreenPoint(const FVector2D& ScreenPoint) const
{
	// Fractions of a pixel are cut off, then pixels become device coordinates from -1 to 1 with y
	// upward: in a 1000 by 500 viewport, (250.7, 125) gives (-0.5, 0.5).
	const float X = static_cast<float>(std::trunc(ScreenPoint.X)) / ViewportWidth;
	const float Y = static_cast<float>(std::trunc(ScreenPoint.Y)) / ViewportHeight;
	const FVector4 Device(2.0 * X - 1.0, 1.0 - 2.0 * Y, 1.0, 1.0);
	const FVector4 World = GetViewProjectionMatrix().Inverse().TransformFVector4(Device);
	if (World.W != 0.0)
	{
		return FVector(World.X / World.W, World.Y / World.W, World.Z / World.W);
	}
	return FVector(World.X, World.Y, World.Z);
}

FConvexVolume FBFCursorContext::GetScreenRectFrustum(FIntRect& Rect) const
{
	Rect.Min.X = std::max(Rect.Min.X, 0);
	Rect.Min.Y = std::max(Rect.Min.Y, 0);
	// Holding Max to Min last keeps the rectangle from turning inside out: one wholly past the
	// right edge shrinks to zero width.
	Rect.Max.X = std::max(std::min(Rect.Max.X, static_cast<int32>(ViewportWidth)), Rect.Min.X);
	Rect.Max.Y = std::max(std::min(Rect.Max.Y, static_cast<int32>(ViewportHeight)), Rect.Min.Y);

	const FVector Corners[4] = {
		DeprojectScreenPoint(FVector2D(Rect.Min.X, Rect.Min.Y)),
		DeprojectScreenPoint(FVector2D(Rect.Max.X, Rect.Min.Y)),
		DeprojectScreenPoint(FVector2D(Rect.Max.X, Rect.Max.Y)),
		DeprojectScreenPoint(FVector2D(Rect.Min.X, Rect.Max.Y)),
	};
	const FVector& Origin = ProjectionData.ViewOrigin;
	const bool bPerspective = ProjectionData.IsPerspectiveProjection();
	std::vector<FPlane> Planes;
	for (int32 Side = 0; Side < 4; ++Side)
	{
		const FVector& A = Corners[Side];
		const FVector& B = Corners[(Side + 1) % 4];
		// In perspective a side plane holds an edge and the view origin, in a parallel view an
		// edge and the ray direction. The order of the corners makes the normals point outward; an
		// edge of no length gives a zero normal.
		const FVector Normal = NormalizedOrZero(bPerspective ? (B - A) ^ (Origin - A) : (B - A) ^ (-RayDirection));
		Planes.emplace_back(Normal, Normal | A);
	}

	const FMatrix M = GetViewProjectionMatrix();
	// Points inside have a clip Z no greater than W, so the near plane is column 3 less column 2,
	// negated to face outward. Dividing the offset by the same length keeps it in world units.
	const FVector Near(M.M[0][3] - M.M[0][2], M.M[1][3] - M.M[1][2], M.M[2][3] - M.M[2][2]);
	if (Near.SizeSquared() > PlaneVectorBound)
	{
		const double Length = Near.Size();
		Planes.emplace_back(-Near / Length, (M.M[3][3] - M.M[3][2]) / Length);
	}
	const FVector Far(M.M[0][2], M.M[1][2], M.M[2][2]);
	if (Far.SizeSquared() > PlaneVectorBound)
	{
		const double Length = Far.Size();
		Planes.emplace_back(-Far / Length, M.M[3][2] / Length);
	}
	else
	{
		// A far plane at infinity: bound the volume 99999 units ahead of the view.
		const FVector Forward = ProjectionData.ViewRotationMatrix.GetColumn(2);
		Planes.emplace_back(Forward, (Origin + Forward * 99999.0) | Forward);
	}
	return FConvexVolume(Planes);
}

FBFAppSnapState FBFCursorContext::EvaluateSnapping(IBFCursorSnapping& ToolsManager)
{
	FBFSnapPlaneContext PlaneContext = ToolsManager.GetSnapPlaneContext(*this);
	const std::optional<float> Target = PlaneContext.GetTargetHeight();
	if (Target && std::fabs(double(*Target) - Point.Plane.W) > 1.0)
	{
		*this = GetProjectedOntoPlane(FPlane(0.0, 0.0, 1.0, *Target));
		// The first plane context was asked for with the cursor before its move, so it is asked
		// for again.
		PlaneContext = ToolsManager.GetSnapPlaneContext(*this);
	}
	FBFAppSnapState State = ToolsManager.EvaluateSnapCandidates(*this, PlaneContext);
	if (State.bValid)
	{
		SnappedPoint = State.SnappedPoint;
	}
	return State;
}

void FBFCursorContext::TranslatePointTo(const FVector2D& Target)
{
	const FVector2D Step = Target - Point.Point2D;
	const double DistanceSquared = Step | Step;
	// A step of 1e-4 or less adds no transform to the point's stack, though the snap is still
	// dropped.
	if (DistanceSquared > 1e-8)
	{
		const FVector2D Unit = Step / std::sqrt(DistanceSquared);
		const double Length = static_cast<float>(std::sqrt(DistanceSquared));
		Point = Point.TransformBy(FTransform(FVector(Unit.X * Length, Unit.Y * Length, 0.0)));
	}
	SnappedPoint.reset();
}

FBFCursorContext FBFCursorContext::ConstrainToDistance(const FBFCursorContext& Anchor, float Distance) const
{
	FBFCursorContext Result = *this;
	const FVector2D AnchorPoint = Anchor.GetEffectivePoint().Point2D;
	const FVector2D Offset = GetEffectivePoint().Point2D - AnchorPoint;
	// On the anchor itself there is no direction, and the result lies on the anchor whatever the
	// distance.
	const FVector2D Direction = (Offset | Offset) > 1e-8 ? Offset / std::sqrt(Offset | Offset) : FVector2D();
	const FVector2D Target = AnchorPoint + Direction * double(Distance);
	// The direction comes from the effective point but the step from the raw one, which is what
	// moves. Anchor (0, 0), snap (3, 4) and distance 10 give target (6, 8); from a raw point (3,
	// 5) the step is (3, 3).
	const FVector2D Step = Target - Result.Point.Point2D;
	Result.Point = Result.Point.TransformBy(FTransform(FVector(Step.X, Step.Y, 0.0)));
	Result.SnappedPoint.reset();
	return Result;
}

FBFCursorContext FBFCursorContext::ConstrainToAxes(const FBFCursorContext& Anchor, const FVector2D& Axis) const
{
	FBFCursorContext Result = *this;
	const FVector2D P = Result.Point.Point2D;
	const FVector2D A = Anchor.GetEffectivePoint().Point2D;
	FVector2D Along = Axis;
	FVector2D Across = BFUtils2D::RotateByDegrees(Axis, 90.0);
	const FVector2D OnAxis = BFUtils2D::ProjectPointOnLine(P, A, Along);
	const FVector2D OnPerpendicular = BFUtils2D::ProjectPointOnLine(P, A, Across);
	// With anchor (0, 0), axis (1, 0) and cursor (3, 5) the projections are (3, 0) and (0, 5);
	// squared distances 9 and 25 choose (0, 5).
	const FVector2D Kept = FVector2D::DistSquared(OnPerpendicular, A) > FVector2D::DistSquared(OnAxis, A) ? OnPerpendicular : OnAxis;
	Result.TranslatePointTo(Kept);
	return Result;
}

FBFCursorContext FBFCursorContext::ConstrainToAngle(const FBFCursorContext& Anchor, const FVector2D& Reference, float AngleDegrees) const
{
	FBFCursorContext Result = *this;
	const FVector2D A = Anchor.GetEffectivePoint().Point2D;
	FVector2D Direction = BFUtils2D::RotateByDegrees(Reference - A, AngleDegrees);
	// This is a full line, not a ray, so the cursor may land on either side of the anchor.
	Result.TranslatePointTo(BFUtils2D::ProjectPointOnLine(Result.Point.Point2D, A, Direction));
	return Result;
}

std::optional<FVector2D> FBFCursorContext::ProjectWorldToScreen(const FVector& WorldPoint) const
{
	return FSceneView::ProjectWorldToScreen(WorldPoint, GetViewProjectionMatrix(), ViewportWidth, ViewportHeight);
}
