// FBFVisibilitySettings: the grid, the overlays, the layers and the gravity view of a data owner.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/BFGridSnapSettings.h"
#include "Source/Brackenfold/Data/Structures/BFOverlaySettings.h"
#include "Source/Brackenfold/Data/Structures/BFSerializableStructLegacy.h"
#include "Source/Brackenfold/Data/Structures/BFVisibleLayers.h"
#include "Source/Brackenfold/Enums/BFGravityVisualizationMode.h"

struct FBFVisibilitySettings : public FBFSerializableStructLegacy
{
	DECLARE_STRUCT(FBFVisibilitySettings)

	// {"GridSettings", "OverlaySettings", "VisibleLayers"}, each the nested record's form.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	FBFGridSnapSettings GridSettings;
	FBFOverlaySettings OverlaySettings;
	FBFVisibleLayers VisibleLayers;
	EBFGravityVisualizationMode GravityVisualizationMode = EBFGravityVisualizationMode::None;
};
