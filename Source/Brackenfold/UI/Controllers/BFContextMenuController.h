// FBFContextMenuController: the context menu's actions. Its handlers come with the page's controllers; until then it refuses
// what it does not serve.
#pragma once

#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFContextMenuController : public TBFGenericBindingsController<FBFIdText, TBFObjectId<UBFLevelData, true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFContextMenuController"; }
};
