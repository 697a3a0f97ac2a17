// FBFLocalhubController ("bflocalhubcontroller"): the page's channel for the project as a whole.
// The page creates, loads and saves the shared document when the application asks it to, and
// edits the library's space types; while the application waits for the page's answer to a project
// command, interaction is suspended (the player controller's bIsInSuspense).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/Delegate.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubGltfAssetGet.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

#include <memory>
#include <string>
#include <vector>

class FJsonObject;
class UBFSpaceTypeData;
class UBFTopLevelDesignOptionData;

class FBFLocalhubController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFLocalhubController"; }
	// Drops its earlier bindings on the data owner's project-command events and on the selection
	// and tools events the typed messages follow, then binds the default update and the five
	// project-command handlers.
	void BindDataEvents() override;

	// The typed messages; refused until they are written.
	FBFBindingCallbackResponse HandleMessage(const std::shared_ptr<FJsonObject>& Message);

	bool IsAwaitingInitialize() const { return bAwaitingInitialize; }

	// The page delivered an asset it was asked for ("gltfAssetGet").
	TDelegate<void(const FBFLocalhubGltfAssetGet&)> OnAssetFulfillment;
	// The page's new order of the design options ("reorderDesignOptions"); entries may be null.
	TDelegate<void(const std::vector<UBFTopLevelDesignOptionData*>&)> OnDesignOptionReordered;

protected:
	FBFBindingCallbackResponse HandleReceiveEvent(const std::string& EventName, const std::string& EventData) override;

private:
	FBFBindingCallbackResponse HandleObjectsCreate(const FJsonObject& Data);
	FBFBindingCallbackResponse HandleObjectsUpdate(const FJsonObject& Data);
	FBFBindingCallbackResponse HandleObjectsDelete(const FJsonObject& Data);
	FBFBindingCallbackResponse HandleSaveCrdt(const FJsonObject& Data);
	FBFBindingCallbackResponse HandleLoadNewCrdt(const FJsonObject& Data);
	FBFBindingCallbackResponse HandleLoadFileError(const FJsonObject& Data);
	FBFBindingCallbackResponse HandleBindingsInitialize(const FJsonObject& Data);
	FBFBindingCallbackResponse HandleMessageEvent(const FJsonObject& Data);

	// Suspends interaction, then queues the command.
	void QueueProjectCommand(const char* Signature, std::shared_ptr<FJsonObject> Data, bool bSuspend);
	void SetInSuspense(bool bSuspended) const;
	void RecordUndoStep(const char* Description) const;

	bool bAwaitingInitialize = true;
};
