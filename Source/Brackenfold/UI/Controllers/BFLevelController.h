// FBFLevelController: the levels of a building: adds one, lists them. Its handlers come with the page's controllers; until then it refuses
// what it does not serve.
#pragma once

#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFLevelController : public TBFGenericBindingsController<TBFObjectId<UBFBuildingData>, TBFObjectId<UBFLevelData>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFLevelController"; }
};
