// BFDataEventBinding: how the page controllers subscribe to the events after which the page needs
// an update. Each handler is tied weakly to the controller's wrapper, and binding again first drops
// what the wrapper bound to that event, so every activation of a state binds each handler once.
#pragma once

#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFBindingsController.h"

#include <initializer_list>
#include <utility>

class UClass;

namespace BFDataEventBinding
{
// The event runs the handler (which takes the event's arguments, if any, and ignores them).
template <typename EventType, typename HandlerType>
void Bind(UBFBindingsController& Controller, EventType& Event, HandlerType&& Handler)
{
	UBFBindingsControllerWrapper* Wrapper = Controller.GetWrapper();
	if (Wrapper == nullptr)
	{
		return;
	}
	Event.RemoveAll(Wrapper);
	Event.AddWeakLambda(Wrapper, [Handler = std::forward<HandlerType>(Handler)](const auto&...) { Handler(); });
}

// The event queues the controller's debounced "update".
template <typename EventType>
void BindDebouncedUpdate(UBFBindingsController& Controller, EventType& Event)
{
	Bind(Controller, Event, [&Controller] { Controller.QueueDebouncedUpdate(); });
}

// The page's change events of the classes queue the controller's debounced "update".
void BindClassChangeUpdates(UBFBindingsController& Controller, std::initializer_list<UClass*> Classes);
// Drops the wrapper's handlers from the page's change events of the classes.
void UnbindClassChanges(const UBFBindingsController& Controller, std::initializer_list<UClass*> Classes);
}
