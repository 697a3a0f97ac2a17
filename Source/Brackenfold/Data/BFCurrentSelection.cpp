/*
 * Collects the keys that the root of the current focus chain offers for selection, and registers
 * the class without properties of its own.
 */
#include "Source/Brackenfold/Data/BFCurrentSelection.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"

TSet<FBFSelectionKey> UBFCurrentSelection::GetSelectableKeysInFocus() const
{
	TSet<FBFSelectionKey> Keys;
	UBFDataOwner* Owner = GetDataOwner();
	UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	UBFFocusManager* Focus = Owner != nullptr ? Owner->GetFocusManager() : nullptr;
	if (Project == nullptr || Focus == nullptr)
	{
		return Keys;
	}
	const FBFFocusChain Chain = Focus->GetFocusChain(Project);
	// The root is asked through the selectable interface and fills the set itself. A root without
	// that interface leaves it empty, as does a missing project or focus manager, so a caller
	// cannot tell these cases apart.
	if (IBFSelectableData* Root = Cast<IBFSelectableData>(Chain.GetRootFocus(Project)))
	{
		Root->GatherSelectionCandidates(Keys, Chain);
	}
	return Keys;
}

IMPLEMENT_CLASS(UBFCurrentSelection, "/Script/Brackenfold")
{
}
