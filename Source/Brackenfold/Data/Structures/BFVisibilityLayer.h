// FBFVisibilityLayer: the state of one visibility layer. A lone layer starts hidden, opaque,
// editable and not drawn on top; the layers of a set (FBFVisibleLayers) start visible.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/BFSerializableStructLegacy.h"

struct FBFVisibilityLayer : public FBFSerializableStructLegacy
{
	DECLARE_STRUCT(FBFVisibilityLayer)

	FBFVisibilityLayer() = default;
	explicit FBFVisibilityLayer(bool bInVisible)
		: bVisible(bInVisible)
	{
	}

	// {"visible", "drawOnTop", "opacity", "editable"}.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	// Fields that are missing or of another kind keep their value.
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	bool GetDrawOnTop() const { return bDrawOnTop; }
	void SetDrawOnTop(bool bInDrawOnTop) { bDrawOnTop = bInDrawOnTop; }

	// Visible and flagged to be drawn on top.
	bool ShouldDrawOnTop() const { return bVisible && bDrawOnTop; }
	bool IsHiddenOrTranslucent() const { return !bVisible || Opacity < 1.0f; }

	// Same flags, opacities less than 0.0001 apart.
	bool Matches(const FBFVisibilityLayer& Other) const;

	bool bVisible = false;
	float Opacity = 1.0f;
	bool bEditable = true;

private:
	bool bDrawOnTop = false;
};
