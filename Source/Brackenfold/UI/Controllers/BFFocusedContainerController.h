// FBFFocusedContainerController: the focus chain: its containers, and focusing one. Its handlers come with the page's controllers; until then it refuses
// what it does not serve.
#pragma once

#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFFocusedContainerController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFFocusedContainerController"; }
};
