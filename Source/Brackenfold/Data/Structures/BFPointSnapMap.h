// FBFPointSnapMap: the points of one data object that the cursor is snapped to.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"

#include <vector>

class UBFBaseDataObject;

struct FBFPointSnapMap
{
	std::vector<FBFSnappablePoint> Points;
	// The object, which may be deleted while the cursor is on it.
	TWeakObjectPtr<UBFBaseDataObject> Owner;
};
