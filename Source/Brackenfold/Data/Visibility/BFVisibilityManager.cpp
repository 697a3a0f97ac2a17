/*
 * Applies layer changes to the state reached from the data owner through its project and app
 * state, and tells listeners. SetVisibleLayers saves an undo step and then calls
 * SetVisibleLayersInternal, which compares, runs handlers, stores and broadcasts; SetLayerFlags
 * calls that second step directly. When a link of the chain is null, no layers are changed and
 * reads fall back to default state. Handlers run before the new layers are stored and the two
 * notifications after, so only listeners of the latter find the new state through
 * GetVisibilityState.
 */
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"

#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/BFVisibilityStateOwner.h"
#include "Source/Brackenfold/Data/Structures/BFOverlaySettings.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibility.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

namespace
{
UBFVisibilityStateOwner* FindStateOwner(const UBFDataOwner* DataOwner)
{
	const UBFProjectData* Project = DataOwner != nullptr ? DataOwner->ProjectData.Get() : nullptr;
	const UBFAppState* AppState = Project != nullptr ? Project->AppState.Get() : nullptr;
	return AppState != nullptr ? AppState->VisibilityStateOwner.Get() : nullptr;
}

// The layer an object is edited on; none for objects that no layer governs.
std::optional<EBFVisibilityLayerName> FindEditingLayer(const UObject* Object)
{
	if (const UBFPolyLineData* PolyLine = Cast<UBFPolyLineData>(Object))
	{
		// The first matching table row decides: a polyline with both the program and the walls bit
		// is edited on Program.
		const std::optional<EBFVisibilityLayerName> Layer =
			BFVisibility::FindPolylineLayer(static_cast<uint64>(PolyLine->GetAttributes()));
		if (!Layer)
		{
			BF_REPORT_UNEXPECTED_CODE_ENTRY();
			// Returning Undefined rather than no layer makes AreObjectsEditable test that entry's
			// flag; with no layer the polyline would pass unchecked.
			return EBFVisibilityLayerName::Undefined;
		}
		return Layer;
	}
	// Object must not be null here; AreObjectsEditable skips null entries before calling.
	if (Object->IsA<UBFSpaceData>())
	{
		return EBFVisibilityLayerName::Program;
	}
	return std::nullopt;
}

using FLayerHandler = void (*)(FBFVisibilityManager& Manager, const FBFVisibilityLayer& NewLayer);

// Tells the data owner's overlay listeners; the settings are not stored anywhere.
void HandleDimensionsLayer(FBFVisibilityManager& Manager, const FBFVisibilityLayer& NewLayer)
{
	UBFDataOwner* DataOwner = Manager.GetDataOwner();
	if (DataOwner == nullptr)
	{
		return;
	}
	// Built anew with overlays and guides on, so bDimensionsVisible is the one flag that follows
	// the layer.
	FBFOverlaySettings Settings;
	Settings.bOverlaysVisible = true;
	Settings.bGuidesVisible = true;
	Settings.bDimensionsVisible = NewLayer.bVisible;
	DataOwner->OnOverlaySettingsChanged.Broadcast(
		"FBFVisibilityManager::SetVisibleLayersInternal::HandleDimensionsLayer::DataOwner->OnOverlaySettingsChanged", Settings);
}

// Only the Dimensions layer has a side effect of its own.
FLayerHandler FindLayerHandler(EBFVisibilityLayerName Layer)
{
	return Layer == EBFVisibilityLayerName::Dimensions ? &HandleDimensionsLayer : nullptr;
}
}

FBFVisibilityManager::FBFVisibilityManager(UBFDataOwner* InDataOwner)
	: DataOwner(InDataOwner)
{
}

FBFVisibilityManager& FBFVisibilityManager::Get()
{
	return BFInitializedSingleton<FBFVisibilityManager>::Get();
}

bool FBFVisibilityManager::AreObjectsEditable(const std::vector<UObject*>& Objects)
{
	// With the flag off this returns before Get is called, and even reference underlay images
	// count as editable.
	if (!FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::VisibilityLayerDrivenEditability))
	{
		return true;
	}
	const UBFVisibilityStateOwner* Owner = FindStateOwner(Get().GetDataOwner());
	// One copy serves the whole loop, so all objects are judged against the same layers. Without a
	// state owner the default set applies, in which every layer is editable.
	const FBFVisibleLayers Layers = Owner != nullptr ? Owner->GetCurrentState().Layers : FBFVisibleLayers();
	for (const UObject* Object : Objects)
	{
		if (Object == nullptr)
		{
			continue;
		}
		// Underlay images are refused whatever the layers say; objects without a layer pass the
		// test further down.
		if (Object->IsA<UBFReferenceUnderlayImageData>())
		{
			return false;
		}
		const std::optional<EBFVisibilityLayerName> Layer = FindEditingLayer(Object);
		if (Layer && !Layers.IsLayerEditable(*Layer))
		{
			return false;
		}
	}
	return true;
}

