#include "Source/Brackenfold/Data/Structures/BFVisibleLayers.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Object/Reflection/Enum.h"
#include "Platform/Object/Reflection/Registration.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

FBFVisibleLayers::FBFVisibleLayers()
	: LayerVisibility(NumLayers, FBFVisibilityLayer(/*bInVisible=*/true))
{
}

FBFVisibleLayers::FBFVisibleLayers(bool bVisible)
	: LayerVisibility(NumLayers, FBFVisibilityLayer(bVisible))
{
}

namespace
{
// The layer's name as the page spells it: its enumerator with a lower-case first letter.
std::string LayerNameText(int32 Index)
{
	std::string Name = StaticEnum<EBFVisibilityLayerName>()->GetNameStringByValue(Index);
	if (!Name.empty())
	{
		Name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(Name[0])));
	}
	return Name;
}

// The index of the page's layer name; none for a name of no layer.
std::optional<std::size_t> LayerIndexOf(std::string Name)
{
	if (Name.empty())
	{
		return std::nullopt;
	}
	Name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(Name[0])));
	const int64 Value = StaticEnum<EBFVisibilityLayerName>()->GetValueByNameString(Name);
	if (Value < 0 || Value >= FBFVisibleLayers::NumLayers)
	{
		return std::nullopt;
	}
	return static_cast<std::size_t>(Value);
}
}

std::shared_ptr<FJsonObject> FBFVisibleLayers::GetJSONObject() const
{
	FJsonValueArrayType Layers;
	for (int32 Index = 0; Index < NumLayers; ++Index)
	{
		const std::size_t Slot = static_cast<std::size_t>(Index);
		const FBFVisibilityLayer Layer = Slot < LayerVisibility.size() ? LayerVisibility[Slot] : FBFVisibilityLayer(/*bInVisible=*/true);
		auto Element = std::make_shared<FJsonObject>();
		Element->SetStringField("__schemaId", "visibilityLayer_1.0.0");
		Element->SetStringField("__typename", "visibilityLayer");
		Element->SetStringField("__version", "1.0.0");
		Element->SetStringField("layerName", LayerNameText(Index));
		Element->SetBoolField("visible", Layer.bVisible);
		Element->SetBoolField("drawOnTop", Layer.GetDrawOnTop());
		Element->SetNumberField("opacity", Layer.Opacity);
		Element->SetBoolField("editable", Layer.bEditable);
		Layers.push_back(std::make_shared<FJsonValueObject>(std::move(Element)));
	}
	auto Json = std::make_shared<FJsonObject>();
	Json->SetArrayField("visibilityLayers", std::move(Layers));
	return Json;
}

void FBFVisibleLayers::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	(void)Project;
	// Entries added to reach the full count are hidden, opaque, not on top, and editable.
	FBFVisibilityLayer Padding(/*bInVisible=*/false);
	Padding.Opacity = 1.0f;
	Padding.bEditable = true;
	LayerVisibility.resize(static_cast<std::size_t>(NumLayers), Padding);
	const FJsonValueArrayType* Layers = nullptr;
	if (!JsonObject || !JsonObject->TryGetArrayField("visibilityLayers", Layers))
	{
		return;
	}
	for (const std::shared_ptr<FJsonValue>& Value : *Layers)
	{
		std::shared_ptr<FJsonObject> Element;
		if (!Value || !Value->TryGetObject(Element) || !Element)
		{
			continue;
		}
		const std::optional<std::size_t> Index = LayerIndexOf(Element->GetStringField("layerName"));
		if (!Index.has_value())
		{
			continue;
		}
		FBFVisibilityLayer& Layer = LayerVisibility[*Index];
		Layer.bVisible = Element->GetBoolField("visible");
		Layer.SetDrawOnTop(Element->GetBoolField("drawOnTop"));
		double Opacity = 1.0;
		Layer.Opacity = Element->TryGetNumberField("opacity", Opacity) ? static_cast<float>(Opacity) : 1.0f;
		Layer.bEditable = Element->GetBoolField("editable");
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
