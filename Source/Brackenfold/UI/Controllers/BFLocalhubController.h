// FBFLocalhubController ("bflocalhubcontroller"): the page's channel for the project as a whole.
// The page creates, loads and saves the shared document when the application asks it to, and
// edits the library's space types; while the application waits for the page's answer to a project
// command, interaction is suspended (the player controller's bIsInSuspense).
//
// Typed messages travel both ways here. The page's event "message" carries one, dispatched on its
// "__typename" to a handler that changes the model, the tools' settings or the camera, or fires
// one of the events below for the interaction states. The controller sends its own as commands
// "message": selection, snapping and visibility changes as they happen, and every 1/60 s what the
// local hub update queue collected (asset requests, gravity graph updates and invalidations).
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Framework/Timers/TimerHandle.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubAssemblyStart.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubGltfAssetGet.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FJsonObject;
enum class EBFAssemblyTool : uint8;
enum class EBFAssemblyType : uint8;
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

	// One typed message from the page, as text. Text that is not a JSON object (or nests deeper
	// than the reader allows), a missing "__typename" and one that names no handled type (letter
	// case ignored) answer Failed and change nothing.
	FBFBindingCallbackResponse HandleMessage(std::string_view MessageText);
	FBFBindingCallbackResponse HandleMessage(const FJsonObject& Message);

	bool IsAwaitingInitialize() const { return bAwaitingInitialize; }

	// Sends what the local hub update queue collected: one asset request, one graph update per
	// building, the invalidations that are due, then the release of the page's input suspension.
	// Nothing while bf.Performance.LockHubFlushUpdateQueueActive is off. Runs every 1/60 s from
	// BindDataEvents on.
	void FlushUpdateQueue();

	// The events the interaction states bind, in this order; each fires only when bound.
	// The page's selected and hovered product instances ("productInstanceSetHighlighted").
	TDelegate<void(const TSet<FBFProductInstanceKey>&, const TSet<FBFProductInstanceKey>&)> OnSetProductKeysSelectedAndHovered;
	// Every "structuralAssemblyToolStart", before its checks.
	TDelegate<void()> OnAssemblyToolStartRequested;
	TDelegate<void(const FBFLocalhubAssemblyStart&)> OnStartStampFrameAssemblyTool;
	TDelegate<void(const FBFLocalhubAssemblyStart&)> OnStartPolylineFrameAssemblyTool;
	TDelegate<void(const FBFLocalhubAssemblyStart&)> OnStartRaylineFrameAssemblyTool;
	TDelegate<void(const FBFLocalhubAssemblyStart&)> OnStartPolylineWallAssemblyTool;
	TDelegate<void(const FBFLocalhubAssemblyStart&)> OnStartRaylineWallAssemblyTool;
	TDelegate<void(const FBFLocalhubAssemblyStart&)> OnStartCorridorFrameAssemblyTool;
	TDelegate<void(const FBFLocalhubAssemblyStart&)> OnStartCorridorWallAssemblyTool;
	// Kept in the layout; nothing fires it.
	TDelegate<void()> OnReservedEventSlot;
	// The page closed an overlay: its owner and whether its changes are rolled back.
	TDelegate<void(const FGuid&, bool)> OnOverlayComplete;
	// The page delivered an asset it was asked for ("gltfAssetGet").
	TDelegate<void(const FBFLocalhubGltfAssetGet&)> OnAssetFulfillment;
	// The page's new order of the design options ("reorderDesignOptions"); entries may be null.
	TDelegate<void(const std::vector<UBFTopLevelDesignOptionData*>&)> OnDesignOptionReordered;

	FTimerHandle UpdateQueueTimerHandle;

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

	// The typed messages' handlers, one per type name.
	FBFBindingCallbackResponse HandlePingInputActivity(const FJsonObject& Message);
	FBFBindingCallbackResponse HandleSelectionSettingsUpdate(const FJsonObject& Message);
	FBFBindingCallbackResponse HandleGltfAssetGet(const FJsonObject& Message);
	FBFBindingCallbackResponse HandleGravityRequestUpdate(const FJsonObject& Message);
	FBFBindingCallbackResponse ValidateAssemblyMessage(const FJsonObject& Message);
	FBFBindingCallbackResponse HandleVisibilitySettingsUpdate(const FJsonObject& Message);
	FBFBindingCallbackResponse HandleGravityVisualizationModeUpdate(const FJsonObject& Message);
	FBFBindingCallbackResponse HandleProductInstanceSetStyle(const FJsonObject& Message);
	FBFBindingCallbackResponse HandleRotateObjects(const FJsonObject& Message);
	FBFBindingCallbackResponse HandleExplodePurlins(const FJsonObject& Message);
	FBFBindingCallbackResponse HandleOverlayComplete(const FJsonObject& Message);
	FBFBindingCallbackResponse HandleResetCamera(const FJsonObject& Message);
	FBFBindingCallbackResponse HandleProductInstanceSetHighlighted(const FJsonObject& Message);
	FBFBindingCallbackResponse HandleApplicationUpdateRequest(const FJsonObject& Message);
	FBFBindingCallbackResponse HandleReorderDesignOptions(const FJsonObject& Message);
	FBFBindingCallbackResponse HandleSnappingSettingsUpdate(const FJsonObject& Message);

	// The senders of BindDataEvents steps 4 to 6.
	void BindMessageSenders();
	void SendSelectionSettings();
	void SendProductHighlight();
	void SendSnappingSettings();
	void SendStartDefaultAssemblyTool(EBFAssemblyTool Tool, EBFAssemblyType AssemblyType);
	void SendVisibilitySettings();
	// The message as a command "message".
	void SendMessage(const std::shared_ptr<FJsonObject>& Message);
	// At most one command per type name between two pulls; a later message of that type replaces
	// the content of the one waiting, so the page reads the newest state.
	void SendLatestMessage(const char* TypeName, const std::shared_ptr<FJsonObject>& Message);

	// Suspends interaction, then queues the command.
	void QueueProjectCommand(const char* Signature, std::shared_ptr<FJsonObject> Data, bool bSuspend);
	void SetInSuspense(bool bSuspended) const;
	void RecordUndoStep(const char* Description) const;

	bool bAwaitingInitialize = true;
	// The deduplicated messages waiting for the page's pull, by type name.
	struct FWaitingMessage
	{
		std::string TypeName;
		std::weak_ptr<FJsonObject> Data;
	};
	std::vector<FWaitingMessage> WaitingMessages;
};