bool FBFVisibilityManager::SetVisibleLayers(const FBFVisibleLayers& NewLayers)
{
	FBFVisibilityManager& Manager = Get();
	if (UBFDataOwner* Owner = Manager.GetDataOwner(); Owner != nullptr && Owner->ProjectHistory != nullptr)
	{
		// The save must come before the layers are stored, or the undo step would hold the new
		// state. It is made even when the new layers turn out equal to the current ones.
		Owner->ProjectHistory->SaveStateBeforeModification(
			"Setting visible layers", nullptr, Owner->ProjectData, nullptr, /*bClearRedo=*/true);
	}
	return SetVisibleLayersInternal(Manager, NewLayers, /*bForce=*/false);
}

bool FBFVisibilityManager::SetVisibleLayersInternal(FBFVisibilityManager& Manager, const FBFVisibleLayers& NewLayers, bool bForce)
{
	UBFVisibilityStateOwner* Owner = FindStateOwner(Manager.GetDataOwner());
	if (Owner == nullptr)
	{
		return false;
	}
	// This is a copy because overlay listeners run inside the loop; if one of them changes the
	// stored layers, the comparisons still use the state from before the call.
	const FBFVisibleLayers Current = Owner->GetCurrentState().Layers;
	// Entry 0 gets no handler, but the comparison and the store below cover the whole set, so a
	// change to entry 0 alone still raises both events.
	for (int32 Index = 1; Index < FBFVisibleLayers::NumLayers; ++Index)
	{
		const auto Layer = static_cast<EBFVisibilityLayerName>(Index);
		const FBFVisibilityLayer* New = NewLayers.GetLayer(Layer);
		const FBFVisibilityLayer* Old = Current.GetLayer(Layer);
		// A layer missing from the old set counts as changed, while one missing from the new set
		// is skipped even when forced.
		if (New == nullptr || (!bForce && Old != nullptr && New->Matches(*Old)))
		{
			continue;
		}
		if (const FLayerHandler Handler = FindLayerHandler(Layer))
		{
			Handler(Manager, *New);
		}
	}
	const bool bChanged = bForce || !(NewLayers == Current);
	// Stored also when equal: opacities within the tolerance take the new value.
	Owner->GetCurrentState().Layers = NewLayers;
	if (bChanged)
	{
		NotifyVisibilityPossiblyChanged();
		NotifyVisibilitySettingsChanged();
	}
	return bChanged;
}

void FBFVisibilityManager::SetLayerFlags(
	const std::vector<EBFVisibilityLayerName>& Layers, std::optional<bool> bVisible, std::optional<bool> bEditable)
{
	FBFVisibilityManager& Manager = Get();
	for (const EBFVisibilityLayerName Layer : Layers)
	{
		// Owner and layers are looked up again on each turn, since listeners called in the
		// previous turn may have replaced them. Three listed layers that all change therefore
		// raise both events three times.
		const UBFVisibilityStateOwner* Owner = FindStateOwner(Manager.GetDataOwner());
		if (Layer == EBFVisibilityLayerName::Undefined || Owner == nullptr)
		{
			continue;
		}
		FBFVisibleLayers Changed = Owner->GetCurrentState().Layers;
		if (FBFVisibilityLayer* Entry = Changed.GetLayer(Layer))
		{
			// An empty optional keeps the entry's present value, so passing no visibility and
			// false for editability locks a layer without hiding it.
			Entry->bVisible = bVisible.value_or(Entry->bVisible);
			Entry->bEditable = bEditable.value_or(Entry->bEditable);
			SetVisibleLayersInternal(Manager, Changed, /*bForce=*/false);
		}
	}
}

void FBFVisibilityManager::NotifyVisibilityPossiblyChanged()
{
	Get().OnVisibilityPossiblyChanged.Broadcast("FBFVisibilityManager::NotifyVisibilityPossiblyChanged::Get()->OnVisibilityPossiblyChanged");
}

void FBFVisibilityManager::NotifyVisibilitySettingsChanged()
{
	Get().OnVisibilitySettingsChanged.Broadcast("FBFVisibilityManager::NotifyVisibilitySettingsChanged::Get()->OnVisibilitySettingsChanged");
}

FBFVisibilityState FBFVisibilityManager::GetVisibilityState()
{
	const UBFVisibilityStateOwner* Owner = FindStateOwner(Get().GetDataOwner());
	return Owner != nullptr ? Owner->GetCurrentState() : FBFVisibilityState();
}
