// BFBindingUtils: the data objects a controller watches for the page. FBFWatchedObjectList is the
// watched-object binding the properties controller uses: the objects of the selected keys, whose
// change queues the controller's debounced "update".
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/UI/Controllers/BFWatchedObjectBinding.h"

#include <vector>

class UBFBaseDataObject;

namespace BFBindingUtils
{
// Removes the owner's handler from the change event of every watched object still alive, empties
// the list, then for each key watches its SubObject1 when that is a data object, else its
// MainObject when that is one (weakly on the owner's wrapper).
void RebindWatchedObjects(UBFBindingsController& Owner, std::vector<TWeakObjectPtr<UBFBaseDataObject>>& Watched,
	const std::vector<FBFSelectionKey>& Keys);
}

class FBFWatchedObjectList : public IBFWatchedObjectBinding
{
public:
	void RebindWatchedObjects(UBFBindingsController& Owner, const std::vector<FBFSelectionKey>& Keys) override
	{
		BFBindingUtils::RebindWatchedObjects(Owner, WatchedObjects, Keys);
	}

	std::vector<TWeakObjectPtr<UBFBaseDataObject>> WatchedObjects;
};
