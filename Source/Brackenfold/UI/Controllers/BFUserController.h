// FBFUserController: the signed-in user; the page's "set_user" reaches OnUserSet, to which the
// workspace states add their handler. Its handlers come with the page's controllers; until then
// it refuses what it does not serve.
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
};
