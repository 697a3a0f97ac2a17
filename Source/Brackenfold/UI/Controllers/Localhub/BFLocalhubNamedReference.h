// FBFLocalhubNamedReference: an asset the page names, by its GUID and name.
#pragma once

#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubFields.h"

#include <string>

struct FBFLocalhubNamedReference
{
	BF_LOCALHUB_RECORD(FBFLocalhubNamedReference)

	FGuid Id;
	std::string Name;
};
