// The application's global material parameter collection, as the tuneables carry it: the values
// the materials read for the model's cut (off, at the origin, facing +y, a 13-unit highlight).
#pragma once

class UMaterialParameterCollection;
class UObject;

namespace BFGlobalMaterialParameters
{
	UMaterialParameterCollection* Create(UObject* Outer);
}
