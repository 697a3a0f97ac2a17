// FBFLocalhubStructuralProductPrecursor: the page record of one product slot of an assembly.
#pragma once

#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Data/Structures/BFLocalhubStructuralProductPrecursorProperty.h"
#include "Source/Brackenfold/Enums/BFDimensionality.h"
#include "Source/Brackenfold/Enums/BFStructuralRole.h"

#include <memory>
#include <vector>

class FJsonObject;

struct FBFLocalhubStructuralProductPrecursor
{
	EBFStructuralRole role = EBFStructuralRole::Undefined;
	FGuid productId;
	FGuid variantId;
	EBFDimensionality dimensionality = EBFDimensionality::Undefined;
	std::vector<std::shared_ptr<FBFLocalhubStructuralProductPrecursorProperty>> properties;

	// The message "structuralProductPrecursor", its properties nested.
	std::shared_ptr<FJsonObject> ToJson() const;
	// Decodes the page's message: a field that is missing or of another kind keeps its default, and
	// an enumeration name (first letter upper-cased) that names no enumerator reads as Undefined.
	static FBFLocalhubStructuralProductPrecursor FromJson(const FJsonObject& Json);
};
