// FBFLocalhubProductInstanceKey: a product instance named in a take-down message, by its id and
// its level's id.
#pragma once

#include "Platform/Core/Guid.h"

struct FBFLocalhubProductInstanceKey
{
	FGuid InstanceId;
	FGuid LevelId;
};
