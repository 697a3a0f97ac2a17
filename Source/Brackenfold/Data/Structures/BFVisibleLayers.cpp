#include "Source/Brackenfold/Data/Structures/BFVisibleLayers.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Object/Reflection/Registration.h"

#include <algorithm>
#include <utility>

FBFVisibleLayers::FBFVisibleLayers()
	: LayerVisibility(NumLayers)
{
}

FBFVisibleLayers::FBFVisibleLayers(bool bVisible)
	: LayerVisibility(NumLayers, FBFVisibilityLayer(bVisible))
{
}

std::shared_ptr<FJsonObject> FBFVisibleLayers::GetJSONObject() const
{
	FJsonValueArrayType Layers;
	for (const FBFVisibilityLayer& Layer : LayerVisibility)
	{
		Layers.push_back(std::make_shared<FJsonValueObject>(Layer.GetJSONObject()));
	}
	auto Json = std::make_shared<FJsonObject>();
	Json->SetArrayField("visibilityLayers", std::move(Layers));
	return Json;
}

void FBFVisibleLayers::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	const FJsonValueArrayType* Layers = nullptr;
	if (!JsonObject || !JsonObject->TryGetArrayField("visibilityLayers", Layers))
	{
		return;
	}
	// The stored layers read onto the entries of the same index; layers beyond the names are dropped.
	const std::size_t Count = std::min(Layers->size(), LayerVisibility.size());
	for (std::size_t Index = 0; Index < Count; ++Index)
	{
		std::shared_ptr<FJsonObject> Layer;
		if ((*Layers)[Index] && (*Layers)[Index]->TryGetObject(Layer))
		{
			LayerVisibility[Index].InitFromJSONObject(Layer, Project);
		}
	}
}

const FBFVisibilityLayer* FBFVisibleLayers::GetLayer(EBFVisibilityLayerName Layer) const
{
	const std::size_t Index = static_cast<std::size_t>(Layer);
	return Index < LayerVisibility.size() ? &LayerVisibility[Index] : nullptr;
}

FBFVisibilityLayer* FBFVisibleLayers::GetLayer(EBFVisibilityLayerName Layer)
{
	return const_cast<FBFVisibilityLayer*>(std::as_const(*this).GetLayer(Layer));
}

void FBFVisibleLayers::SetLayer(EBFVisibilityLayerName Layer, const FBFVisibilityLayer& Value)
{
	if (FBFVisibilityLayer* Entry = GetLayer(Layer))
	{
		Entry->bVisible = Value.bVisible;
		Entry->Opacity = Value.Opacity;
		Entry->bEditable = Value.bEditable;
		Entry->SetDrawOnTop(Value.GetDrawOnTop());
	}
}

bool FBFVisibleLayers::IsLayerEditable(EBFVisibilityLayerName Layer) const
{
	const FBFVisibilityLayer* Entry = GetLayer(Layer);
	return Entry != nullptr && Entry->bEditable;
}

bool FBFVisibleLayers::AnyVisible(std::span<const EBFVisibilityLayerName> Layers) const
{
	return std::any_of(Layers.begin(), Layers.end(), [this](EBFVisibilityLayerName Layer) {
		const FBFVisibilityLayer* Entry = GetLayer(Layer);
		return Entry != nullptr && Entry->bVisible;
	});
}

std::vector<EBFVisibilityLayerName> FBFVisibleLayers::GetVisibleLayerIndices() const
{
	std::vector<EBFVisibilityLayerName> Visible;
	for (std::size_t Index = 0; Index < LayerVisibility.size(); ++Index)
	{
		if (LayerVisibility[Index].bVisible)
		{
			Visible.push_back(static_cast<EBFVisibilityLayerName>(Index));
		}
	}
	return Visible;
}

bool operator==(const FBFVisibleLayers& A, const FBFVisibleLayers& B)
{
	return A.LayerVisibility.size() == B.LayerVisibility.size() &&
		std::equal(A.LayerVisibility.begin(), A.LayerVisibility.end(), B.LayerVisibility.begin(),
			[](const FBFVisibilityLayer& Left, const FBFVisibilityLayer& Right) { return Left.Matches(Right); });
}

IMPLEMENT_STRUCT(FBFVisibleLayers, "/Script/Brackenfold")
{
	Struct.Super<FBFSerializableStructLegacy>();
	Struct.Property("LayerVisibility", &ThisStruct::LayerVisibility, CPF_NativeAccessSpecifierPrivate);
}
