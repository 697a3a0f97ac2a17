#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

ABFPolyLineActor::ABFPolyLineActor()
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = true;
}

UBFBaseDataObject* ABFPolyLineActor::GetData() const { return PolyLineData.Get(); }

UBFPolyLineData* ABFPolyLineActor::GetPolyLineFromData() const { return PolyLineData.Get(); }

IMPLEMENT_CLASS(ABFPolyLineActor, "/Script/Brackenfold")
{
	Class.Property("PolyLineData", &ThisClass::PolyLineData);
}
