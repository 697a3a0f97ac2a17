/*
 * Converts the combined visibility state to and from JSON, compares states and reduces the layers
 * to a bit mask, leaving the nested parts to their own methods. The camera mode is not written, so
 * a state read back differs from one that was taken for a camera.
 */
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityUtils.h"

std::shared_ptr<FJsonObject> FBFVisibilityState::GetJSONObject() const
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetObjectField("Layers", Layers.GetJSONObject());
	Json->SetObjectField("FocusChain", FocusChain.GetJSONObject());
	return Json;
}

void FBFVisibilityState::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	CameraMode = NoCameraMode;
	std::shared_ptr<FJsonObject> LayersJson;
	if (JsonObject && JsonObject->TryGetObjectField("Layers", LayersJson))
	{
		// The layers' reader merges into what it is given, so a fresh object keeps old values out:
		// a layer absent from the array ends up visible. Without a "Layers" field the present
		// layers stay.
		FBFVisibleLayers Read;
		Read.InitFromJSONObject(LayersJson, Project);
		Layers = Read;
	}
	std::shared_ptr<FJsonObject> FocusChainJson;
	if (JsonObject && JsonObject->TryGetObjectField("FocusChain", FocusChainJson))
	{
		FocusChain.InitFromJSONObject(FocusChainJson, Project);
	}
}

uint64 FBFVisibilityState::GetVisibleLayers() const
{
	// Visible layers that have no row in the polyline table add no bit.
	return static_cast<uint64>(BFVisibilityUtils::GetLayerAttributeMask(Layers.GetVisibleLayerIndices()));
}

bool operator!=(const FBFVisibilityState& A, const FBFVisibilityState& B)
{
	if (!A.FocusChain.Equals(B.FocusChain) || !(A.Layers == B.Layers))
	{
		return true;
	}
	return A.CameraMode != B.CameraMode;
}

IMPLEMENT_STRUCT(FBFVisibilityState, "/Script/Brackenfold")
{
	Struct.Super<FBFSerializableStructLegacy>();
	Struct.Property("Layers", &ThisStruct::Layers);
}
