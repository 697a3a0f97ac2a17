#include "Source/Brackenfold/Actors/DataViz/BFSitePlacementDataActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFSiteDataActor.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"

ABFSitePlacementDataActor::ABFSitePlacementDataActor()
{
	PlacementRoot = CreateDefaultSubobject<USceneComponent>("SitePlacementRoot");
	SetRootComponent(PlacementRoot);
}

IMPLEMENT_CLASS(ABFSitePlacementDataActor, "/Script/Brackenfold")
{
	Class.Property("PlacementRoot", &ThisClass::PlacementRoot, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("DesignOptionData", &ThisClass::DesignOptionData);
	Class.Property("PlacementData", &ThisClass::PlacementData);
	Class.Property("SiteDataActor", &ThisClass::SiteDataActor);
}
