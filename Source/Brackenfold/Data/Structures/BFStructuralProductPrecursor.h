// FBFStructuralProductPrecursor: one product slot of an assembly, from which the analysis makes
// product instances, with a small map of typed properties.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/BFPrecursorPropertyValue.h"
#include "Source/Brackenfold/Enums/BFFramingType.h"
#include "Source/Brackenfold/Enums/BFStructuralPropertyKey.h"
#include "Source/Brackenfold/Enums/BFStructuralRole.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>

struct FBFLocalhubStructuralProductPrecursor;

struct FBFStructuralProductPrecursor
{
	DECLARE_STRUCT(FBFStructuralProductPrecursor)

	FGuid ProductId;
	FGuid DefaultVariant;
	FGuid OwnerId;
	int32 PrecursorIndex = -1;
	EBFStructuralRole Role = EBFStructuralRole::Undefined;
	EBFFramingType FramingType = EBFFramingType::Undefined;

	const TMap<EBFStructuralPropertyKey, FBFPrecursorPropertyValue>& GetProperties() const { return Properties; }
	// A value already stored under the key is replaced.
	void SetProperty(EBFStructuralPropertyKey Key, const FBFPrecursorPropertyValue& Value) { Properties.Add(Key, Value); }
	const FBFPrecursorPropertyValue* FindProperty(EBFStructuralPropertyKey Key) const { return Properties.Find(Key); }
	// A value is stored under the key and it is not Unset.
	bool HasProperty(EBFStructuralPropertyKey Key) const;

	// Ids, index and role of the document's precursor, and the properties of the expected types:
	// bracing pattern, the three flags and the interval.
	void InitFromCrdt(const BFSchema::productPrecursor& Object);

	// The page record: one property record per set value, in the map's order; dimensionality
	// Undefined.
	std::shared_ptr<FBFLocalhubStructuralProductPrecursor> ToLocalhubMessage() const;

	// Same product, role, property keys and typed values; ids of variant and owner, the index and
	// the framing type are not compared.
	friend bool operator==(const FBFStructuralProductPrecursor& A, const FBFStructuralProductPrecursor& B);

private:
	TMap<EBFStructuralPropertyKey, FBFPrecursorPropertyValue> Properties;
};
