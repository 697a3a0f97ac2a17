/*
 * Decides whether a winning snap candidate can be shown; its plane point is filled in before the
 * projection test, so readers go by bValid.
 */
#include "Source/Brackenfold/Utils/Cursor/BFAppSnapState.h"

#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapUtils.h"

bool FBFAppSnapState::ApplyCandidate(const FBFCursorContext& Cursor, const FBFSnappableObject& Candidate)
{
	const FVector2D L = BFSnapUtils::GetCanvasLocation(Candidate);
	const FPlane& Plane = Candidate.Plane;
	SnappedPoint = FBFPlanePoint();
	SnappedPoint.Plane = Plane;
	SnappedPoint.Point2D = L;
	SnappedPoint.WorldLocation = FVector(L.X, L.Y, Plane.W);
	// Signed distance of the canvas point, taken at height 0: on plane (0, 0, 1, 300), (120, 80)
	// gives D = -300 and World (120, 80, 300).
	const double D = Plane.X * L.X + Plane.Y * L.Y - Plane.W;
	const FVector World(L.X - Plane.X * D, L.Y - Plane.Y * D, -D * Plane.Z);
	const std::optional<FVector2D> Screen = Cursor.ProjectWorldToScreen(World);
	if (!Screen.has_value())
	{
		return false;
	}
	WorldLocation = World;
	ScreenPosition = *Screen;
	bValid = true;
	return true;
}
