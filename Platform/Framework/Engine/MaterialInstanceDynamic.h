// UMaterialInstanceDynamic: a material whose parameters are set at run time. The stand-in keeps the
// vector, scalar and texture parameter values by name for whoever draws with it.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Framework/Engine/MaterialInterface.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

class UTexture2D;

class UMaterialInstanceDynamic : public UMaterialInterface
{
	DECLARE_CLASS(UMaterialInstanceDynamic, UMaterialInterface)

public:
	// A new instance over the parent material, made in the outer.
	static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* InOuter);

	void SetVectorParameterValue(FName ParameterName, const FLinearColor& Value) { VectorParameterValues.Add(ParameterName, Value); }
	void SetScalarParameterValue(FName ParameterName, float Value) { ScalarParameterValues.Add(ParameterName, Value); }
	void SetTextureParameterValue(FName ParameterName, UTexture2D* Value) { TextureParameterValues.Add(ParameterName, Value); }
	// Takes every parameter value the other instance sets (its own, not its parent's); null copies
	// nothing.
	void CopyParameterOverrides(const UMaterialInstanceDynamic* Other)
	{
		if (Other != nullptr)
		{
			VectorParameterValues = Other->VectorParameterValues;
			ScalarParameterValues = Other->ScalarParameterValues;
			TextureParameterValues = Other->TextureParameterValues;
		}
	}

	TMap<FName, FLinearColor> VectorParameterValues;
	TMap<FName, float> ScalarParameterValues;
	TMap<FName, TObjectPtr<UTexture2D>> TextureParameterValues;
	TObjectPtr<UMaterialInterface> Parent;
};
