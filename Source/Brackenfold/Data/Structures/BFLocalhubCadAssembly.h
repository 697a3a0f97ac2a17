// FBFLocalhubCadAssembly: the page record of a product assembly.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Data/Structures/BFLocalhubStructuralProductPrecursor.h"
#include "Source/Brackenfold/Enums/BFFramingType.h"

#include <memory>
#include <vector>

class FJsonObject;

struct FBFLocalhubCadAssembly
{
	FGuid id;
	std::vector<std::shared_ptr<FBFLocalhubStructuralProductPrecursor>> products;
	int32 numPurlins = 0;
	bool isGravityStructure = false;
	bool isLateralStructure = false;
	bool isProgramPartition = false;
	bool isFacadeWall = false;
	EBFFramingType framingType = EBFFramingType::Undefined;

	// The message "cadAssembly", its precursors nested.
	std::shared_ptr<FJsonObject> ToJson() const;
	// Decodes the page's message: a field that is missing or of another kind keeps its default, and
	// an enumeration name (first letter upper-cased) that names no enumerator reads as Undefined.
	static FBFLocalhubCadAssembly FromJson(const FJsonObject& Json);
};
