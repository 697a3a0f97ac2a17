// A selection key's containers as the focus chain that would show it.
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"

FBFFocusChain FBFSelectionKey::GetFocusChain() const
{
	FBFFocusChain Chain;
	for (auto It = ParentHierarchy.rbegin(); It != ParentHierarchy.rend(); ++It)
	{
		if (const UBFFocusableDataObject* Focusable = Cast<UBFFocusableDataObject>(It->Get()))
		{
			Chain.Entries.emplace_back(UBFBaseDataObject::GetObjectIdSafe(Focusable));
		}
	}
	return Chain;
}
