// BFFaceSelectionKeys: the selection key of a face of the plan (a deck region, a space) under the
// tip of the focus.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Enums/BFSelectionKeyType.h"

class UBFBaseDataObject;
struct FBFFocusChain;

namespace BFFaceSelectionKeys
{
// Adds {the chain's tip, the face, the key type} and answers true; false, adding nothing, when no
// entry of the chain resolves in the face's project.
bool AddFaceKey(UBFBaseDataObject& Face, EBFSelectionKeyType KeyType, TSet<FBFSelectionKey>& OutKeys, const FBFFocusChain& FocusChain);
}
