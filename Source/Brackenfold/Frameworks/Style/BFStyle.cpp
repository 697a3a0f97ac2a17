/*
 * Copies the colours and scalars recorded for one selection state onto a dynamic material
 * instance. The display data's parameter names decide which values are written, so one routine
 * serves materials with different parameter sets.
 */
#include "Source/Brackenfold/Frameworks/Style/BFStyle.h"

#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Source/Brackenfold/Data/Structures/BFDisplayRecords.h"

void BFStyle::SetMaterialParameters(const FBFSelectionMeshDisplayData& DisplayData, UMaterialInstanceDynamic* Material, EBFSelectionState State)
{
	const FBFSelectionMaterialParamsEntry* Entry = DisplayData.ParamsBySelectionState.Find(State);
	if (Entry == nullptr || Material == nullptr)
	{
		return;
	}
	// A None name skips its write, so the material keeps the value it already had for that
	// parameter.
	if (!DisplayData.Color1ParamName.IsNone())
	{
		Material->SetVectorParameterValue(DisplayData.Color1ParamName, Entry->Color1);
	}
	if (!DisplayData.Color2ParamName.IsNone())
	{
		Material->SetVectorParameterValue(DisplayData.Color2ParamName, Entry->Color2);
	}
	if (!DisplayData.Scalar1ParamName.IsNone())
	{
		Material->SetScalarParameterValue(DisplayData.Scalar1ParamName, Entry->Scalar1);
	}
	if (!DisplayData.Scalar2ParamName.IsNone())
	{
		Material->SetScalarParameterValue(DisplayData.Scalar2ParamName, Entry->Scalar2);
	}
}
