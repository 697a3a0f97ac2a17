// A focusable whose focus answers a test scripts: the objects below it and the siblings with their
// states.
#pragma once

#include "Source/Brackenfold/Data/BFFocusableDataObject.h"

#include <map>
#include <set>

class UFocusStateTestFocusable : public UBFFocusableDataObject
{
	DECLARE_CLASS(UFocusStateTestFocusable, UBFFocusableDataObject)

public:
	bool IsFocusDescendant(const UObject* Object) const override { return Below.contains(Object); }
	bool GetSiblingFocusState(const UObject* Other, EBFFocusState& OutState) const override
	{
		const auto Found = Siblings.find(Other);
		OutState = Found != Siblings.end() ? Found->second : EBFFocusState::None;
		return Found != Siblings.end();
	}

	std::set<const UObject*> Below;
	std::map<const UObject*, EBFFocusState> Siblings;
};
