/*
 * Keeps a JSON object's fields in a vector in insertion order and finds them by name, by a plain
 * scan while there are few and through a hash table of positions once there are more. Reads and
 * writes go through FindIndex; additions go through SetField, which stores no null pointer, so
 * readers may dereference a found value. The table holds positions, so whatever moves fields in
 * the vector must rebuild it. The typed getters and setters are thin layers over these.
 */
#include "Platform/Json/JsonObject.h"

#include "Platform/Core/Hash/StringHash.h"
#include "Platform/Core/String/StringUtils.h"

namespace
{
// Objects up to this many fields are searched in order; larger ones keep a hash index.
constexpr SIZE_T LinearSearchLimit = 8;

// GetArrayField returns a reference, so its fallback has to outlive the call.
const FJsonValueArrayType EmptyArray;
} // namespace

// An empty Index means the fields are scanned in order. Otherwise the search probes from the
// name's hash slot until it meets the name or a free slot. The loop has no other end, so the table
// must keep free slots; SetField sees to that by rebuilding before it is more than half full. Hash
// and comparison must both ignore case, or a name in another spelling would start at the wrong
// slot.
int32 FJsonObject::FindIndex(std::string_view Name) const
{
	if (Index.empty())
	{
		for (SIZE_T Position = 0; Position < Fields.size(); ++Position)
		{
			if (FStringUtils::Equals(Fields[Position].Key, Name, ESearchCase::IgnoreCase))
			{
				return static_cast<int32>(Position);
			}
		}
		return INDEX_NONE;
	}
	// Works as a modulo because RebuildIndex makes the size a power of two.
	const SIZE_T Mask = Index.size() - 1;
	for (SIZE_T Slot = GetTypeHashIgnoreCase(Name) & Mask;; Slot = (Slot + 1) & Mask)
	{
		const uint32 Entry = Index[Slot];
		if (Entry == 0)
		{
			return INDEX_NONE;
		}
		if (FStringUtils::Equals(Fields[Entry - 1].Key, Name, ESearchCase::IgnoreCase))
		{
			return static_cast<int32>(Entry - 1);
		}
	}
}

// Needs a table that is not empty and has a free slot, and a name not yet in it, since nothing
// here looks for duplicates. The stored value is the position plus one, because 0 marks a free
// slot.
void FJsonObject::AddToIndex(uint32 Position)
{
	const SIZE_T Mask = Index.size() - 1;
	SIZE_T Slot = GetTypeHashIgnoreCase(Fields[Position].Key) & Mask;
	while (Index[Slot] != 0)
	{
		Slot = (Slot + 1) & Mask;
	}
	Index[Slot] = Position + 1;
}

// Starts from nothing each time, and leaves the table empty when a scan will do. The size is the
// first power of two from 16 that is at least twice the field count: 9 fields need 18 slots and
// get 32, which lasts until the 17th field.
void FJsonObject::RebuildIndex()
{
	Index.clear();
	if (Fields.size() <= LinearSearchLimit)
	{
		return;
	}
	SIZE_T Size = 16;
	while (Size < Fields.size() * 2)
	{
		Size *= 2;
	}
	Index.assign(Size, 0);
	for (SIZE_T Position = 0; Position < Fields.size(); ++Position)
	{
		AddToIndex(static_cast<uint32>(Position));
	}
}

std::shared_ptr<FJsonValue> FJsonObject::TryGetField(std::string_view Name) const
{
	const int32 Position = FindIndex(Name);
	return Position == INDEX_NONE ? nullptr : Fields[Position].Value;
}

std::shared_ptr<FJsonValue> FJsonObject::GetField(std::string_view Name, EJson Type) const
{
	const int32 Position = FindIndex(Name);
	if (Position == INDEX_NONE)
	{
		return nullptr;
	}
	const std::shared_ptr<FJsonValue>& Value = Fields[Position].Value;
	// The dereference relies on SetField having replaced null pointers.
	return (Type == EJson::None || Value->GetType() == Type) ? Value : nullptr;
}

// Replaces a field in place or appends a new one, keeping the table in step. The lookup must run
// before Name is moved from.
void FJsonObject::SetField(std::string Name, std::shared_ptr<FJsonValue> Value)
{
	if (!Value)
	{
		Value = std::make_shared<FJsonValueNull>();
	}
	const int32 Position = FindIndex(Name);
	if (Position != INDEX_NONE)
	{
		// The spelling changes only in letter case, so the index slot stays valid.
		Fields[Position].Key = std::move(Name);
		Fields[Position].Value = std::move(Value);
		return;
	}
	Fields.push_back(FJsonObjectField{std::move(Name), std::move(Value)});
	// The ninth field creates the table, and later a table that would be over half full is
	// enlarged. A rebuild already covers the new field, so only the other branch adds it singly.
	if (Index.empty() ? Fields.size() > LinearSearchLimit : Fields.size() * 2 > Index.size())
	{
		RebuildIndex();
	}
	else if (!Index.empty())
	{
		AddToIndex(static_cast<uint32>(Fields.size() - 1));
	}
}

