// FBFFocusedContainerController ("bffocuscontroller"): the focus chain as the page reads and sets
// it: the summaries of its objects root first, "set_focus" (a new chain of focusable objects,
// root first) and "clear_focus" (back to the root). It acts on the focus manager the workspace
// state hands it; while none is bound every request fails.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FJsonObject;
class UBFFocusManager;

class FBFFocusedContainerController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFFocusedContainerController"; }
	// Unbinds OnGetFocusManager.
	void UnbindDataEvents() override;
	// While OnGetFocusManager is bound, a change of that focus manager's chain queues the page's
	// debounced update; subscribing again replaces the earlier subscription.
	void SubscribeToFocusManager();

	TDelegate<UBFFocusManager*()> OnGetFocusManager;

protected:
	FBFBindingCallbackResponse HandleReceiveEvent(const std::string& EventName, const std::string& EventData) override;
	FBFBindingCallbackResponse HandleGetAll(const std::string& Parent) override;

private:
	// The bound focus manager; null while unbound.
	UBFFocusManager* GetFocusManager() const;
	FBFBindingCallbackResponse HandleSetFocus(UBFFocusManager& Focus, const FJsonObject* Data);
};
