// UMaterial: a material asset. The engine's default surface material stands in wherever a mesh has
// no material of its own.
#pragma once

#include "Platform/Framework/Engine/MaterialInterface.h"

class UMaterial : public UMaterialInterface
{
	DECLARE_CLASS(UMaterial, UMaterialInterface)

public:
	// Made on first use and kept for the rest of the process.
	static UMaterial* GetDefaultMaterial();
};
