// BFJsonForms: the short JSON form of a data object that lists and outliners show.
#pragma once

#include <memory>

class FJsonObject;
class FJsonValue;
class UObject;

namespace BFJsonForms
{
// The object's legacy form ("Guid"), its class name as "Type" and its "FriendlyName"; an empty
// object for null and for an object that is no data object.
std::shared_ptr<FJsonObject> MakeObjectSummary(const UObject* Object);
// The same as a JSON object value; a JSON null for null and for an object that is no data object.
std::shared_ptr<FJsonValue> MakeObjectSummaryValue(const UObject* Object);
}
