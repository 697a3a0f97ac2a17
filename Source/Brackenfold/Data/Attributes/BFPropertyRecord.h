// FBFPropertyRecord: what the page's property panel receives for one exposed member and sends back
// with a new value: {"DisplayName", "Value", "Type" (the member's descriptor, `TypeHint` here, such as
// "Type=Property, Unit=Length"), "Flags" (bit 0 read-only, bit 2 has choices), "TypeHint" (the member's
// declared type text, `Type` here)}.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Hash/StringHash.h"
#include "Platform/Core/String/StringUtils.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"

#include <memory>
#include <string>

struct FBFPropertyRecord
{
	std::string DisplayName;
	std::shared_ptr<FJsonValue> Value;
	std::string Type;
	uint8 Flags = 0;
	std::string TypeHint;

	// Names a member: both the display name and the type are set. The page's requests with a record
	// that is not valid are ignored.
	[[nodiscard]] bool IsValid() const { return !DisplayName.empty() && !Type.empty(); }

	// The fields in this order, the descriptor as "Type" and the declared type text as "TypeHint".
	std::shared_ptr<FJsonObject> ToJson() const;
	// Missing fields read as empty; "Flags" keeps the low 8 bits of its integer part.
	static FBFPropertyRecord FromJson(const FJsonObject& Json);
};

// Records are one when their display names and types are, ignoring ASCII case; a record added
// under a present key replaces the earlier one.
struct FBFPropertyRecordNameKeyFuncs : BaseKeyFuncs<FBFPropertyRecord, FBFPropertyRecord>
{
	static const FBFPropertyRecord& GetSetKey(const FBFPropertyRecord& Record) { return Record; }
	static bool Matches(const FBFPropertyRecord& A, const FBFPropertyRecord& B)
	{
		return FStringUtils::Equals(A.DisplayName, B.DisplayName, ESearchCase::IgnoreCase) &&
			FStringUtils::Equals(A.Type, B.Type, ESearchCase::IgnoreCase);
	}
	static uint32 GetKeyHash(const FBFPropertyRecord& Record)
	{
		return HashCombine(GetTypeHashIgnoreCase(Record.DisplayName), GetTypeHashIgnoreCase(Record.Type));
	}
};

using FBFPropertyRecordSet = TSet<FBFPropertyRecord, FBFPropertyRecordNameKeyFuncs>;
