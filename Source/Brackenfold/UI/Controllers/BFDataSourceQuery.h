// FBFDataSourceQuery: the data sources that a set of objects has in common for one property, as
// the page's data-source request asks them: each object is asked for the choices of its member
// that the property names (nothing for an object without such a member), and only the choices
// every object offers remain (the same "Type" and "UniqueId").
#pragma once

#include "Source/Brackenfold/Data/Attributes/BFPropertyRecord.h"

#include <memory>
#include <vector>

class FJsonValue;
class UObject;

struct FBFDataSourceQuery
{
	// The providers, in the page's order.
	std::vector<UObject*> Sources;
	// The property as the page sent it: its display name and type text name the member.
	FBFPropertyRecord Property;
	// One {"Type", "Value", "FriendlyName", "UniqueId", "BehaviorFlags"} object per common choice,
	// in the first provider's order.
	std::vector<std::shared_ptr<FJsonValue>> Results;

	// Fills Results; always true.
	bool CollectCommonDataSources();
};
