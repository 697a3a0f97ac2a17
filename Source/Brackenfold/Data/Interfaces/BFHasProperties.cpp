#include "Source/Brackenfold/Data/Interfaces/BFHasProperties.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFHasProperties, "/Script/Brackenfold")
{
}
