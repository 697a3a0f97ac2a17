// FBFPropertyCollection: one table of the property panel: the objects it shows, each with the
// caller's source key, the properties they share (keyed by their two names, ignoring ASCII case),
// the name of the first object's class and the caller's source number.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertiesDataObject.h"

#include <memory>
#include <string>

class FJsonObject;
class UObject;

struct FBFPropertyOwner
{
	TWeakObjectPtr<UObject> Object;
	// The hash of the selection key the object came from, 0 for the focus, -1 for a request.
	int32 SourceKey = 0;

	friend bool operator==(const FBFPropertyOwner& A, const FBFPropertyOwner& B) { return A.Object == B.Object && A.SourceKey == B.SourceKey; }
	friend uint32 GetTypeHash(const FBFPropertyOwner& Owner) { return HashCombine(GetTypeHash(Owner.Object), static_cast<uint32>(Owner.SourceKey)); }
};

struct FBFPropertyCollection
{
	// The record flag of a property whose value differs between the collection's objects.
	static constexpr uint8 DifferingValueFlag = 2;

	// Flags each property not flagged yet whose value differs (by JSON value comparison) from the
	// same property in Other; properties that Other lacks stay as they are.
	void MarkDifferingValues(const FBFPropertyCollection& Other);
	// {"Type", "PrimaryObjectSet": [{"Guid", "SourceKey" (as unsigned)}], "PropertySet": [records],
	// "Source"}, the sets in their order.
	[[nodiscard]] std::shared_ptr<FJsonObject> ToJsonObject() const;

	TSet<FBFPropertyOwner> Owners;
	FBFPropertyRecordSet Properties;
	// The name of the first object's class.
	std::string TypeName;
	uint8 Source = 0;
};
