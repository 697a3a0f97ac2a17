#include "ProjectOwnerFixture.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UProjectOwnerTestCanvas, "/Script/BrackenfoldTests")
{
}
