#include "Source/Brackenfold/Actors/DataViz/BFDesignCanvasActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"

IMPLEMENT_CLASS(ABFDesignCanvasActor, "/Script/Brackenfold")
{
	Class.Property("CanvasData", &ThisClass::CanvasData, CPF_BlueprintVisible | CPF_ExposeOnSpawn);
	Class.Property("DesignOptionData", &ThisClass::DesignOptionData, CPF_BlueprintVisible | CPF_ExposeOnSpawn);
}
