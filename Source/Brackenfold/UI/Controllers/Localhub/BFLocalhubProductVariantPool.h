// FBFLocalhubProductVariantPool: the products and product variants the page offers with an
// assembly, one array per kind. On the page they travel mixed in one array "objects", each
// element named by its __typename; elements of any other type name are skipped.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Enums/BFBracingPattern.h"
#include "Source/Brackenfold/Enums/BFProductDisplayMaterial.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubNamedReference.h"

#include <memory>
#include <vector>

// A surface product as the page lists it. It has no dimensions of its own: thickness, blank size
// and gap sit on the variants that carry its Id as their ProductId.
struct FBFLocalhubPlanarProduct
{
	BF_LOCALHUB_RECORD(FBFLocalhubPlanarProduct)

	FGuid Id;
	bool bIsPanelized = false;
};

// One buyable size of a planar product, tied to it by ProductId alone; the record holds no pointer
// to the product, so a reader has to search PlanarProducts for the matching Id.
struct FBFLocalhubPlanarProductVariant
{
	BF_LOCALHUB_RECORD(FBFLocalhubPlanarProductVariant)

	FGuid Id;
	FGuid ProductId;
	// Starts as a new empty reference for each variant, not null, so it can be filled or read
	// without a check until something assigns it.
	std::shared_ptr<FBFLocalhubNamedReference> DisplayAsset = std::make_shared<FBFLocalhubNamedReference>();
	EBFProductDisplayMaterial DisplayMaterial = EBFProductDisplayMaterial::Undefined;
	float Thickness = 0.0f;
	FVector2D BlankDimensions = FVector2D(0.0, 0.0);
	float EdgeGap = 0.0f;
};

struct FBFLocalhubLinearProduct
{
	BF_LOCALHUB_RECORD(FBFLocalhubLinearProduct)

	FGuid Id;
	EBFBracingPattern BracingPattern = EBFBracingPattern::Undefined;
};

// Carries a cross-section, Width by Depth, and no length.
struct FBFLocalhubLinearProductVariant
{
	BF_LOCALHUB_RECORD(FBFLocalhubLinearProductVariant)

	FGuid Id;
	FGuid ProductId;
	std::shared_ptr<FBFLocalhubNamedReference> DisplayAsset = std::make_shared<FBFLocalhubNamedReference>();
	EBFProductDisplayMaterial DisplayMaterial = EBFProductDisplayMaterial::Undefined;
	float Width = 0.0f;
	float Depth = 0.0f;
};

struct FBFLocalhubPointProduct
{
	BF_LOCALHUB_RECORD(FBFLocalhubPointProduct)

	FGuid Id;
};

struct FBFLocalhubPointProductVariant
{
	BF_LOCALHUB_RECORD(FBFLocalhubPointProductVariant)

	FGuid Id;
	FGuid ProductId;
	std::shared_ptr<FBFLocalhubNamedReference> DisplayAsset = std::make_shared<FBFLocalhubNamedReference>();
	EBFProductDisplayMaterial DisplayMaterial = EBFProductDisplayMaterial::Undefined;
	float Length = 0.0f;
	float Width = 0.0f;
	float Depth = 0.0f;
	// Zero until set, so check it before dividing a run by it.
	float Interval = 0.0f;
};

// Products and variants are joined by id only, and the order in which different kinds were mixed
// is not kept. The elements are shared pointers, so a copied array still refers to the same
// records.
struct FBFLocalhubProductVariantPool
{
	BF_LOCALHUB_RECORD(FBFLocalhubProductVariantPool)

	std::vector<std::shared_ptr<FBFLocalhubPlanarProduct>> PlanarProducts;
	std::vector<std::shared_ptr<FBFLocalhubPlanarProductVariant>> PlanarProductVariants;
	std::vector<std::shared_ptr<FBFLocalhubLinearProduct>> LinearProducts;
	std::vector<std::shared_ptr<FBFLocalhubLinearProductVariant>> LinearProductVariants;
	std::vector<std::shared_ptr<FBFLocalhubPointProduct>> PointProducts;
	std::vector<std::shared_ptr<FBFLocalhubPointProductVariant>> PointProductVariants;
};
