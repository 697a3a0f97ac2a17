// FBFSelectionController: sends the page an "update" whenever the selection state changes.
#pragma once

#include "Source/Brackenfold/Data/Keys/BFSelectionKeyStateChange.h"
#include "Source/Brackenfold/UI/Controllers/BFBindingsController.h"

#include <vector>

class FBFSelectionController : public UBFBindingsController
{
	DECLARE_CLASS(FBFSelectionController, UBFBindingsController)

public:
	void BindDataEvents() override;
	void UnbindDataEvents() override;

	void HandleSelectionStateChanged(const std::vector<FBFSelectionKeyStateChange>& Changes);
};
