// UBFVisibilityStateOwner: holds the project's current visibility state. Binding it to a project
// makes the camera mode and the focus chain current at once; the stored layers are applied, with
// every layer handler forced, by a game-thread task queued by the binding.
#pragma once

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"

#include <memory>

class FJsonObject;
class UBFProjectData;

namespace BFSchema
{
struct visibilityState;
}

class UBFVisibilityStateOwner : public UBFBaseDataObject, public IBFRestorableData
{
	DECLARE_CLASS(UBFVisibilityStateOwner, UBFBaseDataObject)

public:
	// The JSON form.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	void BindDataEvents(UBFProjectData* Project) override;
	void UnbindDataEvents() override;

	// Reads the state of the shared document; entries naming no layer are skipped and reported.
	// "editable" is not read: editability is this side's own. Nothing is broadcast.
	void InitFromCrdt(const std::shared_ptr<BFSchema::visibilityState>& State);

	// Stores a mode that differs from the current one and tells the visibility manager.
	void HandleCameraModeChanged(int32 CameraMode);
	// Copies the focus manager's chain when it differs from the current one and tells the manager.
	void HandleFocusChanged();

	const FBFVisibilityState& GetCurrentState() const { return CurrentState; }
	FBFVisibilityState& GetCurrentState() { return CurrentState; }

protected:
	FBFVisibilityState CurrentState;
};
