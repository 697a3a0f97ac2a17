// A JSON object: fields in insertion order, looked up by name ignoring ASCII letter case
// ("originX" written, "OriginX" read back), each written with the spelling last set.
// Setting a present name replaces its value (and spelling) where it stands; a null value
// counts as a present field.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Json/JsonValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FJsonObjectField
{
	std::string Key;
	std::shared_ptr<FJsonValue> Value;
};

class FJsonObject
{
public:
	using FFieldList = std::vector<FJsonObjectField>;

	const FFieldList& Values() const { return Fields; }
	int32 Num() const { return static_cast<int32>(Fields.size()); }
	bool IsEmpty() const { return Fields.empty(); }

	// The field's value, or a null pointer when there is no such field.
	std::shared_ptr<FJsonValue> TryGetField(std::string_view Name) const;
	// The field's value when it is of Type (EJson::None: of any type), else a null pointer.
	std::shared_ptr<FJsonValue> GetField(std::string_view Name, EJson Type = EJson::None) const;
	bool HasField(std::string_view Name) const { return FindIndex(Name) != INDEX_NONE; }
	bool HasTypedField(std::string_view Name, EJson Type) const { return GetField(Name, Type) != nullptr; }

	// A null Value is stored as JSON null.
	void SetField(std::string Name, std::shared_ptr<FJsonValue> Value);
	void RemoveField(std::string_view Name);

	void SetStringField(std::string Name, std::string Value);
	void SetNumberField(std::string Name, double Value);
	void SetBoolField(std::string Name, bool bValue);
	void SetArrayField(std::string Name, FJsonValueArrayType Array);
	// A null Object is stored as JSON null.
	void SetObjectField(std::string Name, std::shared_ptr<FJsonObject> Object);

	// Typed reads with the value conversions of FJsonValue::TryGet*; false when the field is
	// missing or does not convert, leaving the output as it was.
	bool TryGetStringField(std::string_view Name, std::string& OutString) const;
	bool TryGetNumberField(std::string_view Name, double& OutNumber) const;
	bool TryGetNumberField(std::string_view Name, float& OutNumber) const;
	bool TryGetNumberField(std::string_view Name, int32& OutNumber) const;
	bool TryGetNumberField(std::string_view Name, uint32& OutNumber) const;
	bool TryGetNumberField(std::string_view Name, int64& OutNumber) const;
	bool TryGetNumberField(std::string_view Name, uint64& OutNumber) const;
	bool TryGetBoolField(std::string_view Name, bool& bOutBool) const;
	bool TryGetArrayField(std::string_view Name, const FJsonValueArrayType*& OutArray) const;
	bool TryGetObjectField(std::string_view Name, std::shared_ptr<FJsonObject>& OutObject) const;

	// Reads that fall back to the kind's empty value: "", 0, false, an empty array, and a new
	// empty object (never a null pointer). Integers are truncated toward zero and saturated.
	std::string GetStringField(std::string_view Name) const;
	double GetNumberField(std::string_view Name) const;
	int32 GetIntegerField(std::string_view Name) const;
	bool GetBoolField(std::string_view Name) const;
	const FJsonValueArrayType& GetArrayField(std::string_view Name) const;
	std::shared_ptr<FJsonObject> GetObjectField(std::string_view Name) const;

private:
	int32 FindIndex(std::string_view Name) const;
	void AddToIndex(uint32 Position);
	void RebuildIndex();

	FFieldList Fields;
	// Open-addressed table of field positions + 1 (0 marks a free slot), kept only for objects
	// with many fields; small objects are searched in order.
	std::vector<uint32> Index;
};
