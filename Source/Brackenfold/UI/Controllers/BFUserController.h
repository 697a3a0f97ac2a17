// FBFUserController ("bfusercontroller"): the signed-in user; the page's "set_user" broadcasts
// OnUserSet, to which the workspace states add the crash reporter's user.
#pragma once

#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

#include <string>

class FBFUserController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFUserController"; }

	// User id, name, e-mail.
	TBFNamedEvent<std::string, std::string, std::string> OnUserSet;

protected:
	FBFBindingCallbackResponse HandleReceiveEvent(const std::string& EventName, const std::string& EventData) override;
};
