// FBFProductInstanceStyle: the display style the page sets for one product instance.
#pragma once

#include "Platform/Core/Math/Color.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"

#include <optional>

struct FBFProductInstanceStyle
{
	DECLARE_STRUCT(FBFProductInstanceStyle)

	FBFProductInstanceKey Key;
	std::optional<FColor> OverlayColor;
};
