// The two state-change records are registered without reflected fields.
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeyStateChange.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionProductStateChange.h"

IMPLEMENT_STRUCT(FBFSelectionKeyStateChange, "/Script/Brackenfold")
{
}

IMPLEMENT_STRUCT(FBFSelectionProductStateChange, "/Script/Brackenfold")
{
}
