// FJsonObjectConverter: reflected structs and objects to JSON objects and back.
//
// Writing: each property (own first, then the bases', skipping those without any of CheckFlags when
// it is not 0, and those with any of SkipFlags) becomes a field named by StandardizeCase ("Area"
// gives "area", "ID" gives "Id"). Numbers are JSON numbers, booleans booleans, strings, names and
// texts strings, enums their enumerator's short name (the number when it has none), structs objects
// (or their text form where the struct has one, as a GUID's 32 digits), arrays and sets arrays, maps
// objects keyed by the key's text (enum and name keys standardised too). An object reference is its
// path name ("None" for null), unless the property is a persistent instance, which writes the object
// itself with its class under "_ClassName". The export callback is asked first for every value,
// nested ones included; a null answer lets the converter go on.
//
// Reading: fields are found by the property's name ignoring case; missing fields leave the value
// (strict mode fails instead). The import callback is asked first for every value; true means done.
// Strings read into numbers, enums by name (qualified or short, any case) or number, structs from
// objects (only the fields present change) or from their text form; FColor and FLinearColor also
// from hex text ("#RRGGBB"). Reading stops at the first value that does not convert and reports it.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Object/Reflection/ScriptStruct.h"

#include <memory>
#include <string>
#include <string_view>

class FProperty;
class UStruct;

enum class EJsonObjectConversionFlags : uint32
{
	None = 0,
	// Field names are written as the properties are named.
	SkipStandardizeCase = 1 << 0,
};

class FJsonObjectConverter
{
public:
	using CustomExportCallback = TDelegate<std::shared_ptr<FJsonValue>(FProperty* Property, const void* Value)>;
	using CustomImportCallback = TDelegate<bool(const std::shared_ptr<FJsonValue>& JsonValue, FProperty* Property, void* Value)>;

	static constexpr const char* ObjectClassNameKey = "_ClassName";

	static std::string StandardizeCase(std::string_view Name);

	static std::shared_ptr<FJsonObject> UStructToJsonObject(const UStruct* StructDefinition, const void* Struct,
		uint64 CheckFlags = 0, uint64 SkipFlags = 0, const CustomExportCallback* ExportCb = nullptr,
		EJsonObjectConversionFlags ConversionFlags = EJsonObjectConversionFlags::None);
	static bool UStructToJsonAttributes(const UStruct* StructDefinition, const void* Struct, FJsonObject& OutJsonObject,
		uint64 CheckFlags = 0, uint64 SkipFlags = 0, const CustomExportCallback* ExportCb = nullptr,
		EJsonObjectConversionFlags ConversionFlags = EJsonObjectConversionFlags::None);
	// The condensed JSON text of the struct.
	static bool UStructToJsonObjectString(const UStruct* StructDefinition, const void* Struct, std::string& OutJsonString,
		uint64 CheckFlags = 0, uint64 SkipFlags = 0, const CustomExportCallback* ExportCb = nullptr);
	// One value (Value points at the value itself, not at its container); null when it cannot be written.
	static std::shared_ptr<FJsonValue> UPropertyToJsonValue(FProperty* Property, const void* Value, uint64 CheckFlags = 0,
		uint64 SkipFlags = 0, const CustomExportCallback* ExportCb = nullptr, FProperty* OuterProperty = nullptr,
		EJsonObjectConversionFlags ConversionFlags = EJsonObjectConversionFlags::None);

	static bool JsonObjectToUStruct(const std::shared_ptr<FJsonObject>& JsonObject, const UStruct* StructDefinition,
		void* OutStruct, uint64 CheckFlags = 0, uint64 SkipFlags = 0, bool bStrictMode = false,
		std::string* OutFailReason = nullptr, const CustomImportCallback* ImportCb = nullptr);
	static bool JsonObjectStringToUStruct(std::string_view JsonString, const UStruct* StructDefinition, void* OutStruct,
		uint64 CheckFlags = 0, uint64 SkipFlags = 0, bool bStrictMode = false, std::string* OutFailReason = nullptr,
		const CustomImportCallback* ImportCb = nullptr);
	// One value into OutValue (the value itself, not its container).
	static bool JsonValueToUProperty(const std::shared_ptr<FJsonValue>& JsonValue, FProperty* Property, void* OutValue,
		uint64 CheckFlags = 0, uint64 SkipFlags = 0, bool bStrictMode = false, std::string* OutFailReason = nullptr,
		const CustomImportCallback* ImportCb = nullptr);

	template <typename T>
	static std::shared_ptr<FJsonObject> UStructToJsonObject(const T& Struct, uint64 CheckFlags = 0, uint64 SkipFlags = 0,
		const CustomExportCallback* ExportCb = nullptr)
	{
		return UStructToJsonObject(T::StaticStruct(), &Struct, CheckFlags, SkipFlags, ExportCb);
	}
	template <typename T>
	static bool JsonObjectToUStruct(const std::shared_ptr<FJsonObject>& JsonObject, T* OutStruct, uint64 CheckFlags = 0,
		uint64 SkipFlags = 0, bool bStrictMode = false, std::string* OutFailReason = nullptr,
		const CustomImportCallback* ImportCb = nullptr)
	{
		return JsonObjectToUStruct(JsonObject, T::StaticStruct(), OutStruct, CheckFlags, SkipFlags, bStrictMode, OutFailReason, ImportCb);
	}
};
