// FBFClassDelegateMap: one parameterless change event per data-object class. The HTML UI keeps
// one; the controllers that show objects of a class listen to its event, and edit handlers
// broadcast the event of the class they changed.
#pragma once

#include "Platform/Core/Delegates/MulticastDelegate.h"
#include "Platform/Object/Pointers/SubclassOf.h"

#include <memory>
#include <unordered_map>

class UBFBaseDataObject;
class UClass;

class FBFClassDelegateMap
{
public:
	using FClassChangeEvent = TMulticastDelegate<void()>;

	// The class's event, added empty when the class has none yet. The reference stays valid for
	// the map's life.
	FClassChangeEvent& FindOrAdd(TSubclassOf<UBFBaseDataObject> Class);
	// Null when the class has no event.
	FClassChangeEvent* Find(TSubclassOf<UBFBaseDataObject> Class) const;

private:
	std::unordered_map<const UClass*, std::unique_ptr<FClassChangeEvent>> Events;
};
