// TBFNamedDelegate: a single-cast delegate with the debug name of the site that last ran it.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"

#include <string>

template <typename FuncType> struct TBFNamedDelegate
{
	TDelegate<FuncType> Delegate;
	std::string DebugName;
};
