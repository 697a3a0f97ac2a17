// FBFGuidCollection: a list of ids, registered without reflected fields.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Platform/Core/Guid.h"

#include <vector>

struct FBFGuidCollection
{
	DECLARE_STRUCT(FBFGuidCollection)

	std::vector<FGuid> Guids;
};
