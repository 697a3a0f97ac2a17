// FBFProductVariant: one size of a product, with its notch and panel properties, display material
// and model.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/BFProductVariantNotchedProperties.h"
#include "Source/Brackenfold/Data/Structures/BFProductVariantPanelProperties.h"
#include "Source/Brackenfold/Enums/BFProductDisplayMaterial.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

struct FBFProductVariant
{
	DECLARE_STRUCT(FBFProductVariant)

	virtual ~FBFProductVariant() = default;

	// Sizes (the thickness is the depth), notch and panel properties, ids and display material.
	void InitFromCrdt(const BFSchema::productVariant& Object);

	float Length = 0.0f;
	float Width = 0.0f;
	float Depth = 0.0f;
	float Thickness = 0.0f;
	FBFProductVariantNotchedProperties NotchedProperties;
	FBFProductVariantPanelProperties PanelProperties;
	FGuid VariantId;
	FGuid ProductId;
	EBFProductDisplayMaterial DisplayMaterial = EBFProductDisplayMaterial::Undefined;
	// The product model among the project's assets.
	FGuid AssetId;
};
