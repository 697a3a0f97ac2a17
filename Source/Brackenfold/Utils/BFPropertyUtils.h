// BFPropertyUtils::GatherProperties: what the property panel shows for an object: its records and
// those of the objects it shows with it, each name once.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertiesDataObject.h"

#include <string>
#include <utility>

class IBFHasProperties;
class UObject;

struct FBFPropertyOwner
{
	TWeakObjectPtr<UObject> Object;
	int32 Priority = 0;

	friend bool operator==(const FBFPropertyOwner& A, const FBFPropertyOwner& B) { return A.Object == B.Object && A.Priority == B.Priority; }
	friend uint32 GetTypeHash(const FBFPropertyOwner& Owner) { return HashCombine(GetTypeHash(Owner.Object), static_cast<uint32>(Owner.Priority)); }
};

struct FBFPropertyCollection
{
	TSet<FBFPropertyOwner> Owners;
	FBFPropertyRecordSet Properties;
	// The name of the first object's class.
	std::string TypeName;
	bool bFlag = false;
};

namespace BFPropertyUtils
{
// The object's records with it as the owner (at the priority), then the records of its
// sub-objects whose display name and type are not there yet (ignoring case).
[[nodiscard]] FBFPropertyCollection GatherProperties(IBFHasProperties* Object, bool bFlag, int32 Priority);
}
