// UEnum: a reflected enum. Every enumerator is kept under its qualified name ("EType::Value" for the
// scoped and namespaced forms, the plain name for the regular form) with its value, in declaration
// order, markers and aliases included. Lookups by name ignore ASCII case.
#pragma once

#include "Platform/Object/Reflection/Field.h"
#include "Platform/Object/Reflection/MetaData.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class UEnum : public UField
{
	DECLARE_CLASS(UEnum, UField)

	enum class ECppForm : uint8
	{
		// enum EType { Value }: names are not qualified.
		Regular,
		// namespace EType { enum Type { Value }; }
		Namespaced,
		// enum class EType { Value }
		EnumClass,
	};

	ECppForm GetCppForm() const { return CppForm; }
	// Qualifies the enumerators' names anew.
	void SetCppForm(ECppForm Form);
	// The native type name ("EBFLineType").
	const std::string& GetCppType() const { return CppType; }
	void SetCppType(std::string Type) { CppType = std::move(Type); }

	// Adds an enumerator by its short name; the qualified name follows the form.
	void AddEnumerator(std::string_view ShortName, int64 Value);
	void SetEnumeratorMetaData(int32 Index, FName Key, std::string Value);

	int32 NumEnums() const { return static_cast<int32>(Entries.size()); }
	// The qualified name ("EType::Value").
	FName GetNameByIndex(int32 Index) const;
	// The short name ("Value").
	std::string GetNameStringByIndex(int32 Index) const;
	int64 GetValueByIndex(int32 Index) const;
	const std::string& GetMetaData(FName Key, int32 Index) const;
	bool HasMetaData(FName Key, int32 Index) const;

	// The first enumerator with the value, in declaration order, or INDEX_NONE.
	int32 GetIndexByValue(int64 Value) const;
	FName GetNameByValue(int64 Value) const;
	// The short name of the first enumerator with the value; empty when there is none.
	std::string GetNameStringByValue(int64 Value) const;

	// By qualified or short name, ignoring ASCII case; INDEX_NONE when there is no such enumerator.
	int32 GetIndexByNameString(std::string_view Name) const;
	int64 GetValueByNameString(std::string_view Name) const;
	int64 GetValueByName(FName Name) const { return GetValueByNameString(Name.ToString()); }

	// The DisplayName metadata of the enumerator when set, else its short name.
	std::string GetDisplayNameTextByIndex(int32 Index) const;
	std::string GetDisplayNameTextByValue(int64 Value) const;

	bool IsValidEnumValue(int64 Value) const { return GetIndexByValue(Value) != INDEX_NONE; }
	// The highest value listed (0 for an empty enum).
	int64 GetMaxEnumValue() const;

	// "EType::Value" for the qualified forms, the short name for the regular one.
	std::string GenerateFullEnumName(std::string_view ShortName) const;

private:
	struct FEnumerator
	{
		FName Name;
		std::string ShortName;
		int64 Value = 0;
		FMetaData MetaData;
	};

	std::vector<FEnumerator> Entries;
	ECppForm CppForm = ECppForm::EnumClass;
	std::string CppType;
};

template <typename TEnum>
UEnum* StaticEnum()
{
	return TEnumRegistration<TEnum>::Get();
}

template <typename T>
concept CReflectedEnum = std::is_enum_v<T> && requires { TEnumRegistration<T>::Get(); };
