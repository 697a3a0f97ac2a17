// FBFPropertiesController ("bfpropertiescontroller"): the property panel's controller. It answers
// the property matrices of the selected objects and the focused container, or of one object the
// page asks for, and writes "set_property" into every object of a matrix as one undoable edit.
// Selection changes that select or deselect a key cause one refresh on the next tick, however many
// come within one frame: a debounced "update" and the watched objects rebound to the selected keys.
// Hovering alone refreshes nothing. Focus changes, the space types' change event and a change of a
// watched object queue a debounced "update".
#pragma once

#include "Platform/Framework/Timers/TimerHandle.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeyStateChange.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

#include <string_view>
#include <vector>

class FJsonObject;

class FBFPropertiesController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	// Watches the selected objects itself (FBFWatchedObjectList).
	FBFPropertiesController(UBFBindingsControllerWrapper* InWrapper, std::string_view BindName);

	std::string GetTypeName() const override { return "FBFPropertiesController"; }
	// The default subscription; a refresh at once when something is selected already; the selection
	// data's selection-state event, the focus manager's focus change and the space types' change
	// event.
	void BindDataEvents() override;
	// Removes its handlers from the selection data, the focus manager and the space types' change
	// event, and watches nothing.
	void UnbindDataEvents() override;

	// Arms the next-tick refresh unless one is pending or no change toggles a selected status.
	void HandleSelectionStateChanged(const std::vector<FBFSelectionKeyStateChange>& Changes);
	void RefreshProperties();

	[[nodiscard]] bool IsRefreshPending() const { return PendingRefresh.IsValid(); }

protected:
	FBFBindingCallbackResponse HandleReceiveEvent(const std::string& EventName, const std::string& EventData) override;
	// The matrices of the selected keys' objects and of the focus chain's tip.
	FBFBindingCallbackResponse HandleGetAll(const std::string& Parent) override;

private:
	FBFBindingCallbackResponse HandleGetProperties(const FJsonObject& Data);
	FBFBindingCallbackResponse HandleSetProperty(const FJsonObject& Data);

	FTimerHandle PendingRefresh;
};
