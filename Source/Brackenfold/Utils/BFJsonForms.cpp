/*
 * Builds the short JSON form of a data object, bare or wrapped as a JSON value. Both functions
 * make the same cast, so null and objects of other kinds take the fallback in each.
 */
#include "Source/Brackenfold/Utils/BFJsonForms.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Object/Reflection/Class.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"

namespace BFJsonForms
{
std::shared_ptr<FJsonObject> MakeObjectSummary(const UObject* Object)
{
	const UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(Object);
	if (DataObject == nullptr)
	{
		return std::make_shared<FJsonObject>();
	}
	// The base form, whatever the object's own class writes.
	std::shared_ptr<FJsonObject> Summary = DataObject->UBFBaseDataObject::GetJSONObject();
	Summary->SetStringField("Type", DataObject->GetClass()->GetName());
	Summary->SetStringField("FriendlyName", DataObject->GetFriendlyName());
	return Summary;
}

std::shared_ptr<FJsonValue> MakeObjectSummaryValue(const UObject* Object)
{
	// Tested before the summary is built, because the summary's empty object would otherwise be
	// wrapped as {} instead of null.
	if (Cast<UBFBaseDataObject>(Object) == nullptr)
	{
		return std::make_shared<FJsonValueNull>();
	}
	return std::make_shared<FJsonValueObject>(MakeObjectSummary(Object));
}
}
