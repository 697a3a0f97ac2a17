#include "Platform/Framework/Engine/MaterialParameterCollectionInstance.h"

#include "Platform/Framework/Engine/MaterialParameterCollection.h"
#include "Platform/Object/Reflection/Registration.h"

bool UMaterialParameterCollectionInstance::SetScalarParameterValue(FName ParameterName, float Value)
{
	if (Collection == nullptr || Collection->GetScalarParameterByName(ParameterName) == nullptr)
	{
		return false;
	}
	ScalarParameterValues.Add(ParameterName, Value);
	return true;
}

bool UMaterialParameterCollectionInstance::SetVectorParameterValue(FName ParameterName, const FLinearColor& Value)
{
	if (Collection == nullptr || Collection->GetVectorParameterByName(ParameterName) == nullptr)
	{
		return false;
	}
	VectorParameterValues.Add(ParameterName, Value);
	return true;
}

bool UMaterialParameterCollectionInstance::GetScalarParameterValue(FName ParameterName, float& OutValue) const
{
	const FCollectionScalarParameter* Parameter = Collection != nullptr ? Collection->GetScalarParameterByName(ParameterName) : nullptr;
	if (Parameter == nullptr)
	{
		return false;
	}
	const float* Value = ScalarParameterValues.Find(ParameterName);
	OutValue = Value != nullptr ? *Value : Parameter->DefaultValue;
	return true;
}

bool UMaterialParameterCollectionInstance::GetVectorParameterValue(FName ParameterName, FLinearColor& OutValue) const
{
	const FCollectionVectorParameter* Parameter = Collection != nullptr ? Collection->GetVectorParameterByName(ParameterName) : nullptr;
	if (Parameter == nullptr)
	{
		return false;
	}
	const FLinearColor* Value = VectorParameterValues.Find(ParameterName);
	OutValue = Value != nullptr ? *Value : Parameter->DefaultValue;
	return true;
}

IMPLEMENT_CLASS(UMaterialParameterCollectionInstance, "/Script/Engine")
{
	Class.Property("Collection", &ThisClass::Collection, CPF_Transient);
}
