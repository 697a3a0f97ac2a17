/*
 * Picks the one height that EvaluateSnapping moves the cursor to, or none, which leaves the cursor
 * on its plane.
 */
#include "Source/Brackenfold/Utils/Cursor/BFSnapPlaneContext.h"

std::optional<float> FBFSnapPlaneContext::GetTargetHeight() const
{
	if (!bLevelFocused)
	{
		return std::nullopt;
	}
	switch (PlaneMode)
	{
	case EBFSelectionPlaneMode::LevelBottom:
		return LevelBottom;
	case EBFSelectionPlaneMode::LevelTop:
		return LevelTop;
	case EBFSelectionPlaneMode::Custom:
		// Custom reads its height from the first plane.
		if (!Planes.empty())
		{
			return static_cast<float>(Planes.front().Plane.W);
		}
		return std::nullopt;
	default:
		return std::nullopt;
	}
}
