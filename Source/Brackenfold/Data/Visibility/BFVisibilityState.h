// FBFVisibilityState: what decides what is visible, as taken at one moment: the layers, the focus
// chain and the camera mode they hold for. Two states differ at the first of focus chain, layers
// and camera mode that differs.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"
#include "Source/Brackenfold/Data/Structures/BFSerializableStructLegacy.h"
#include "Source/Brackenfold/Data/Structures/BFVisibleLayers.h"

struct FBFVisibilityState : public FBFSerializableStructLegacy
{
	DECLARE_STRUCT(FBFVisibilityState)

	// None of the camera modes: the state has not been taken for a camera yet.
	static constexpr int32 NoCameraMode = 3;

	// {"Layers": the layers' form, "FocusChain": the focus chain's form}.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	// The camera mode becomes NoCameraMode; "Layers" is read into fresh layers.
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	// The polyline visibility bits (EBFPolylineAttributes) of the visible layers.
	uint64 GetVisibleLayers() const;

	friend bool operator!=(const FBFVisibilityState& A, const FBFVisibilityState& B);
	friend bool operator==(const FBFVisibilityState& A, const FBFVisibilityState& B) { return !(A != B); }

	FBFFocusChain FocusChain;
	FBFVisibleLayers Layers;
	// An EBFCameraMode value.
	int32 CameraMode = NoCameraMode;
};
