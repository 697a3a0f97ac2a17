#include "Source/Brackenfold/Data/Attributes/BFPropertiesDataObject.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Object.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyPanel.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasProperties.h"

FBFPropertiesDataObject::FBFPropertiesDataObject(IBFHasProperties* PropertyObject)
{
	UObject* Shown = CastDetail::ToObject(PropertyObject);
	if (Shown == nullptr || !IsValid(Shown))
	{
		return;
	}
	Object = Shown;
	for (FBFPropertyRecord& Record : BFPropertyPanel::GetPropertyRecords(Shown))
	{
		Properties.Add(std::move(Record));
	}
	Index = -1;
}
