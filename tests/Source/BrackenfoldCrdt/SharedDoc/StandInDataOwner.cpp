#include "tests/Source/BrackenfoldCrdt/SharedDoc/StandInDataOwner.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UStandInDataOwner, "/Script/SharedDocTests")
{
}
