/*
 * Keeps one entry per layer in a vector indexed by the layer's enum value, and converts that
 * vector to and from JSON. Access by layer name goes through GetLayer, whose bounds check SetLayer
 * and the queries by name rely on. GetLayers hands out the vector itself, so its size can differ
 * from NumLayers. Writing always emits NumLayers records through ToLocalhubVisibilityLayers, while
 * reading merges the records it finds into the entries already held.
 */
#include "Source/Brackenfold/Data/Structures/BFVisibleLayers.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Object/Reflection/Enum.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubVisibilityLayer.h"

#include <algorithm>
#include <utility>

FBFVisibleLayers::FBFVisibleLayers()
	: LayerVisibility(NumLayers, FBFVisibilityLayer(/*bInVisible=*/true))
{
}

FBFVisibleLayers::FBFVisibleLayers(bool bVisible)
	: LayerVisibility(NumLayers, FBFVisibilityLayer(bVisible))
{
}

std::vector<FBFLocalhubVisibilityLayer> BF::ToLocalhubVisibilityLayers(const FBFVisibleLayers& Layers)
{
	const std::vector<FBFVisibilityLayer>& Entries = Layers.GetLayers();
	std::vector<FBFLocalhubVisibilityLayer> Records;
	Records.reserve(static_cast<std::size_t>(FBFVisibleLayers::NumLayers));
	for (int32 Index = 0; Index < FBFVisibleLayers::NumLayers; ++Index)
	{
		const std::size_t Slot = static_cast<std::size_t>(Index);
		// A vector shorter than NumLayers gives a visible default entry for each missing slot, and
		// entries past NumLayers are left out, so the result always has one record per layer in
		// enum order.
		const FBFVisibilityLayer Layer = Slot < Entries.size() ? Entries[Slot] : FBFVisibilityLayer(/*bInVisible=*/true);
		FBFLocalhubVisibilityLayer& Record = Records.emplace_back();
		Record.LayerName = static_cast<EBFVisibilityLayerName>(Index);
		Record.bVisible = Layer.bVisible;
		Record.bDrawOnTop = Layer.GetDrawOnTop();
		Record.Opacity = Layer.Opacity;
		Record.bEditable = Layer.bEditable;
	}
	return Records;
}

std::shared_ptr<FJsonObject> FBFVisibleLayers::GetJSONObject() const
{
	FJsonValueArrayType Layers;
	for (const FBFLocalhubVisibilityLayer& Record : BF::ToLocalhubVisibilityLayers(*this))
	{
		Layers.push_back(std::make_shared<FJsonValueObject>(Record.ToJson()));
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
	// Existing entries keep their values; only added slots take the padding, and surplus entries
	// are cut. This comes before the early return, so input without the array still leaves a set
	// of full size.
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
		// The record's own name picks the entry, not its position in the array. Layers that are
		// not sent stay as they were, and when a name is sent twice the later record overwrites
		// the earlier one.
		const FBFLocalhubVisibilityLayer Record = FBFLocalhubVisibilityLayer::FromJson(*Element);
		// A layer name the page or a file may send that is no entry (Count, or 255 for none) is
		// skipped.
		FBFVisibilityLayer* Layer = GetLayer(Record.LayerName);
		if (Layer == nullptr)
		{
			continue;
		}
		Layer->bVisible = Record.bVisible;
		Layer->SetDrawOnTop(Record.bDrawOnTop);
		// A layer sent without its opacity keeps the one it has.
		if (Element->TryGetField("opacity") != nullptr)
		{
			Layer->Opacity = Record.Opacity;
		}
		Layer->bEditable = Record.bEditable;
	}
}

const FBFVisibilityLayer* FBFVisibleLayers::GetLayer(EBFVisibilityLayerName Layer) const
{
	const std::size_t Index = static_cast<std::size_t>(Layer);
	// In a full set the size equals NumLayers, so Count itself already fails this test and gives
	// null.
	return Index < LayerVisibility.size() ? &LayerVisibility[Index] : nullptr;
}

FBFVisibilityLayer* FBFVisibleLayers::GetLayer(EBFVisibilityLayerName Layer)
{
	// std::as_const selects the const overload, which keeps the bounds check in one place; without
	// it this function would call itself without end. Casting the const away is valid because the
	// object is not const here.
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
	// Entry 0 is included when it is visible, unlike in the handler loop of
	// SetVisibleLayersInternal, which starts at 1.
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
	// The sizes must be compared first: this form of std::equal takes no end for the second range
	// and would read past B when A is longer.
	return A.LayerVisibility.size() == B.LayerVisibility.size() &&
		std::equal(A.LayerVisibility.begin(), A.LayerVisibility.end(), B.LayerVisibility.begin(),
			[](const FBFVisibilityLayer& Left, const FBFVisibilityLayer& Right) { return Left.Matches(Right); });
}

IMPLEMENT_STRUCT(FBFVisibleLayers, "/Script/Brackenfold")
{
	Struct.Super<FBFSerializableStructLegacy>();
	Struct.Property("LayerVisibility", &ThisStruct::LayerVisibility, CPF_NativeAccessSpecifierPrivate);
}
