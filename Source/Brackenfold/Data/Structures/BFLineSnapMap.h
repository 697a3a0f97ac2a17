// FBFLineSnapMap: the line segments of one data object that the cursor is snapped to.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"

#include <vector>

class UBFBaseDataObject;

struct FBFLineSnapMap
{
	std::vector<FBFSnappableLineSegment> Segments;
	// The object, which may be deleted while the cursor is on it.
	TWeakObjectPtr<UBFBaseDataObject> Owner;
};
