/*
 * Registers UInterface under the CoreUObject script package with an empty registration body.
 */
#include "Platform/Object/Interface.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UInterface, "/Script/CoreUObject")
{
}
