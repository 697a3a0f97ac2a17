// FBFSelectionController: sends the page an "update" whenever the selection state changes.
#pragma once

#include "Source/Brackenfold/Data/Keys/BFSelectionKeyStateChange.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

#include <vector>

class FBFSelectionController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFSelectionController"; }
	void BindDataEvents() override;
	void UnbindDataEvents() override;

	void HandleSelectionStateChanged(const std::vector<FBFSelectionKeyStateChange>& Changes);
};
