#include "Source/Brackenfold/Actors/DataViz/BFDeckRegionDataActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"

UBFBaseDataObject* ABFDeckRegionDataActor::GetData() const { return DeckRegion.Get(); }

IMPLEMENT_CLASS(ABFDeckRegionDataActor, "/Script/Brackenfold")
{
	Class.Property("DeckRegion", &ThisClass::DeckRegion);
}
