// FBFProduct: one product of the library: its id, dimensionality and whether it is laid as panels.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaValueWrappers.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

struct FBFProduct
{
	DECLARE_STRUCT(FBFProduct)

	virtual ~FBFProduct() = default;

	// Id, dimensionality and the panel flag (false unless the document says otherwise).
	void InitFromCrdt(const BFSchema::product& Object);

	FGuid ProductId;
	DimensionalityWrapper Dimensionality{1};
	bool bIsPanelized = false;
};
