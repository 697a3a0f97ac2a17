// FBFProduct: one product of the library: its id, dimensionality and whether it is laid as panels.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaValueWrappers.h"

struct FBFProduct
{
	DECLARE_STRUCT(FBFProduct)

	virtual ~FBFProduct() = default;

	FGuid ProductId;
	DimensionalityWrapper Dimensionality{1};
	bool bIsPanelized = false;
};
