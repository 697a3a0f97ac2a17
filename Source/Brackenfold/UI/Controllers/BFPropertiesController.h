// FBFPropertiesController: the property panel's controller. Selection changes within one frame
// cause one refresh on the next tick: a debounced "update" and the watched objects rebound to the
// selected keys.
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
	// Binds the refresh request to the selection data's selection-state event.
	void BindDataEvents() override;
	// Removes its handlers from the selection data, and watches nothing.
	void UnbindDataEvents() override;

	// Arms the next-tick refresh unless one is pending or nothing changed.
	void HandleRefreshRequest(const std::vector<FBFSelectionKeyStateChange>& Changes);
	void RefreshProperties();

	[[nodiscard]] bool IsRefreshPending() const { return PendingRefresh.IsValid(); }

private:
	FTimerHandle PendingRefresh;
};
