// UMaterialParameterCollection: named values every material of the application can read, each
// with its default. A world holds one instance of a collection (UMaterialParameterCollectionInstance),
// which carries the values set at run time.
#pragma once

#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Object/Object.h"

#include <vector>

struct FCollectionScalarParameter
{
	FName ParameterName;
	float DefaultValue = 0.0f;
};

struct FCollectionVectorParameter
{
	FName ParameterName;
	FLinearColor DefaultValue = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
};

class UMaterialParameterCollection : public UObject
{
	DECLARE_CLASS(UMaterialParameterCollection, UObject)

public:
	// The parameter of the name; null when the collection has none.
	const FCollectionScalarParameter* GetScalarParameterByName(FName ParameterName) const;
	const FCollectionVectorParameter* GetVectorParameterByName(FName ParameterName) const;

	std::vector<FCollectionScalarParameter> ScalarParameters;
	std::vector<FCollectionVectorParameter> VectorParameters;
};
