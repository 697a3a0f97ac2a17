// FBFPropertiesController: the property panel's controller. Selection changes that select or
// deselect a key cause one refresh on the next tick, however many come within one frame: a
// debounced "update" and the watched objects rebound to the selected keys. Hovering alone
// refreshes nothing.
#pragma once

#include "Platform/Framework/Timers/TimerHandle.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeyStateChange.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

#include <vector>

class FBFPropertiesController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFPropertiesController"; }
	// Binds the refresh request to the selection data's selection-state event, and refreshes at
	// once when something is selected already.
	void BindDataEvents() override;
	// Removes its handlers from the selection data, and watches nothing.
	void UnbindDataEvents() override;

	// Arms the next-tick refresh unless one is pending or no change toggles a selected status.
	void HandleRefreshRequest(const std::vector<FBFSelectionKeyStateChange>& Changes);
	void RefreshProperties();

	[[nodiscard]] bool IsRefreshPending() const { return PendingRefresh.IsValid(); }

private:
	FTimerHandle PendingRefresh;
};