// Erasing shifts each later field down by one, which makes their stored positions stale, hence the
// full rebuild. It also drops the table when 8 fields or fewer remain. The cost grows with the
// field count on each removal.
void FJsonObject::RemoveField(std::string_view Name)
{
	const int32 Position = FindIndex(Name);
	if (Position == INDEX_NONE)
	{
		return;
	}
	Fields.erase(Fields.begin() + Position);
	RebuildIndex();
}

void FJsonObject::SetStringField(std::string Name, std::string Value)
{
	SetField(std::move(Name), std::make_shared<FJsonValueString>(std::move(Value)));
}

void FJsonObject::SetNumberField(std::string Name, double Value)
{
	SetField(std::move(Name), std::make_shared<FJsonValueNumber>(Value));
}

void FJsonObject::SetBoolField(std::string Name, bool bValue)
{
	SetField(std::move(Name), std::make_shared<FJsonValueBoolean>(bValue));
}

void FJsonObject::SetArrayField(std::string Name, FJsonValueArrayType Array)
{
	SetField(std::move(Name), std::make_shared<FJsonValueArray>(std::move(Array)));
}

void FJsonObject::SetObjectField(std::string Name, std::shared_ptr<FJsonObject> Object)
{
	if (!Object)
	{
		SetField(std::move(Name), std::make_shared<FJsonValueNull>());
		return;
	}
	SetField(std::move(Name), std::make_shared<FJsonValueObject>(std::move(Object)));
}

namespace
{
// One body for the numeric overloads; T selects the matching TryGetNumber and with it the
// conversion.
template <typename T>
bool TryGetNumberOf(const FJsonObject& Object, std::string_view Name, T& OutNumber)
{
	const std::shared_ptr<FJsonValue> Value = Object.TryGetField(Name);
	return Value && Value->TryGetNumber(OutNumber);
}
} // namespace

bool FJsonObject::TryGetStringField(std::string_view Name, std::string& OutString) const
{
	const std::shared_ptr<FJsonValue> Value = TryGetField(Name);
	return Value && Value->TryGetString(OutString);
}

bool FJsonObject::TryGetNumberField(std::string_view Name, double& OutNumber) const
{
	return TryGetNumberOf(*this, Name, OutNumber);
}

bool FJsonObject::TryGetNumberField(std::string_view Name, float& OutNumber) const
{
	return TryGetNumberOf(*this, Name, OutNumber);
}

bool FJsonObject::TryGetNumberField(std::string_view Name, int32& OutNumber) const
{
	return TryGetNumberOf(*this, Name, OutNumber);
}

bool FJsonObject::TryGetNumberField(std::string_view Name, uint32& OutNumber) const
{
	return TryGetNumberOf(*this, Name, OutNumber);
}

bool FJsonObject::TryGetNumberField(std::string_view Name, int64& OutNumber) const
{
	return TryGetNumberOf(*this, Name, OutNumber);
}

bool FJsonObject::TryGetNumberField(std::string_view Name, uint64& OutNumber) const
{
	return TryGetNumberOf(*this, Name, OutNumber);
}

bool FJsonObject::TryGetBoolField(std::string_view Name, bool& bOutBool) const
{
	const std::shared_ptr<FJsonValue> Value = TryGetField(Name);
	return Value && Value->TryGetBool(bOutBool);
}

bool FJsonObject::TryGetArrayField(std::string_view Name, const FJsonValueArrayType*& OutArray) const
{
	const int32 Position = FindIndex(Name);
	return Position != INDEX_NONE && Fields[Position].Value->TryGetArray(OutArray);
}

bool FJsonObject::TryGetObjectField(std::string_view Name, std::shared_ptr<FJsonObject>& OutObject) const
{
	const std::shared_ptr<FJsonValue> Value = TryGetField(Name);
	return Value && Value->TryGetObject(OutObject);
}

// The result of the read can be ignored because a failed one leaves the empty string untouched.
// The number, integer and bool getters below work the same way.
std::string FJsonObject::GetStringField(std::string_view Name) const
{
	std::string Result;
	TryGetStringField(Name, Result);
	return Result;
}

double FJsonObject::GetNumberField(std::string_view Name) const
{
	double Result = 0.0;
	TryGetNumberField(Name, Result);
	return Result;
}

int32 FJsonObject::GetIntegerField(std::string_view Name) const
{
	int32 Result = 0;
	TryGetNumberField(Name, Result);
	return Result;
}

bool FJsonObject::GetBoolField(std::string_view Name) const
{
	bool bResult = false;
	TryGetBoolField(Name, bResult);
	return bResult;
}

const FJsonValueArrayType& FJsonObject::GetArrayField(std::string_view Name) const
{
	const FJsonValueArrayType* Array = nullptr;
	return TryGetArrayField(Name, Array) ? *Array : EmptyArray;
}

// The fallback object is not stored in this one, so fields set on it do not show up here. A
// successful read that yields a null pointer also ends in the fallback.
std::shared_ptr<FJsonObject> FJsonObject::GetObjectField(std::string_view Name) const
{
	std::shared_ptr<FJsonObject> Result;
	if (!TryGetObjectField(Name, Result) || !Result)
	{
		Result = std::make_shared<FJsonObject>();
	}
	return Result;
}
