// FBFLocalhubSnappingSettingsUpdate: whether snapping is on and its distance, in either direction.
#pragma once

#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubFields.h"

struct FBFLocalhubSnappingSettingsUpdate
{
	BF_LOCALHUB_RECORD(FBFLocalhubSnappingSettingsUpdate)

	bool bEnabled = false;
	float Distance = 0.0f;
};
