/*
 * Builds a selection key that pairs a plan face with the innermost focused object found in the
 * face's own project.
 */
#include "Source/Brackenfold/Data/Structures/BFFaceSelectionKeys.h"

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"

namespace BFFaceSelectionKeys
{
bool AddFaceKey(UBFBaseDataObject& Face, EBFSelectionKeyType KeyType, TSet<FBFSelectionKey>& OutKeys, const FBFFocusChain& FocusChain)
{
	const std::vector<UBFBaseDataObject*> Focusables = FocusChain.GetFocusables(Face.GetProjectData(/*bThroughDataOwner=*/false));
	if (Focusables.empty())
	{
		return false;
	}
	FBFSelectionKey Key;
	// The last entry that resolves, which lies nearer the root when the chain's own last entry
	// does not.
	Key.MainObject = Focusables.back();
	Key.SubObject1 = &Face;
	Key.KeyType = KeyType;
	OutKeys.Add(std::move(Key));
	return true;
}
}
