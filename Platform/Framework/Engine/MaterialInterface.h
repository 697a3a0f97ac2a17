// UMaterialInterface: a material that meshes and post-processing draw with. An empty stand-in: records can refer to one, nothing here draws it yet.
#pragma once

#include "Platform/Object/Object.h"

class UMaterialInterface : public UObject
{
	DECLARE_CLASS(UMaterialInterface, UObject)
};
