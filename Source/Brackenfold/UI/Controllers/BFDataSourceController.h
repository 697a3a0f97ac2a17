// FBFDataSourceController: the page's data sources. Its handlers come with the page's controllers; until then it refuses
// what it does not serve.
#pragma once

#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFDataSourceController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFDataSourceController"; }
};
