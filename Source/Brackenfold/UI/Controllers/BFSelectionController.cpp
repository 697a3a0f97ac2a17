#include "Source/Brackenfold/UI/Controllers/BFSelectionController.h"

#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"

void FBFSelectionController::BindDataEvents()
{
	UBFSelectionData* Selection = GetSelectionData();
	if (Selection != nullptr && GetWrapper() != nullptr)
	{
		Selection->OnSelectionStateChanged.AddWeakLambda(GetWrapper(),
			[this](const std::vector<FBFSelectionKeyStateChange>& Changes) { HandleSelectionStateChanged(Changes); });
	}
}

void FBFSelectionController::UnbindDataEvents()
{
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->OnSelectionStateChanged.RemoveAll(GetWrapper());
	}
}

void FBFSelectionController::HandleSelectionStateChanged(const std::vector<FBFSelectionKeyStateChange>& /*Changes*/)
{
	SendUpdate();
}
