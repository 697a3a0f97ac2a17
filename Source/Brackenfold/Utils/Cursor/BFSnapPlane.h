// FBFSnapPlane: one horizontal plane the snapping searches, with the plane mode it stands for.
#pragma once

#include "Platform/Core/Math/Plane.h"
#include "Source/Brackenfold/Enums/BFSelectionPlaneMode.h"

struct FBFSnapPlane
{
	EBFSelectionPlaneMode PlaneMode = EBFSelectionPlaneMode::Wysiwyg;
	FPlane Plane = FPlane(0.0, 0.0, 1.0, 0.0);
};
