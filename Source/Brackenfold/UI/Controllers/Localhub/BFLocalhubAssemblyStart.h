// FBFLocalhubAssemblyStart: what the page's "structuralAssemblyToolStart" hands the assembly tool
// that starts: a new assembly filled from the message (with a random instance id and the stamp
// points as its perimeter), beside the message's own assembly and product pool records.
#pragma once

#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubCadAssembly.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubProductVariantPool.h"

#include <memory>

struct FBFLocalhubAssemblyStart
{
	FBFProductAssembly Assembly;
	std::shared_ptr<FBFLocalhubCadAssembly> CadAssembly = std::make_shared<FBFLocalhubCadAssembly>();
	std::shared_ptr<FBFLocalhubProductVariantPool> ProductVariantPool = std::make_shared<FBFLocalhubProductVariantPool>();
};
