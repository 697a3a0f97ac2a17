// FBFProductAssembly: the products a structural bay places, under an instance id of its own that
// every new assembly draws fresh.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Object/ObjectMacros.h"

struct FBFProductAssembly
{
	DECLARE_STRUCT(FBFProductAssembly)

	FGuid InstanceId = FGuid::NewGuid();
};
