// The JSON form of focusable objects: their own canvas items.
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"

#include "Platform/Json/JsonObject.h"

std::shared_ptr<FJsonObject> UBFFocusableDataObject::GetJSONObject() const
{
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	// Canvas items borrowed from another object are left out of this object's JSON.
	if (OwnsCanvasArray())
	{
		if (const FBFCanvasArray* Items = GetCanvasArray())
		{
			Json->SetObjectField("CanvasItems", Items->GetJSONObject());
		}
	}
	return Json;
}

void UBFFocusableDataObject::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	Super::InitFromJSONObject(JsonObject, Project);
	std::shared_ptr<FJsonObject> Items;
	// JSON without the field, as written for an object that does not own its array, leaves the
	// canvas items as they are.
	if (JsonObject == nullptr || !JsonObject->TryGetObjectField("CanvasItems", Items))
	{
		return;
	}
	CanvasArray.InitFromJSONObject(Items, Project);
	UBFBaseDataObject* Owner = GetCanvasOwner();
	for (UBFBaseDataObject* Item : CanvasArray.GetAllItems())
	{
		// A null name in Rename moves the item to the new outer without asking for a particular
		// name; items already in place are skipped.
		if (Item != nullptr && Owner != nullptr && Item->GetOuter() != Owner)
		{
			Item->Rename(nullptr, Owner);
		}
	}
}
