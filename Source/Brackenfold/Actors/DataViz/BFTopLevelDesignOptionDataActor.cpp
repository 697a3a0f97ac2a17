/*
 * Gives the actor its own scene component as root and lists that component for reflection, while
 * the rest of its behaviour comes from ABFBaseFocusableDataActor.
 */
#include "Source/Brackenfold/Actors/DataViz/BFTopLevelDesignOptionDataActor.h"

#include "Platform/Object/Reflection/Registration.h"

ABFTopLevelDesignOptionDataActor::ABFTopLevelDesignOptionDataActor()
{
	// The component is named BuildingSceneRoot, so a lookup by name has to use that text and not
	// the member's name.
	DesignOptionRoot = CreateDefaultSubobject<USceneComponent>("BuildingSceneRoot");
	SetRootComponent(DesignOptionRoot);
}

IMPLEMENT_CLASS(ABFTopLevelDesignOptionDataActor, "/Script/Brackenfold")
{
	Class.Property("DesignOptionRoot", &ThisClass::DesignOptionRoot, CPF_InstancedReference | CPF_ExportObject);
}
