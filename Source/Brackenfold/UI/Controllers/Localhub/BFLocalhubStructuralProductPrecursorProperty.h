// FBFLocalhubStructuralProductPrecursorProperty: the page record of one precursor property, the
// value always as text whatever its type says.
#pragma once

#include "Source/Brackenfold/Enums/BFStructuralPropertyKey.h"
#include "Source/Brackenfold/Enums/BFStructuralPropertySelectType.h"
#include "Source/Brackenfold/Enums/BFStructuralPropertyType.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubFields.h"

#include <optional>
#include <string>

struct FBFLocalhubStructuralProductPrecursorProperty
{
	BF_LOCALHUB_RECORD(FBFLocalhubStructuralProductPrecursorProperty)

	EBFStructuralPropertyKey PropertyKey = EBFStructuralPropertyKey::Undefined;
	EBFStructuralPropertyType PropertyType = EBFStructuralPropertyType::Undefined;
	// The kind of choice of a property of type Select.
	std::optional<EBFStructuralPropertySelectType> SelectType;
	std::string Value;
};
