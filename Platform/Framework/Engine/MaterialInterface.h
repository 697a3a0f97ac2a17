// UMaterialInterface: a material that meshes and post-processing draw with. A stand-in: records can
// refer to one; the renderer reads only whether it is drawn without depth test (over everything).
#pragma once

#include "Platform/Object/Object.h"

class UMaterialInterface : public UObject
{
	DECLARE_CLASS(UMaterialInterface, UObject)

public:
	bool bDisableDepthTest = false;
};
