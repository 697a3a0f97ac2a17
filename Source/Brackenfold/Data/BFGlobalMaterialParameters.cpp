/*
 * Builds the parameter collection with its starting values, which leave the section plane disabled
 * until something changes them.
 */
#include "Source/Brackenfold/Data/BFGlobalMaterialParameters.h"

#include "Platform/Framework/Engine/MaterialParameterCollection.h"
#include "Platform/Framework/Engine/SectionPlaneParameters.h"
#include "Platform/Object/ObjectGlobals.h"

UMaterialParameterCollection* BFGlobalMaterialParameters::Create(UObject* Outer)
{
	auto* Collection = NewObject<UMaterialParameterCollection>(Outer, "GlobalMaterialParameters");
	Collection->ScalarParameters = {
		{SectionPlaneParameters::Enabled, 0.0f},
		{SectionPlaneParameters::IntersectionDistance, 13.0f},
	};
	// Vector parameters are stored as colours, so x, y and z travel in red, green and blue: (0, 1,
	// 0) is the +y normal.
	Collection->VectorParameters = {
		{SectionPlaneParameters::PlaneNormal, FLinearColor(0.0f, 1.0f, 0.0f, 1.0f)},
		{SectionPlaneParameters::PlaneOrigin, FLinearColor(0.0f, 0.0f, 0.0f, 1.0f)},
	};
	return Collection;
}
