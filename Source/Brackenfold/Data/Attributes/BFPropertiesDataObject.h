// FBFPropertiesDataObject: the property records of one object as the property panel shows them,
// one per exposed member, keyed by display name and type text, ignoring ASCII case. Empty for null
// and for an object marked as garbage.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Hash/StringHash.h"
#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyRecord.h"

class IBFHasProperties;
class UObject;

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

struct FBFPropertiesDataObject
{
	FBFPropertiesDataObject() = default;
	explicit FBFPropertiesDataObject(IBFHasProperties* PropertyObject);

	TWeakObjectPtr<UObject> Object;
	FBFPropertyRecordSet Properties;
	int32 Index = 0;
};
