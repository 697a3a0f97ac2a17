// The main module's explicit table of reflected types. A registration in a static library only
// counts when something links its file in: the module holds this table, so linking the module
// links every class, struct and enum it declares, and the `bf` console variables with them.
#pragma once

#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Object/ObjectMacros.h"

#include <span>

struct FBrackenfoldRegistrations
{
	std::span<FClassRegistrationInfo* const> Classes;
	std::span<FStructRegistrationInfo* const> Structs;
	std::span<FEnumRegistrationInfo* const> Enums;
	// The module's own console variables (Platform/Tasks registers two more of the `bf` group).
	std::span<IConsoleVariable* const> ConsoleVariables;
};

const FBrackenfoldRegistrations& GetBrackenfoldRegistrations();
