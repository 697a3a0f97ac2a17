// FBFDataSourceValue: one choice of a property with choices: a data object (its class name,
// friendly name and {"Guid"} reference) or a named entry (its name, and a number equal to its id).
// A choice's identity and hash is its Id.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Enums/BFDataSourceBehaviorFlags.h"

#include <memory>
#include <string>
#include <string_view>

class FJsonObject;
class UBFBaseDataObject;

struct FBFDataSourceValue
{
	DECLARE_STRUCT(FBFDataSourceValue)

	std::string TypeName;
	std::string DisplayName;
	std::shared_ptr<FJsonValue> Value;
	int32 Id = 0;
	EBFDataSourceBehaviorFlags BehaviorFlags = EBFDataSourceBehaviorFlags::None;

	// The entry of an object: null gives the default entry.
	static FBFDataSourceValue FromObject(const UBFBaseDataObject* Object);
	static FBFDataSourceValue FromName(std::string_view Name, EBFDataSourceBehaviorFlags Flags = EBFDataSourceBehaviorFlags::None);

	// {"Type", "Value", "FriendlyName", "UniqueId" (the id as unsigned), "BehaviorFlags"}.
	std::shared_ptr<FJsonObject> ToJson() const;

	friend bool operator==(const FBFDataSourceValue& A, const FBFDataSourceValue& B) { return A.Id == B.Id; }
	friend uint32 GetTypeHash(const FBFDataSourceValue& Choice) { return static_cast<uint32>(Choice.Id); }
};
