/*
 * Moves a controller's change handlers from the previously watched data objects to those of a new
 * set of keys.
 */
#include "Source/Brackenfold/UI/Controllers/BFBindingUtils.h"

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFBindingsController.h"

namespace BFBindingUtils
{
void RebindWatchedObjects(UBFBindingsController& Owner, std::vector<TWeakObjectPtr<UBFBaseDataObject>>& Watched,
	const std::vector<FBFSelectionKey>& Keys)
{
	UBFBindingsControllerWrapper* Wrapper = Owner.GetWrapper();
	for (const TWeakObjectPtr<UBFBaseDataObject>& Object : Watched)
	{
		if (UBFBaseDataObject* Alive = Object.Get())
		{
			Alive->OnChanged.RemoveAll(Wrapper);
		}
	}
	Watched.clear();
	if (Wrapper == nullptr)
	{
		return;
	}
	for (const FBFSelectionKey& Key : Keys)
	{
		UBFBaseDataObject* Object = Key.SubObject1 != nullptr ? Key.SubObject1.Get() : Key.MainObject.Get();
		if (Object == nullptr)
		{
			continue;
		}
		// The handler holds the controller by reference, which is valid because the wrapper owns
		// it and the handler lapses with the wrapper. An object named by two keys gets two
		// handlers; RemoveAll takes off both.
		Object->OnChanged.AddWeakLambda(Wrapper, [&Owner](UBFBaseDataObject*) { Owner.QueueDebouncedUpdate(); });
		Watched.emplace_back(Object);
	}
}
}
