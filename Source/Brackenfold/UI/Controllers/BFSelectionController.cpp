#include "Source/Brackenfold/UI/Controllers/BFSelectionController.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"

IMPLEMENT_CLASS(FBFSelectionController, "/Script/Brackenfold")
{
}

void FBFSelectionController::BindDataEvents()
{
	if (UBFSelectionData* Selection = SelectionData.Get())
	{
		Selection->OnSelectionStateChanged.AddUObject(this, &FBFSelectionController::HandleSelectionStateChanged);
	}
}

void FBFSelectionController::UnbindDataEvents()
{
	if (UBFSelectionData* Selection = SelectionData.Get())
	{
		Selection->OnSelectionStateChanged.RemoveAll(this);
	}
}

void FBFSelectionController::HandleSelectionStateChanged(const std::vector<FBFSelectionKeyStateChange>& /*Changes*/)
{
	SendUpdate();
}
