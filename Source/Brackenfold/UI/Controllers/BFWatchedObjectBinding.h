// IBFWatchedObjectBinding: which objects a controller's change callback watches; the controllers'
// binding utilities implement it.
#pragma once

#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

#include <vector>

class UBFBindingsController;

class IBFWatchedObjectBinding
{
public:
	virtual ~IBFWatchedObjectBinding() = default;
	// Unbinds the owner's change callback from the objects it watched and binds it to the valid
	// objects of the keys.
	virtual void RebindWatchedObjects(UBFBindingsController& Owner, const std::vector<FBFSelectionKey>& Keys) = 0;
};
