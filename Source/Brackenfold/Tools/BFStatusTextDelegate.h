// FBFStatusTextDelegate: where a tool's status text goes (the status bar's left text, tooltip or
// right text), with the name it is traced under. Copied from the tools manager into each new tool.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/String/Text.h"

#include <string>

struct FBFStatusTextDelegate
{
	TDelegate<void(const FText&)> Delegate;
	std::string Name;
};
