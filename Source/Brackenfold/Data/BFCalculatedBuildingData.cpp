/*
 * Registers the class for reflection, with BuildingFootprintArea as its one listed property.
 */
#include "Source/Brackenfold/Data/BFCalculatedBuildingData.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFCalculatedBuildingData, "/Script/Brackenfold")
{
	Class.Property("BuildingFootprintArea", &ThisClass::BuildingFootprintArea);
}
