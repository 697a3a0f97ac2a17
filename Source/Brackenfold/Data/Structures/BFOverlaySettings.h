// FBFOverlaySettings: which overlays, guides and dimensions are shown.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/BFSerializableStructLegacy.h"

struct FBFOverlaySettings : public FBFSerializableStructLegacy
{
	DECLARE_STRUCT(FBFOverlaySettings)

	// {"bOverlaysVisible", "bGuidesVisible", "bDimensionsVisible"}.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	// The three flags start true, so a struct that has not been filled from JSON shows overlays,
	// guides and dimensions; hiding one needs an explicit false.
	bool bOverlaysVisible = true;
	bool bGuidesVisible = true;
	bool bDimensionsVisible = true;
};
