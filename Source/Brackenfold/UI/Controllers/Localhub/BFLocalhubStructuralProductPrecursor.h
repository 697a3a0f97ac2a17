// FBFLocalhubStructuralProductPrecursor: the page record of one product slot of an assembly.
#pragma once

#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Enums/BFDimensionality.h"
#include "Source/Brackenfold/Enums/BFStructuralRole.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubStructuralProductPrecursorProperty.h"

#include <memory>
#include <vector>

// ProductId and VariantId are bare ids, so the record itself does not show whether they belong
// together. Role and Dimensionality stay Undefined until set, and each element of Properties
// carries its own type beside its text.
struct FBFLocalhubStructuralProductPrecursor
{
	BF_LOCALHUB_RECORD(FBFLocalhubStructuralProductPrecursor)

	EBFStructuralRole Role = EBFStructuralRole::Undefined;
	FGuid ProductId;
	FGuid VariantId;
	EBFDimensionality Dimensionality = EBFDimensionality::Undefined;
	std::vector<std::shared_ptr<FBFLocalhubStructuralProductPrecursorProperty>> Properties;
};
