// UMaterialInstanceDynamic: a material whose parameters are set at run time. The stand-in keeps the
// vector and scalar parameter values by name for whoever draws with it.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Framework/Engine/MaterialInterface.h"

class UMaterialInstanceDynamic : public UMaterialInterface
{
	DECLARE_CLASS(UMaterialInstanceDynamic, UMaterialInterface)

public:
	void SetVectorParameterValue(FName ParameterName, const FLinearColor& Value) { VectorParameterValues.Add(ParameterName, Value); }
	void SetScalarParameterValue(FName ParameterName, float Value) { ScalarParameterValues.Add(ParameterName, Value); }

	TMap<FName, FLinearColor> VectorParameterValues;
	TMap<FName, float> ScalarParameterValues;
};
