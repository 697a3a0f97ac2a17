// BFNamedSlot::Execute: runs a controller's delegate slot inside a scoped event named after the
// slot ("Class::Method::Delegate"), so the action it starts is traced under that name. The scope
// is opened whether or not the slot is bound.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"

#include <string_view>
#include <utility>

namespace BFNamedSlot
{
template <typename... ParamTypes, typename... ArgTypes>
void Execute(std::string_view TraceName, const TDelegate<void(ParamTypes...)>& Slot, ArgTypes&&... Args)
{
	FBFScopedEvent Scope(TraceName);
	Slot.ExecuteIfBound(std::forward<ArgTypes>(Args)...);
}
}
