// FKeyEvent: a key going down or up over a desktop widget, with the text it types, if any.
#pragma once

#include "Platform/Framework/Input/InputCoreTypes.h"

#include <string>

struct FKeyEvent
{
	FKey Key;
	// The UTF-8 text the key types; empty for keys that type none.
	std::string Character;
	bool bShiftDown = false;
	bool bControlDown = false;
	bool bAltDown = false;
};
