// FBFVisibleLayers: the state of every visibility layer, one entry per layer name before Count
// (entry i is the layer whose value is i). Two sets are equal when they hold as many entries and
// each pair agrees in its flags with opacities less than 0.0001 apart.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/BFSerializableStructLegacy.h"
#include "Source/Brackenfold/Data/Structures/BFVisibilityLayer.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"

#include <span>
#include <vector>

struct FBFVisibleLayers : public FBFSerializableStructLegacy
{
	DECLARE_STRUCT(FBFVisibleLayers)

	static constexpr int32 NumLayers = static_cast<int32>(EBFVisibilityLayerName::Count);

	// Every layer visible, opaque, editable and not drawn on top.
	FBFVisibleLayers();
	// Every layer with the given visibility, the rest as the default.
	explicit FBFVisibleLayers(bool bVisible);

	// {"visibilityLayers": [each layer's form]}.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	// The entry of a layer; null for a value that is no entry (Count and beyond, which peers and
	// callers may send), so nothing is read or written past the entries.
	const FBFVisibilityLayer* GetLayer(EBFVisibilityLayerName Layer) const;
	FBFVisibilityLayer* GetLayer(EBFVisibilityLayerName Layer);
	// Copies the four flags into the layer's entry; a value that is no entry changes nothing.
	void SetLayer(EBFVisibilityLayerName Layer, const FBFVisibilityLayer& Value);
	// False for a value that is no entry.
	bool IsLayerEditable(EBFVisibilityLayerName Layer) const;

	// Whether one of the listed layers is visible, tested in list order; values that are no entry
	// are skipped. An empty list gives false.
	bool AnyVisible(std::span<const EBFVisibilityLayerName> Layers) const;
	// The visible layers in ascending order.
	std::vector<EBFVisibilityLayerName> GetVisibleLayerIndices() const;

	const std::vector<FBFVisibilityLayer>& GetLayers() const { return LayerVisibility; }
	std::vector<FBFVisibilityLayer>& GetLayers() { return LayerVisibility; }

	friend bool operator==(const FBFVisibleLayers& A, const FBFVisibleLayers& B);

private:
	std::vector<FBFVisibilityLayer> LayerVisibility;
};
