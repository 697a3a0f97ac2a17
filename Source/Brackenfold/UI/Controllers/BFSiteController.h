// FBFSiteController: the sites of the project. Its handlers come with the page's controllers; until then it refuses
// what it does not serve.
#pragma once

#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFSiteController : public TBFGenericBindingsController<FBFIdText, TBFObjectId<UBFSiteData, true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFSiteController"; }
};
