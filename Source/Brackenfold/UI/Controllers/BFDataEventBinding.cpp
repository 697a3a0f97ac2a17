/*
 * Walks a list of classes to add or remove a controller's wrapper on each class's change event; a
 * class for which the controller has no event is skipped, so both calls tolerate it.
 */
#include "Source/Brackenfold/UI/Controllers/BFDataEventBinding.h"

namespace BFDataEventBinding
{
void BindClassChangeUpdates(UBFBindingsController& Controller, std::initializer_list<UClass*> Classes)
{
	for (UClass* Class : Classes)
	{
		if (FBFClassDelegateMap::FClassChangeEvent* Event = Controller.GetClassChangeEvent(Class))
		{
			BindDebouncedUpdate(Controller, *Event);
		}
	}
}

void UnbindClassChanges(const UBFBindingsController& Controller, std::initializer_list<UClass*> Classes)
{
	for (UClass* Class : Classes)
	{
		if (FBFClassDelegateMap::FClassChangeEvent* Event = Controller.GetClassChangeEvent(Class))
		{
			Event->RemoveAll(Controller.GetWrapper());
		}
	}
}
}
