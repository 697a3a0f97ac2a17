// FBFSelectionPriorityEntry: a data class, optionally narrowed by a subclass, in an ordered list of
// selection priorities.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/SubclassOf.h"

class UObject;

struct FBFSelectionPriorityEntry
{
	DECLARE_STRUCT(FBFSelectionPriorityEntry)

	TSubclassOf<UObject> DataClass;
	TSubclassOf<UObject> DataSubClass;
};
