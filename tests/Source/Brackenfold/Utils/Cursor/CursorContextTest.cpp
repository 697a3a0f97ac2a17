// Plane points and cursor contexts: projection onto planes, constraints, the pixel size, screen
// frustums, snapping through a stubbed tools manager, and the drive directions of a polyline.
#include "Platform/Core/Math/OrthoMatrix.h"
#include "Platform/Core/Math/ProjectionMatrices.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorSnapping.h"
#include "Source/Brackenfold/Utils/Spatial/BFUtils2DSpatial.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
	// A plane (0, 0, 1, W) holds the points whose Z equals W, so this one is the plane at height
	// 0.
	const FPlane Ground(0, 0, 1, 0);

	// A camera 1000 above the origin looking straight down.
	FBFCursorContext ContextLookingDown(const FPlane& Plane = Ground, const FVector& Target = FVector(0, 0, 0))
	{
		// The ray starts 1000 above Target and points down, so on a horizontal plane the cursor's
		// point has Target's X and Y. The view angle is 90 degrees and the viewport is 800 by 600.
		return FBFCursorContext(
			FVector2D(400, 300), Plane, Target + FVector(0, 0, 1000), FVector(0, 0, -1), FSceneViewProjectionData(), 90.0f, 800.0f, 600.0f);
	}

	// A placeable object with a fixed transform.
	struct FFixedPlaceable : IBFPlaceableData
	{
		FTransform Transform;
		FTransform GetTransform() const override { return Transform; }
	};

	TEST(PlanePoint, A2DPointOnThePlaneAtW300LiesAt300)
	{
		const FBFPlanePoint Point(FVector2D(10, 20), FPlane(0, 0, 1, 300));
		// The missing third coordinate comes from the plane: (10, 20) with W 300 gives Z 300. A
		// point built this way has not been met by a ray, so bHitPlane stays false below.
		EXPECT_EQ(Point.WorldLocation, FVector(10, 20, 300));
		EXPECT_TRUE(Point.AppliedTransforms.empty());
		EXPECT_FALSE(Point.bHitPlane);
	}

	TEST(PlanePoint, ZeroScaleLeavesThePointAndAppendsTheIdentity)
	{
		FFixedPlaceable Object;
		// A scale of zero cannot be inverted, so there is no local position to compute. The point
		// stays where it is, and an identity is appended in place of the transform.
		Object.Transform = FTransform(FQuat(), FVector(5, 5, 5), FVector(0, 0, 0));
		const FBFPlanePoint Point(FVector2D(10, 20), Ground);
		const FBFPlanePoint Local = Point.GetInLocalSpace(&Object);
		EXPECT_EQ(Local.WorldLocation, Point.WorldLocation);
		ASSERT_EQ(Local.AppliedTransforms.size(), 1u);
		EXPECT_TRUE(Local.AppliedTransforms[0].Equals(FTransform()));
		// With no object nothing is appended, unlike the zero scale, which still adds one entry.
		EXPECT_EQ(Point.GetInLocalSpace(nullptr).AppliedTransforms.size(), 0u);
	}

	TEST(CursorContext, ProjectionOntoANearlyEqualPlaneKeepsTheSnappedPoint)
	{
		FBFCursorContext Context = ContextLookingDown();
		Context.SnappedPoint = FBFPlanePoint(FVector2D(1, 1), Ground);
		// A height difference of 0.00005 counts as the same plane and keeps the snap, while 0.001
		// counts as a new plane and drops it.
		EXPECT_TRUE(Context.GetProjectedOntoPlane(FPlane(0, 0, 1, 0.00005)).HasSnappedPoint());
		const FBFCursorContext Moved = Context.GetProjectedOntoPlane(FPlane(0, 0, 1, 0.001));
		EXPECT_FALSE(Moved.HasSnappedPoint());
		EXPECT_NEAR(Moved.Point.WorldLocation.Z, 0.001, 1e-4) << "met in single precision";
	}

	TEST(CursorContext, ProjectionReplaysTheAppliedTransforms)
	{
		FBFCursorContext Context = ContextLookingDown();
		// Shifts the point to X 7 and leaves that shift in its list of applied transforms.
		Context.Point = Context.Point.TransformBy(FTransform(FVector(7, 0, 0)));
		const FBFCursorContext Moved = Context.GetProjectedOntoPlane(FPlane(0, 0, 1, 100));
		// The ray itself meets the plane at height 100 at X 0. Applying the recorded shift again
		// brings the point back to 7. The list still has one entry, so replaying a transform does
		// not record it twice.
		EXPECT_NEAR(Moved.Point.WorldLocation.X, 7.0, 1e-9);
		EXPECT_NEAR(Moved.Point.WorldLocation.Z, 100.0, 1e-3);
		EXPECT_EQ(Moved.Point.AppliedTransforms.size(), 1u);
	}

	TEST(CursorContext, AParallelRayGivesTheOriginWithoutAHit)
	{
		const FBFCursorContext Context(
			FVector2D(0, 0), Ground, FVector(5, 5, 10), FVector(1, 0, 0), FSceneViewProjectionData(), 90.0f, 800.0f, 600.0f);
		EXPECT_FALSE(Context.HasCursorHit());
		// The fallback is the world origin and not the ray's start at (5, 5, 10), so a caller has
		// to ask HasCursorHit() to tell it from a real hit there.
		EXPECT_EQ(Context.Point.WorldLocation, FVector(0, 0, 0));
		const FBFCursorContext Behind(
			FVector2D(0, 0), Ground, FVector(0, 0, -10), FVector(0, 0, -1), FSceneViewProjectionData(), 90.0f, 800.0f, 600.0f);
		EXPECT_TRUE(Behind.HasCursorHit()) << "a hit behind the ray's origin counts";
	}

	TEST(CursorContext, PixelSizeClampsTheDistance)
	{
		// The factor is pi / 360, which halves the angle and turns it into radians. For 90 degrees
		// the tangent is 1.
		const float HalfTangent = std::tan(90.0f * 0.008726646f);
		const struct
		{
			double Distance;
			float Used;
		} Cases[] = {{50, 200}, {30000, 20000}, {1000, 1000}};
		for (const auto& Case : Cases)
		{
			const FBFCursorContext Context(FVector2D(0, 0), Ground, FVector(0, 0, Case.Distance), FVector(0, 0, -1),
				FSceneViewProjectionData(), 90.0f, 800.0f, 600.0f);
			// The visible width at the used distance, divided by the viewport's 800 pixels. At
			// 1000 this is 2 * 1 * 1000 / 800 = 2.5 units per pixel.
			EXPECT_FLOAT_EQ(Context.GetWorldSizePerPixel(false), 2.0f * HalfTangent * Case.Used / 800.0f) << Case.Distance;
		}
		// With true the factor of 2 is absent, so the same camera gives 1.25.
		EXPECT_FLOAT_EQ(ContextLookingDown().GetWorldSizePerPixel(true), HalfTangent * 1000.0f / 800.0f);
	}

	TEST(CursorContext, ConstraintsMoveThePointAndClearTheSnap)
	{
		FBFCursorContext Anchor = ContextLookingDown();
		// The cursor lies at (3, 4) and the anchor at the origin, 5 apart, so the results below
		// can be worked out by hand.
		FBFCursorContext Cursor = ContextLookingDown(Ground, FVector(3, 4, 0));
		Cursor.SnappedPoint = FBFPlanePoint(FVector2D(3, 4), Ground);

		// The offset keeps its direction and is scaled by 10 / 5, which turns (3, 4) into (6, 8).
		const FBFCursorContext AtDistance = Cursor.ConstrainToDistance(Anchor, 10.0f);
		EXPECT_NEAR(AtDistance.Point.Point2D.X, 6.0, 1e-6);
		EXPECT_NEAR(AtDistance.Point.Point2D.Y, 8.0, 1e-6);
		EXPECT_FALSE(AtDistance.HasSnappedPoint());

		// With no offset there is no direction to scale along, so the requested distance cannot be
		// applied.
		const FBFCursorContext OnAnchor = Anchor.ConstrainToDistance(Anchor, 10.0f);
		EXPECT_EQ(OnAnchor.Point.Point2D, Anchor.Point.Point2D) << "a cursor on the anchor stays";

		// The cursor is projected onto the given axis, giving (3, 0), and onto its perpendicular,
		// giving (0, 4). The projection farther from the anchor wins.
		const FBFCursorContext OnAxis = Cursor.ConstrainToAxes(Anchor, FVector2D(1, 0));
		EXPECT_NEAR(OnAxis.Point.Point2D.X, 0.0, 1e-5) << "the perpendicular lies farther";
		EXPECT_NEAR(OnAxis.Point.Point2D.Y, 4.0, 1e-5);
		// On the diagonal between the axes the tie keeps the given axis.
		const FBFCursorContext Diagonal = ContextLookingDown(Ground, FVector(5, 5, 0)).ConstrainToAxes(Anchor, FVector2D(1, 0));
		EXPECT_NEAR(Diagonal.Point.Point2D.X, 5.0, 1e-5);
		EXPECT_NEAR(Diagonal.Point.Point2D.Y, 0.0, 1e-5);

		// The line at 90 degrees from (1, 0) is the Y axis. The cursor is projected onto it, so
		// the result is 4 from the anchor and not the original 5.
		const FBFCursorContext AtAngle = Cursor.ConstrainToAngle(Anchor, FVector2D(1, 0), 90.0f);
		EXPECT_NEAR(AtAngle.Point.Point2D.X, 0.0, 1e-5);
		EXPECT_NEAR(AtAngle.Point.Point2D.Y, 4.0, 1e-5);
	}

	TEST(CursorContext, ScreenRectFrustums)
	{
		FSceneViewProjectionData View;
		View.ViewOrigin = FVector(0, 0, 1000);
		// Looking straight down: view X (right) is world Y, view Y (up) world X, view Z (forward) world -Z.
		View.ViewRotationMatrix = FMatrix(FPlane(0, 1, 0, 0), FPlane(1, 0, 0, 0), FPlane(0, 0, -1, 0), FPlane(0, 0, 0, 1));
		// The first argument is half the 90 degree view angle, in radians.
		View.ProjectionMatrix = FReversedZPerspectiveMatrix(0.7853981633974483, 800.0, 600.0, 10.0);
		FBFCursorContext Perspective(FVector2D(400, 300), Ground, View.ViewOrigin, FVector(0, 0, -1), View, 90.0f, 800.0f, 600.0f);
		// A square of 20 pixels around the middle of the screen. At a distance of 1000 a pixel
		// covers 2.5 units, so the frustum reaches about 25 units to each side on the ground: the
		// origin is inside and X 500 is outside.
		FIntRect Rect(390, 290, 410, 310);
		const FConvexVolume Frustum = Perspective.GetScreenRectFrustum(Rect);
		ASSERT_EQ(Frustum.Planes.size(), 6u);
		const FPlane& Far = Frustum.Planes[5];
		// The planes face outwards, so a point inside gives a negative distance.
		EXPECT_NEAR(Far.PlaneDot(View.ViewOrigin), -99999.0, 1e-3) << "the last plane lies 99999 ahead";
		EXPECT_TRUE(Frustum.IntersectPoint(FVector(0, 0, 0)));
		EXPECT_FALSE(Frustum.IntersectPoint(FVector(500, 0, 0)));

		View.ProjectionMatrix = FReversedZOrthoMatrix(400.0, 300.0, 0.0001, 0.0);
		FBFCursorContext Orthographic(FVector2D(400, 300), Ground, View.ViewOrigin, FVector(0, 0, -1), View, 90.0f, 800.0f, 600.0f);
		// The rectangle is corrected in place, so it cannot be const. X is cut from -50 and 900 to
		// 0 and 800. The lower Y bound of 290 is above the upper one of 280, so the upper one is
		// raised to 290.
		FIntRect Clamped(-50, 290, 900, 280);
		const FConvexVolume Box = Orthographic.GetScreenRectFrustum(Clamped);
		EXPECT_EQ(Clamped, FIntRect(0, 290, 800, 290)) << "clamped to the viewport, max at least min";
		// The first four planes are the sides. In an orthographic view they run along the ray and
		// do not spread out from the eye, so each normal is at right angles to it.
		for (int32 Side = 0; Side < 4; ++Side)
		{
			EXPECT_NEAR(Box.Planes[Side].GetNormal() | FVector(0, 0, -1), 0.0, 1e-9) << "side " << Side << " is parallel to the ray";
		}
	}

	// A tools manager that answers a custom plane on a focused level and snaps to a fixed point.
	struct FStubSnapping : IBFCursorSnapping
	{
		float CustomElevation = 0.0f;
		bool bLevelFocused = true;
		// Counts the requests for planes, which shows whether EvaluateSnapping asked again after
		// moving the cursor to another plane.
		int32 StateRequests = 0;
		// Starts at a value that none of the rows expects, so a snap that was not evaluated cannot
		// pass for one on the ground.
		double SnappedOnPlaneW = -1.0;

		FBFSnapPlaneContext GetSnapPlaneContext(const FBFCursorContext&) override
		{
			++StateRequests;
			FBFSnapPlaneContext PlaneContext;
			PlaneContext.bLevelFocused = bLevelFocused;
			PlaneContext.PlaneMode = EBFSelectionPlaneMode::Custom;
			PlaneContext.Planes = {FBFSnapPlane{EBFSelectionPlaneMode::Custom, FPlane(0, 0, 1, CustomElevation)}};
			return PlaneContext;
		}
		FBFAppSnapState EvaluateSnapCandidates(FBFCursorContext Context, const FBFSnapPlaneContext&) override
		{
			// Keeps the plane that the context arrived on, which tells whether it was projected
			// before the snap was evaluated.
			SnappedOnPlaneW = Context.Point.Plane.W;
			FBFAppSnapState State;
			State.bValid = true;
			State.SnappedPoint = FBFPlanePoint(FVector2D(1, 2), Context.Point.Plane);
			return State;
		}
	};

	TEST(CursorContext, EvaluateSnappingReprojectsOnlyBeyondOneUnitOnAFocusedLevel)
	{
		struct FCase
		{
			float Elevation;
			bool bLevelFocused;
			bool bReprojects;
		};
		// The first row is within one unit of the ground and stays there. The second is beyond it
		// and moves to 1.5. The third is far beyond it but has no focused level, so it stays as
		// well.
		for (const FCase& Case : {FCase{0.5f, true, false}, FCase{1.5f, true, true}, FCase{300.0f, false, false}})
		{
			FStubSnapping Snapping;
			Snapping.CustomElevation = Case.Elevation;
			Snapping.bLevelFocused = Case.bLevelFocused;
			FBFCursorContext Context = ContextLookingDown();
			const FBFAppSnapState Result = Context.EvaluateSnapping(Snapping);
			EXPECT_EQ(Snapping.SnappedOnPlaneW, Case.bReprojects ? Case.Elevation : 0.0) << Case.Elevation;
			// After a move, the planes are requested a second time for the projected cursor, hence
			// 2.
			EXPECT_EQ(Snapping.StateRequests, Case.bReprojects ? 2 : 1) << Case.Elevation;
			ASSERT_TRUE(Context.HasSnappedPoint());
			// The effective point is the stub's snapped (1, 2) and not the cursor's own (0, 0).
			EXPECT_EQ(Context.GetEffectivePoint().Point2D, FVector2D(1, 2));
			EXPECT_TRUE(Result.bValid);
		}
	}

	TEST(CursorContext, EqualityIgnoresTheSnapAndTakesTheTolerance)
	{
		FBFCursorContext A = ContextLookingDown();
		FBFCursorContext B = A;
		B.SnappedPoint = FBFPlanePoint(FVector2D(9, 9), Ground);
		// The same 1e-4 is used twice: on the screen position it is within the tolerance, while on
		// the plane's W below it makes the contexts differ.
		B.ScreenPosition.X += 1e-4;
		EXPECT_TRUE(A.Equals(B));
		B.Point.Plane.W += 1e-4;
		EXPECT_FALSE(A.Equals(B));
	}

	TEST(DriverDirections, EdgesAndTheirPerpendiculars)
	{
		// Each edge gives its direction and the perpendicular. The closed triangle has three
		// edges, hence 6.
		EXPECT_EQ(BFUtils2D::GetDriverDirections({{0, 0}, {10, 0}, {0, 10}}, FVector2D(1, 0), true).size(), 6u);
		const auto Line = BFUtils2D::GetDriverDirections({{0, 0}, {0, 5}}, FVector2D(1, 0), false);
		ASSERT_EQ(Line.size(), 2u);
		// The edge from (0, 0) to (0, 5) is reduced to unit length. Its perpendicular is a quarter
		// turn to the left, (-1, 0).
		EXPECT_EQ(Line[0], FVector2D(0, 1));
		EXPECT_NEAR(Line[1].X, -1.0, 1e-12);
		EXPECT_EQ(BFUtils2D::GetDriverDirections({{0, 0}, {0, 5}, {5, 5}}, FVector2D(1, 0), false).size(), 4u)
			<< "no closing edge when open";
		{
			// The inner block ends these flags before the default ones are set up below. With the
			// feature off, a single point has no edge and gives no directions.
			FBFScopedFeatureFlags Flags("-disablefeatures=SinglePointDrivers");
			EXPECT_TRUE(BFUtils2D::GetDriverDirections({{3, 3}}, FVector2D(2, 0), false).empty());
		}
		FBFScopedFeatureFlags Flags;
		ASSERT_TRUE(FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::SinglePointDrivers));
		const auto Single = BFUtils2D::GetDriverDirections({{3, 3}}, FVector2D(2, 0), false);
		// A single point takes its directions from the reference, in quarter turns: entry 0 is the
		// reference (2, 0) and entry 2 its opposite, (-2, 0).
		ASSERT_EQ(Single.size(), 4u);
		EXPECT_EQ(Single[0], FVector2D(2, 0)) << "the reference as given, not normalised";
		EXPECT_NEAR(Single[2].X, -2.0, 1e-12);
	}

} // namespace
