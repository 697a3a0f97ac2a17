// The property panel's operations on one object, over the member metadata of its class: list the
// exposed members as records, find one by display name and type text, set one from the page's JSON
// value, and list its choices.
//
// The page is outside input, so a set changes nothing and answers false when:
// - the member is not settable (a getter without setter or without return value);
// - the member is a read-only property, unless it has choices and the new value is one of them
//   (a level's key plan is read-only and still set through its choices);
// - a {"Guid"} names an object that is not of the member's referenced class;
// - the value does not convert to the member's type.
// A {"Guid"} that is zero, unreadable or unknown clears the reference.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Platform/Json/JsonValue.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadata.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyRecord.h"
#include "Source/Brackenfold/Data/Structures/BFDataSourceValue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class UClass;
class UObject;
class UBFBaseDataObject;

// Finds the data object of the current project that has the id; null when there is none.
using FBFDataObjectResolver = std::function<UBFBaseDataObject*(const FGuid& Id)>;

namespace BFPropertyPanel
{
// The class's own exposed properties, then each base's up to UObject; then its exposed getters in
// the same order.
std::vector<FBFPropertyMetadata> GetExposedMembers(const UClass* Class);

// The member's current value as the page reads it: a data object as {"Guid"} (nested ones with
// "Type" and "FriendlyName" too), no object as null. Null when the value has no JSON form.
std::shared_ptr<FJsonValue> ReadValue(UObject* Object, const FBFPropertyMetadata& Member);

// One record per exposed member, in walk order; a member whose value has no JSON form has none.
std::vector<FBFPropertyRecord> GetPropertyRecords(UObject* Object);

// The first exposed member whose display name and type text both match, ignoring ASCII case.
std::optional<FBFPropertyMetadata> FindMember(const UClass* Class, std::string_view DisplayName, std::string_view TypeText);

bool SetFromJson(UObject* Object, const FBFPropertyMetadata& Member, const std::shared_ptr<FJsonValue>& Value,
	const FBFDataObjectResolver& Resolve);
bool SetFromObject(UObject* Object, const FBFPropertyMetadata& Member, UBFBaseDataObject* Target);

// Only a member with choices answers: the objects its options function (or, failing that, the
// property of that name) lists, then the entries the function adds to its out parameter.
TSet<FBFDataSourceValue> GetChoices(UObject* Object, const FBFPropertyMetadata& Member);
}
