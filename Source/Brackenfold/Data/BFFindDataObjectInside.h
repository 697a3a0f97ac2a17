// The data object with an id among the objects inside an outer (nested ones too), or null; with
// bSkipGarbage, an object marked as garbage is passed over.
#pragma once

#include "Platform/Core/Guid.h"

class UObject;
class UBFBaseDataObject;

UBFBaseDataObject* BFFindDataObjectInside(UObject* Outer, const FGuid& Guid, bool bSkipGarbage);
