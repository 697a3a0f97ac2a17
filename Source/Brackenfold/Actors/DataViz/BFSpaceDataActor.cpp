#include "Source/Brackenfold/Actors/DataViz/BFSpaceDataActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"

UBFBaseDataObject* ABFSpaceDataActor::GetData() const { return SpaceData.Get(); }

IMPLEMENT_CLASS(ABFSpaceDataActor, "/Script/Brackenfold")
{
	Class.Property("SpaceData", &ThisClass::SpaceData);
	Class.Property("bShowDebugLines", &ThisClass::bShowDebugLines, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}
