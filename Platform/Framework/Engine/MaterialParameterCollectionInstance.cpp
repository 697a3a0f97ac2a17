/*
 * Keeps the values one world has set over a collection's defaults. Each setter and getter first
 * asks the collection for the parameter's definition, and the shared templates then write or read
 * the map of that kind. A missing collection takes the same path as an unknown name: the
 * definition is null and the call returns false.
 */
#include "Platform/Framework/Engine/MaterialParameterCollectionInstance.h"

#include "Platform/Framework/Engine/MaterialParameterCollection.h"
#include "Platform/Object/Reflection/Registration.h"

namespace
{
// The value set, else the parameter's default; false when the collection has no such parameter.
template <typename ValueType, typename ParameterType>
bool ReadValue(const ParameterType* Parameter, const TMap<FName, ValueType>& Values, FName ParameterName, ValueType& OutValue)
{
	if (Parameter == nullptr)
	{
		// OutValue is left as the caller had it.
		return false;
	}
	const ValueType* Value = Values.Find(ParameterName);
	// What counts is whether an entry exists, not its value: with a default of 0.5, a parameter
	// set to 0 reads 0, and one never set reads 0.5.
	OutValue = Value != nullptr ? *Value : Parameter->DefaultValue;
	return true;
}

// The definition serves only as proof that the name exists, which keeps names foreign to the
// collection out of the map.
template <typename ValueType, typename ParameterType>
bool WriteValue(const ParameterType* Parameter, TMap<FName, ValueType>& Values, FName ParameterName, const ValueType& Value)
{
	if (Parameter == nullptr)
	{
		return false;
	}
	// Setting a name again replaces its earlier value.
	Values.Add(ParameterName, Value);
	return true;
}
}

bool UMaterialParameterCollectionInstance::SetScalarParameterValue(FName ParameterName, float Value)
{
	return WriteValue(Collection != nullptr ? Collection->GetScalarParameterByName(ParameterName) : nullptr, ScalarParameterValues, ParameterName, Value);
}

bool UMaterialParameterCollectionInstance::SetVectorParameterValue(FName ParameterName, const FLinearColor& Value)
{
	return WriteValue(Collection != nullptr ? Collection->GetVectorParameterByName(ParameterName) : nullptr, VectorParameterValues, ParameterName, Value);
}

bool UMaterialParameterCollectionInstance::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
	return ReadValue(Collection != nullptr ? Collection->GetScalarParameterByName(ParameterName) : nullptr, ScalarParameterValues, ParameterName, OutValue);
}

bool UMaterialParameterCollectionInstance::GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const
{
	return ReadValue(Collection != nullptr ? Collection->GetVectorParameterByName(ParameterName) : nullptr, VectorParameterValues, ParameterName, OutValue);
}

IMPLEMENT_CLASS(UMaterialParameterCollectionInstance, "/Script/Engine")
{
	Class.Property("Collection", &ThisClass::Collection, CPF_Transient);
}
