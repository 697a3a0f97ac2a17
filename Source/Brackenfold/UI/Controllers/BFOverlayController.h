// FBFOverlayController ("bfoverlaycontroller"): passes the overlay manager's queued updates (the
// measure overlays' add, update, remove and focus) to the page as one "overlay_update" command
// per burst: the first notification of a burst promises one update, which is assembled at once
// for a focus request and at the next game-thread pump otherwise. It serves no page request.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFOverlayController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFOverlayController"; }
	// Drops what its wrapper bound before, subscribes like every controller, hands the data owner
	// to the overlay manager and listens to its updates.
	void BindDataEvents() override;

	// The overlay manager queued an update; bImmediate asks for delivery now.
	void HandleUpdateEnqueued(bool bImmediate);
	// Takes the manager's pending updates into one "overlay_update" {"updates": [{"updateType",
	// "update"}]}; with bFlushNow the page pulls at once, else at the next tick. Nothing is sent
	// for no updates, nor while bf.Performance.FloatiesActive is off (the updates are dropped).
	void SendOverlayUpdate(bool bFlushNow);

	bool IsOverlayUpdatePending() const { return bOverlayUpdatePending; }

	// Bound by the main screen to the browser widget's keyboard focus; executed when a focus
	// update goes to the page, so the overlay's field can take the keys.
	TDelegate<void()> OnRequestBrowserFocus;

private:
	bool bOverlayUpdatePending = false;
};
