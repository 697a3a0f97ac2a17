// FBFDataSourceValue: one choice of a property with choices: a data object (its class name,
// friendly name and {"Guid"} reference) or a named entry (its name, and a number equal to its id).
// A choice's identity and hash is its UniqueId.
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

	std::string Type;
	std::string FriendlyName;
	std::shared_ptr<FJsonValue> Value;
	uint32 UniqueId = 0;
	EBFDataSourceBehaviorFlags BehaviorFlags = EBFDataSourceBehaviorFlags::None;

	// The entry of a data object: its class name, friendly name, {"Guid"} and pointer hash; null
	// gives None.
	static FBFDataSourceValue FromDataObject(const UBFBaseDataObject* Object);
	static FBFDataSourceValue FromName(std::string_view Name, EBFDataSourceBehaviorFlags Flags = EBFDataSourceBehaviorFlags::None);
	// The one "None" entry every null choice of a data source collapses into.
	static const FBFDataSourceValue& None();

	// {"Type", "Value", "FriendlyName", "UniqueId" (the id as unsigned), "BehaviorFlags"}.
	std::shared_ptr<FJsonObject> ToJson() const;

	friend bool operator==(const FBFDataSourceValue& A, const FBFDataSourceValue& B) { return A.UniqueId == B.UniqueId; }
	friend uint32 GetTypeHash(const FBFDataSourceValue& Choice) { return Choice.UniqueId; }
};
