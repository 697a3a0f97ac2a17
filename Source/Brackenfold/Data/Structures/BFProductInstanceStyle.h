// FBFProductInstanceStyle: the display style the page sets for one product instance.
#pragma once

#include "Platform/Core/Math/Color.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"

#include <optional>

class FJsonObject;

struct FBFProductInstanceStyle
{
	DECLARE_STRUCT(FBFProductInstanceStyle)

	// One entry of the page's "productInstanceSetStyle": {"key": {"instanceId", "levelId"},
	// "overlayColor" (optional, a hexadecimal colour)}. Ids that are missing or no GUID read as zero.
	static FBFProductInstanceStyle FromJson(const FJsonObject& Entry);

	FBFProductInstanceKey Key;
	std::optional<FColor> OverlayColor;
};
