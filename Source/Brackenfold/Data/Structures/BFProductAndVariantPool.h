// FBFProductAndVariantPool: the products and variants a project's library offers; starts empty.
#pragma once

#include "Platform/Object/ObjectMacros.h"

struct FBFProductAndVariantPool
{
	DECLARE_STRUCT(FBFProductAndVariantPool)
};
