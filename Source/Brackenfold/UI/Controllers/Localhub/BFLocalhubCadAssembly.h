// FBFLocalhubCadAssembly: the page record of a product assembly ("cadAssembly"), the one JSON
// form in which assemblies travel to the page and back. A decoded framing type or role may be
// 255: no enumerator.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Enums/BFFramingType.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubStructuralProductPrecursor.h"

#include <memory>
#include <vector>

struct FBFLocalhubCadAssembly
{
	BF_LOCALHUB_RECORD(FBFLocalhubCadAssembly)

	FGuid Id;
	std::vector<std::shared_ptr<FBFLocalhubStructuralProductPrecursor>> Products;
	int32 NumPurlins = 0;
	bool bIsGravityStructure = false;
	bool bIsLateralStructure = false;
	bool bIsProgramPartition = false;
	bool bIsFacadeWall = false;
	EBFFramingType FramingType = EBFFramingType::Undefined;
};
