#include "Source/Brackenfold/Data/BFCurrentSelection.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFCurrentSelection, "/Script/Brackenfold")
{
}
