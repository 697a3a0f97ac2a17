// The crash reporter's message levels, with the plug-in's values (assertion reports use Error).
#pragma once

#include "Platform/Core/CoreTypes.h"

enum class ESentryLevel : uint8
{
	Debug = 0,
	Info = 1,
	Warning = 2,
	Error = 3,
	Fatal = 4,
};

// "debug", "info", "warning", "error", "fatal"; "unknown" for a value outside the table.
const char* LexToString(ESentryLevel Level);
