#include "Source/Brackenfold/Actors/DataViz/BFTopLevelDesignOptionDataActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"

IMPLEMENT_CLASS(ABFTopLevelDesignOptionDataActor, "/Script/Brackenfold")
{
	Class.Property("FocusableData", &ThisClass::FocusableData, CPF_BlueprintVisible | CPF_ExposeOnSpawn);
	Class.Property("DesignOptionData", &ThisClass::DesignOptionData, CPF_BlueprintVisible | CPF_ExposeOnSpawn);
}
