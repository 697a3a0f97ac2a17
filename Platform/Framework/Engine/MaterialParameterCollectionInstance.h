// UMaterialParameterCollectionInstance: one world's values of a material parameter collection.
// A value not set reads as the collection's default; only the collection's own parameters can be
// set or read.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

class UMaterialParameterCollection;

class UMaterialParameterCollectionInstance : public UObject
{
	DECLARE_CLASS(UMaterialParameterCollectionInstance, UObject)

public:
	// False, changing nothing, when the collection has no parameter of the name and kind.
	bool SetScalarParameterValue(FName ParameterName, float Value);
	bool SetVectorParameterValue(FName ParameterName, const FLinearColor& Value);
	// False when the collection has no parameter of the name and kind.
	bool GetScalarParameterValue(FName ParameterName, float& OutValue) const;
	bool GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const;

	const UMaterialParameterCollection* GetCollection() const { return Collection; }

	TObjectPtr<UMaterialParameterCollection> Collection;

private:
	TMap<FName, float> ScalarParameterValues;
	TMap<FName, FLinearColor> VectorParameterValues;
};
