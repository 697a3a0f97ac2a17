/*
 * Registers the library class for reflection, with its product pool and space types as properties.
 */
#include "Source/Brackenfold/Data/BFLibraryData.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFLibraryData, "/Script/Brackenfold")
{
	Class.Property("ProductPool", &ThisClass::ProductPool);
	Class.Property("ProjectSpaceTypes", &ThisClass::ProjectSpaceTypes);
}
