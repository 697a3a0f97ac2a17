/*
 * Registers the class for reflection; of its fields, only Instances is listed.
 */
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFCalculatedStructuralPlan, "/Script/Brackenfold")
{
	Class.Property("Instances", &ThisClass::Instances);
}
