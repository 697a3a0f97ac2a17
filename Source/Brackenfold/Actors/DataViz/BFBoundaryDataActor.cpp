#include "Source/Brackenfold/Actors/DataViz/BFBoundaryDataActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

UBFBaseDataObject* ABFBoundaryDataActor::GetData() const { return BoundaryPolyline.Get(); }

UBFPolyLineData* ABFBoundaryDataActor::GetPolyLineFromData() const { return BoundaryPolyline.Get(); }

IMPLEMENT_CLASS(ABFBoundaryDataActor, "/Script/Brackenfold")
{
	Class.Property("BoundaryPolyline", &ThisClass::BoundaryPolyline);
}
