// FBFDesignOptionController: the design options of the project: adds one, lists them. Its handlers come with the page's controllers; until then it refuses
// what it does not serve.
#pragma once

#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFDesignOptionController : public TBFGenericBindingsController<FBFIdText, TBFObjectId<UBFTopLevelDesignOptionData, true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFDesignOptionController"; }
};
