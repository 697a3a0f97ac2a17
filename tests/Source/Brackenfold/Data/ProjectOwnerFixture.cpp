/*
 * Registers two test classes with the reflection system, one exposing its polylines as a property.
 */
#include "ProjectOwnerFixture.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UProjectOwnerTestCanvas, "/Script/BrackenfoldTests")
{
}

IMPLEMENT_CLASS(UProjectOwnerTestKeyPlan, "/Script/BrackenfoldTests")
{
	Class.Property("Polylines", &ThisClass::Polylines);
}
