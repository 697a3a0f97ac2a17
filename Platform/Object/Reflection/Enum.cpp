/*
 * Stores the enumerators in declaration order and translates between index, value, short name and
 * qualified name. Lookups by value or name search linearly for an index, and the getters by index
 * check its range, so a failed search ends in an empty or INDEX_NONE result. For the qualified
 * forms the type name has to be set before enumerators are added, since setting it later does not
 * rename them.
 */
#include "Platform/Object/Reflection/Enum.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/Reflection/Registration.h"

#include <algorithm>

IMPLEMENT_CLASS(UEnum, "/Script/CoreUObject")
{
}

// Names are rebuilt from the short name, so repeated changes never stack prefixes: Value in EType
// becomes EType::Value under EnumClass and Value again under Regular.
void UEnum::SetCppForm(ECppForm Form)
{
	CppForm = Form;
	for (FEnumerator& Entry : Entries)
	{
		Entry.Name = FName(GenerateFullEnumName(Entry.ShortName));
	}
}

void UEnum::AddEnumerator(std::string_view ShortName, int64 Value)
{
	FEnumerator Entry;
	Entry.ShortName.assign(ShortName);
	Entry.Name = FName(GenerateFullEnumName(ShortName));
	Entry.Value = Value;
	Entries.push_back(std::move(Entry));
}

// Index must be that of an existing enumerator.
void UEnum::SetEnumeratorMetaData(int32 Index, FName Key, std::string Value)
{
	Entries[static_cast<std::size_t>(Index)].MetaData.Set(Key, std::move(Value));
}

FName UEnum::GetNameByIndex(int32 Index) const
{
	return Index >= 0 && Index < NumEnums() ? Entries[static_cast<std::size_t>(Index)].Name : NAME_None;
}

std::string UEnum::GetNameStringByIndex(int32 Index) const
{
	return Index >= 0 && Index < NumEnums() ? Entries[static_cast<std::size_t>(Index)].ShortName : std::string();
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
	return Index >= 0 && Index < NumEnums() ? Entries[static_cast<std::size_t>(Index)].Value : INDEX_NONE;
}

const std::string& UEnum::GetMetaData(FName Key, int32 Index) const
{
	// Static, so the returned reference stays valid after the call.
	static const std::string Empty;
	return Index >= 0 && Index < NumEnums() ? Entries[static_cast<std::size_t>(Index)].MetaData.Get(Key) : Empty;
}

bool UEnum::HasMetaData(FName Key, int32 Index) const
{
	return Index >= 0 && Index < NumEnums() && Entries[static_cast<std::size_t>(Index)].MetaData.Has(Key);
}

int32 UEnum::GetIndexByValue(int64 Value) const
{
	// Among aliases the first declared wins: with A = 1 and B = 1, the value 1 finds A.
	for (int32 Index = 0; Index < NumEnums(); ++Index)
	{
		if (Entries[static_cast<std::size_t>(Index)].Value == Value)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

FName UEnum::GetNameByValue(int64 Value) const
{
	return GetNameByIndex(GetIndexByValue(Value));
}

std::string UEnum::GetNameStringByValue(int64 Value) const
{
	return GetNameStringByIndex(GetIndexByValue(Value));
}

int32 UEnum::GetIndexByNameString(std::string_view Name) const
{
	for (int32 Index = 0; Index < NumEnums(); ++Index)
	{
		const FEnumerator& Entry = Entries[static_cast<std::size_t>(Index)];
		if (FStringUtils::Equals(Entry.ShortName, Name, ESearchCase::IgnoreCase)
			|| FStringUtils::Equals(Entry.Name.ToString(), Name, ESearchCase::IgnoreCase))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int64 UEnum::GetValueByNameString(std::string_view Name) const
{
	const int32 Index = GetIndexByNameString(Name);
	return Index == INDEX_NONE ? INDEX_NONE : GetValueByIndex(Index);
}

std::string UEnum::GetDisplayNameTextByIndex(int32 Index) const
{
	const std::string& DisplayName = GetMetaData("DisplayName", Index);
	return DisplayName.empty() ? GetNameStringByIndex(Index) : DisplayName;
}

std::string UEnum::GetDisplayNameTextByValue(int64 Value) const
{
	return GetDisplayNameTextByIndex(GetIndexByValue(Value));
}

int64 UEnum::GetMaxEnumValue() const
{
	// Starting at 0 means an enum with only negative values also gives 0.
	int64 Max = 0;
	for (const FEnumerator& Entry : Entries)
	{
		Max = std::max(Max, Entry.Value);
	}
	return Max;
}

std::string UEnum::GenerateFullEnumName(std::string_view ShortName) const
{
	if (CppForm == ECppForm::Regular)
	{
		return std::string(ShortName);
	}
	return CppType + "::" + std::string(ShortName);
}
