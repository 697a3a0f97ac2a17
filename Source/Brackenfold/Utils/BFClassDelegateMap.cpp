/*
 * Keeps events by class pointer: one look-up creates what is missing, the other leaves the map
 * untouched.
 */
#include "Source/Brackenfold/Utils/BFClassDelegateMap.h"

#include "Source/Brackenfold/Data/BFBaseDataObject.h"

FBFClassDelegateMap::FClassChangeEvent& FBFClassDelegateMap::FindOrAdd(TSubclassOf<UBFBaseDataObject> Class)
{
	// operator[] inserts a null pointer for a new class, which is filled below.
	std::unique_ptr<FClassChangeEvent>& Event = Events[Class.Get()];
	if (Event == nullptr)
	{
		Event = std::make_unique<FClassChangeEvent>();
	}
	return *Event;
}

FBFClassDelegateMap::FClassChangeEvent* FBFClassDelegateMap::Find(TSubclassOf<UBFBaseDataObject> Class) const
{
	const auto Found = Events.find(Class.Get());
	return Found != Events.end() ? Found->second.get() : nullptr;
}
