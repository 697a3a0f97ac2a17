// FBFProductAndVariantPool: the products and variants a project's library offers, by id; starts
// empty.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/BFProduct.h"
#include "Source/Brackenfold/Data/Structures/BFProductVariant.h"

struct FBFProductAndVariantPool
{
	DECLARE_STRUCT(FBFProductAndVariantPool)

	TMap<FGuid, FBFProduct> Products;
	TMap<FGuid, FBFProductVariant> Variants;
};
