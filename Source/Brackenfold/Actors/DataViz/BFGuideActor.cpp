#include "Source/Brackenfold/Actors/DataViz/BFGuideActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

UBFBaseDataObject* ABFGuideActor::GetData() const { return Guide.Get(); }

UBFPolyLineData* ABFGuideActor::GetPolyLineFromData() const { return Guide.Get(); }

IMPLEMENT_CLASS(ABFGuideActor, "/Script/Brackenfold")
{
	Class.Property("Guide", &ThisClass::Guide);
}
