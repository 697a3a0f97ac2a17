// Member metadata: text values under names (DisplayName, SetterFunction, OptionsFunction,
// Descriptor, ...), kept in the order they were given. Keys compare as names do, ignoring case.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/String/Name.h"

#include <string>
#include <utility>

class FMetaData
{
public:
	bool Has(FName Key) const { return Values.Contains(Key); }
	// The value, or an empty text when the key is absent.
	const std::string& Get(FName Key) const
	{
		static const std::string Empty;
		const std::string* Value = Values.Find(Key);
		return Value ? *Value : Empty;
	}
	const std::string* Find(FName Key) const { return Values.Find(Key); }
	void Set(FName Key, std::string Value) { Values.Add(Key, std::move(Value)); }
	void Remove(FName Key) { Values.Remove(Key); }
	const TMap<FName, std::string>& GetAll() const { return Values; }

private:
	TMap<FName, std::string> Values;
};
