// FBFLocalhubStructuralProductPrecursorProperty: the page record of one precursor property, the
// value always as text.
#pragma once

#include "Source/Brackenfold/Enums/BFStructuralPropertyKey.h"
#include "Source/Brackenfold/Enums/BFStructuralPropertySelectType.h"
#include "Source/Brackenfold/Enums/BFStructuralPropertyType.h"

#include <memory>
#include <optional>
#include <string>

class FJsonObject;

struct FBFLocalhubStructuralProductPrecursorProperty
{
	EBFStructuralPropertyKey propertyKey = EBFStructuralPropertyKey::Undefined;
	EBFStructuralPropertyType propertyType = EBFStructuralPropertyType::Undefined;
	std::optional<EBFStructuralPropertySelectType> selectType;
	std::string value;

	// The message "structuralProductPrecursorProperty"; "selectType" only when set.
	std::shared_ptr<FJsonObject> ToJson() const;
	// Decodes the page's message: a field that is missing or of another kind keeps its default, and
	// an enumeration name (first letter upper-cased) that names no enumerator reads as Undefined.
	static FBFLocalhubStructuralProductPrecursorProperty FromJson(const FJsonObject& Json);
};
