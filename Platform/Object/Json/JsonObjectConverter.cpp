/*
 * Converts reflected structs, objects and single property values to JSON and back. The public
 * methods check their pointers, pack the options into a context and enter one of two mirrored
 * recursions: ExportStruct with ExportValue, or ImportStruct with ImportValue. The struct
 * functions walk the properties, and the value functions choose a handler by property kind;
 * containers, nested structs and instanced objects lead back into them. Export signals failure
 * with a null value, import with false and an optional reason. An import that fails midway leaves
 * what it has already written in place.
 */
#include "Platform/Object/Json/JsonObjectConverter.h"

#include "Platform/Core/Math/Color.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/String/StringUtils.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/Properties/ArrayProperty.h"
#include "Platform/Object/Properties/BoolProperty.h"
#include "Platform/Object/Properties/EnumProperty.h"
#include "Platform/Object/Properties/MapProperty.h"
#include "Platform/Object/Properties/NameProperty.h"
#include "Platform/Object/Properties/NumericProperty.h"
#include "Platform/Object/Properties/ObjectProperty.h"
#include "Platform/Object/Properties/ScopedPropertyValue.h"
#include "Platform/Object/Properties/SetProperty.h"
#include "Platform/Object/Properties/StrProperty.h"
#include "Platform/Object/Properties/StructProperty.h"
#include "Platform/Object/Properties/TextProperty.h"
#include "Platform/Object/Reflection/Enum.h"
#include "Platform/Object/Reflection/ScriptStruct.h"

#include <optional>
#include <vector>

namespace
{
	// The options of one export, handed by reference through the whole recursion, so nested
	// structs and container elements follow the same flags and callback.
	struct FExportContext
	{
		uint64 CheckFlags = 0;
		uint64 SkipFlags = 0;
		const FJsonObjectConverter::CustomExportCallback* ExportCb = nullptr;
		EJsonObjectConversionFlags ConversionFlags = EJsonObjectConversionFlags::None;
	};

	// The options of one import. FailReason and ImportCb are borrowed from the caller and may be
	// null. ImportObject works on a copy with another Outer, and the copy still points to the same
	// FailReason.
	struct FImportContext
	{
		uint64 CheckFlags = 0;
		uint64 SkipFlags = 0;
		bool bStrictMode = false;
		std::string* FailReason = nullptr;
		const FJsonObjectConverter::CustomImportCallback* ImportCb = nullptr;
		// The object whose members are being read: the outer of objects made from JSON objects.
		UObject* Outer = nullptr;
	};

	// Returns false every time, so a caller can report and leave in one statement. It overwrites
	// an earlier reason, so when several levels call it on the way out, the outermost text
	// remains.
	bool Fail(const FImportContext& Context, const std::string& Reason)
	{
		if (Context.FailReason)
		{
			*Context.FailReason = Reason;
		}
		return false;
	}

	bool IsSkipped(const FProperty* Property, uint64 CheckFlags, uint64 SkipFlags)
	{
		// A CheckFlags of zero lets every property through; otherwise one shared bit is enough.
		// SkipFlags wins over CheckFlags: with CheckFlags A|B and SkipFlags B, a property with
		// only A is kept and one with both is skipped.
		return (CheckFlags != 0 && !Property->HasAnyPropertyFlags(CheckFlags)) || Property->HasAnyPropertyFlags(SkipFlags);
	}

	// Own properties first, then the bases'.
	template <typename VisitorType>
	bool ForEachProperty(const UStruct* Struct, VisitorType&& Visit)
	{
		// The first false from Visit ends the walk, bases included, and becomes the result. A
		// visitor must therefore return true for a property it merely passes over. A struct
		// without properties gives true.
		for (const UStruct* Current = Struct; Current; Current = Current->GetSuperStruct())
		{
			for (FProperty* Property : Current->GetOwnProperties())
			{
				if (!Visit(Property))
				{
					return false;
				}
			}
		}
		return true;
	}

	// Declared ahead because the struct and container functions below call it and it calls them.
	std::shared_ptr<FJsonValue> ExportValue(FProperty* Property, const void* Value, const FExportContext& Context, FProperty* OuterProperty);

	bool ExportStruct(const UStruct* Struct, const void* Data, FJsonObject& Out, const FExportContext& Context)
	{
		return ForEachProperty(Struct, [&](FProperty* Property) {
			if (IsSkipped(Property, Context.CheckFlags, Context.SkipFlags))
			{
				return true;
			}
			// A direct member has no container property, hence the null outer; only its own flags
			// can then mark it as instanced.
			std::shared_ptr<FJsonValue> JsonValue = ExportValue(Property, Property->ContainerPtrToValuePtr(Data), Context, nullptr);
			if (!JsonValue)
			{
				// One member that cannot be written fails the whole struct, whereas ExportArray,
				// ExportSet and ExportMap drop the failing entry and carry on.
				return false;
			}
			const bool bKeepCase = (static_cast<uint32>(Context.ConversionFlags)
									   & static_cast<uint32>(EJsonObjectConversionFlags::SkipStandardizeCase))
				!= 0;
			Out.SetField(bKeepCase ? Property->GetName() : FJsonObjectConverter::StandardizeCase(Property->GetName()), JsonValue);
			return true;
		});
	}

	std::shared_ptr<FJsonValue> ExportEnumValue(const UEnum* Enum, int64 Value)
	{
		const int32 Index = Enum->GetIndexByValue(Value);
		// A value that matches no enumerator is written as a number instead of being lost;
		// ImportEnumValue accepts numbers for the same reason.
		if (Index == INDEX_NONE)
		{
			return std::make_shared<FJsonValueNumber>(static_cast<double>(Value));
		}
		return std::make_shared<FJsonValueString>(Enum->GetNameStringByIndex(Index));
	}

	std::shared_ptr<FJsonValue> ExportNumeric(FNumericProperty* Numeric, const void* Value)
	{
		// The enum test comes first, because an integer property tied to an enum is written by
		// enumerator name and not as a plain number.
		if (const UEnum* Enum = Numeric->GetIntPropertyEnum())
		{
			return ExportEnumValue(Enum, Numeric->GetSignedIntPropertyValue(Value));
		}
		if (Numeric->IsFloatingPoint())
		{
			return std::make_shared<FJsonValueNumber>(Numeric->GetFloatingPointPropertyValue(Value));
		}
		// The read follows the property's signedness: the largest unsigned 64-bit value, read as
		// signed, would come out as -1.
		return std::make_shared<FJsonValueNumber>(Numeric->IsSigned() ? static_cast<double>(Numeric->GetSignedIntPropertyValue(Value))
																	  : static_cast<double>(Numeric->GetUnsignedIntPropertyValue(Value)));
	}

	// The text of a string, name or text property; none for the other kinds.
	std::optional<std::string> StringOf(FProperty* Property, const void* Value)
	{
		if (FStrProperty* String = CastField<FStrProperty>(Property))
		{
			return String->GetPropertyValue(Value);
		}
		if (FNameProperty* Name = CastField<FNameProperty>(Property))
		{
			return Name->GetPropertyValue(Value).ToString();
		}
		if (FTextProperty* Text = CastField<FTextProperty>(Property))
		{
			return Text->GetPropertyValue(Value).ToString();
		}
		return std::nullopt;
	}

	// The property's own text form, for every kind without a JSON form of its own.
	std::shared_ptr<FJsonValue> ExportAsText(FProperty* Property, const void* Value)
	{
		std::string Text;
		Property->ExportTextItem(Text, Value);
		return std::make_shared<FJsonValueString>(Text);
	}

	// Elements that fail to export are left out.
	std::shared_ptr<FJsonValue> ExportArray(FArrayProperty* Array, const void* Value, const FExportContext& Context)
	{
		FJsonValueArrayType Elements;
		const int32 Count = Array->Num(Value);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// The array passes itself as the outer property, so that ExportObject can see an
			// instanced flag set on the array rather than on its inner property. Because failed
			// elements are dropped, an index in the JSON can be lower than the index in the source
			// array.
			if (std::shared_ptr<FJsonValue> Element = ExportValue(Array->GetInner(), Array->GetElement(Value, Index), Context, Array))
			{
				Elements.push_back(std::move(Element));
			}
		}
		return std::make_shared<FJsonValueArray>(std::move(Elements));
	}

	std::shared_ptr<FJsonValue> ExportSet(FSetProperty* Set, const void* Value, const FExportContext& Context)
	{
		FJsonValueArrayType Elements;
		// The cast only satisfies ForEachElement's parameter type; the elements are read here and
		// not changed.
		Set->ForEachElement(const_cast<void*>(Value), [&](void* Element) {
			if (std::shared_ptr<FJsonValue> Json = ExportValue(Set->GetElementProperty(), Element, Context, Set))
			{
				Elements.push_back(std::move(Json));
			}
		});
		return std::make_shared<FJsonValueArray>(std::move(Elements));
	}

	// A key without a string form is written as the key's text, or as "Unparsed Key <index>".
	std::shared_ptr<FJsonValue> ExportMap(FMapProperty* Map, const void* Value, const FExportContext& Context)
	{
		auto Out = std::make_shared<FJsonObject>();
		// Counts the pairs visited, including those left out, so the number in an "Unparsed Key"
		// is the pair's place in the walk.
		int32 Index = 0;
		Map->ForEachPair(const_cast<void*>(Value), [&](void* Key, void* PairValue) {
			std::shared_ptr<FJsonValue> KeyJson = ExportValue(Map->GetKeyProperty(), Key, Context, Map);
			std::shared_ptr<FJsonValue> ValueJson = ExportValue(Map->GetValueProperty(), PairValue, Context, Map);
			// A pair is written only when both halves were exported.
			if (KeyJson && ValueJson)
			{
				std::string KeyText;
				// Objects and arrays are ruled out before TryGetString is asked, so a struct key
				// goes straight to its text form.
				if (KeyJson->GetType() == EJson::Object || KeyJson->GetType() == EJson::Array || !KeyJson->TryGetString(KeyText))
				{
					// Starts from empty text, so that the emptiness test below judges only what
					// ExportTextItem produced.
					KeyText.clear();
					Map->GetKeyProperty()->ExportTextItem(KeyText, Key);
					if (KeyText.empty())
					{
						KeyText = "Unparsed Key " + std::to_string(Index);
					}
				}
				// Enum and name keys get the same casing as field names, so "RedTeam" becomes
				// "redTeam". Keys of other kinds, strings included, keep their text unchanged.
				// This step does not look at ConversionFlags.
				if (CastField<FEnumProperty>(Map->GetKeyProperty()) || CastField<FNameProperty>(Map->GetKeyProperty()))
				{
					KeyText = FJsonObjectConverter::StandardizeCase(KeyText);
				}
				Out->SetField(KeyText, ValueJson);
			}
			++Index;
		});
		return std::make_shared<FJsonValueObject>(Out);
	}

	// A struct with a text form of its own is written as that text.
	std::shared_ptr<FJsonValue> ExportStructValue(FStructProperty* StructProperty, const void* Value, const FExportContext& Context)
	{
		const ICppStructOps* Ops = StructProperty->Struct->GetCppStructOps();
		// The text form takes precedence over the field walk, so for such a struct the flags in
		// the context are not applied to its members.
		if (Ops->HasExportTextItem())
		{
			std::string Text;
			Ops->ExportTextItem(Text, Value);
			return std::make_shared<FJsonValueString>(Text);
		}
		auto Out = std::make_shared<FJsonObject>();
		if (!ExportStruct(StructProperty->Struct, Value, *Out, Context))
		{
			return nullptr;
		}
		return std::make_shared<FJsonValueObject>(Out);
	}

	// An instanced object (the property or its container says so) is written whole, with its class;
	// any other reference as its text.
	std::shared_ptr<FJsonValue> ExportObject(FObjectProperty* ObjectProperty, const void* Value, const FExportContext& Context, FProperty* OuterProperty)
	{
		UObject* Object = ObjectProperty->GetObjectPropertyValue(Value);
		// The flag may sit on the reference itself or on the array, set or map holding it, which
		// is why OuterProperty is passed down to here.
		const bool bInstanced = ObjectProperty->HasAnyPropertyFlags(CPF_PersistentInstance)
			|| (OuterProperty && OuterProperty->HasAnyPropertyFlags(CPF_PersistentInstance));
		// A null reference is written as text even when it is instanced, since there is no object
		// whose class and members could be read.
		if (!Object || !bInstanced)
		{
			return ExportAsText(ObjectProperty, Value);
		}
		auto Out = std::make_shared<FJsonObject>();
		// Records the object's actual class, which may derive from the property's declared class;
		// ImportObject reads this key to create the same class again.
		Out->SetStringField(FJsonObjectConverter::ObjectClassNameKey, Object->GetClass()->GetPathName());
		if (!ExportStruct(Object->GetClass(), Object, *Out, Context))
		{
			return nullptr;
		}
		return std::make_shared<FJsonValueObject>(Out);
	}

	// One function per property kind; null when the value cannot be written.
	std::shared_ptr<FJsonValue> ExportValue(FProperty* Property, const void* Value, const FExportContext& Context, FProperty* OuterProperty)
	{
		// The callback goes first and may replace the output for any property kind, container
		// elements and map keys included. A null result means it declines, and the normal
		// conversion follows.
		if (Context.ExportCb && Context.ExportCb->IsBound())
		{
			if (std::shared_ptr<FJsonValue> Custom = Context.ExportCb->Execute(Property, Value))
			{
				return Custom;
			}
		}
		if (FEnumProperty* Enum = CastField<FEnumProperty>(Property))
		{
			// The enum's number is stored through its underlying numeric property, so the value is
			// read with that one.
			return ExportEnumValue(Enum->GetEnum(), Enum->GetUnderlyingProperty()->GetSignedIntPropertyValue(Value));
		}
		if (FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
		{
			return ExportNumeric(Numeric, Value);
		}
		if (FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			return std::make_shared<FJsonValueBoolean>(Bool->GetPropertyValue(Value));
		}
		if (std::optional<std::string> Text = StringOf(Property, Value))
		{
			return std::make_shared<FJsonValueString>(std::move(*Text));
		}
		if (FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			return ExportArray(Array, Value, Context);
		}
		if (FSetProperty* Set = CastField<FSetProperty>(Property))
		{
			return ExportSet(Set, Value, Context);
		}
		if (FMapProperty* Map = CastField<FMapProperty>(Property))
		{
			return ExportMap(Map, Value, Context);
		}
		if (FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			return ExportStructValue(Struct, Value, Context);
		}
		// Class references are kept out of ExportObject and written as text by the last line, so a
		// class is not expanded member by member.
		if (FObjectProperty* Object = CastField<FObjectProperty>(Property); Object && !CastField<FClassProperty>(Property))
		{
			return ExportObject(Object, Value, Context, OuterProperty);
		}
		return ExportAsText(Property, Value);
	}

	// Declared ahead because ImportStruct and the container functions call it for nested values.
	bool ImportValue(const std::shared_ptr<FJsonValue>& JsonValue, FProperty* Property, void* Value, const FImportContext& Context);

	// Driven by the struct's properties and not by the JSON, so JSON fields that match no property
	// are ignored without an error, even in strict mode.
	bool ImportStruct(const FJsonObject& JsonObject, const UStruct* Struct, void* Data, const FImportContext& Context)
	{
		return ForEachProperty(Struct, [&](FProperty* Property) {
			if (IsSkipped(Property, Context.CheckFlags, Context.SkipFlags))
			{
				return true;
			}
			const std::shared_ptr<FJsonValue> Field = JsonObject.TryGetField(Property->GetName());
			if (!Field)
			{
				// Outside strict mode a missing field is no error, and the member keeps the value
				// it had before the import.
				return !Context.bStrictMode || Fail(Context, "Missing field " + Property->GetName());
			}
			if (!ImportValue(Field, Property, Property->ContainerPtrToValuePtr(Data), Context))
			{
				// Fills in a reason only where nothing deeper gave one, as when ImportText simply
				// returned false. A more exact message, such as a missing nested field, is kept.
				// The test reads the caller's string, so text already in it counts as a reason.
				if (Context.FailReason && Context.FailReason->empty())
				{
					*Context.FailReason = "Unable to import property " + Property->GetName();
				}
				return false;
			}
			return true;
		});
	}

	bool ImportEnumValue(const UEnum* Enum, FNumericProperty* Underlying, const std::shared_ptr<FJsonValue>& JsonValue, void* Value,
		const FImportContext& Context)
	{
		// A string must name an enumerator; unknown text is an error, and the member is left
		// untouched.
		if (JsonValue->GetType() == EJson::String)
		{
			const std::string Text = JsonValue->AsString();
			const int32 Index = Enum->GetIndexByNameString(Text);
			if (Index == INDEX_NONE)
			{
				return Fail(Context, "Unable to import enum " + Enum->GetName() + " from the text " + Text);
			}
			Underlying->SetIntPropertyValue(Value, Enum->GetValueByIndex(Index));
			return true;
		}
		int64 Number = 0;
		if (!JsonValue->TryGetNumber(Number))
		{
			return Fail(Context, "Unable to import enum " + Enum->GetName());
		}
		// The number is stored without being looked up in the enum, which lets the numeric
		// fallback of ExportEnumValue be read back.
		Underlying->SetIntPropertyValue(Value, Number);
		return true;
	}

	bool ImportInteger(FNumericProperty* Numeric, const std::shared_ptr<FJsonValue>& JsonValue, void* Value)
	{
		// Integer text keeps every digit rather than passing through a double.
		if (JsonValue->GetType() == EJson::String && Numeric->SetNumericPropertyValueFromString(Value, JsonValue->AsString()))
		{
			return true;
		}
		// Reached by JSON numbers, and also by strings the property refused above, which get a
		// second try through TryGetNumber.
		double Number = 0.0;
		if (!JsonValue->TryGetNumber(Number))
		{
			return false;
		}
		// The unsigned path converts through uint64, because values above the signed 64-bit
		// maximum have no int64 form.
		if (Numeric->IsSigned())
		{
			Numeric->SetIntPropertyValue(Value, FJsonValue::TruncateToInteger<int64>(Number));
		}
		else
		{
			Numeric->SetIntPropertyValue(Value, FJsonValue::TruncateToInteger<uint64>(Number));
		}
		return true;
	}

	bool ImportObject(const std::shared_ptr<FJsonValue>& JsonValue, FObjectProperty* Property, void* Value, const FImportContext& Context)
	{
		std::shared_ptr<FJsonObject> JsonObject;
		// Gives no reason on failure; ImportValue calls this only for a JSON object.
		if (!JsonValue->TryGetObject(JsonObject))
		{
			return false;
		}
		// The declared class is the fallback, used when the JSON names no class, names one that is
		// not found, or names one that does not derive from it. None of these cases is reported as
		// a failure.
		UClass* Class = Property->PropertyClass;
		std::string ClassPath;
		if (JsonObject->TryGetStringField(FJsonObjectConverter::ObjectClassNameKey, ClassPath) && !ClassPath.empty())
		{
			// The text is tried as a full path first, the form ExportObject writes, and then as a
			// bare name.
			UClass* Found = FindObject<UClass>(nullptr, ClassPath);
			if (Found == nullptr)
			{
				Found = FindFirstObject<UClass>(FName(ClassPath));
			}
			if (Found && Found->IsChildOf(Class))
			{
				Class = Found;
			}
		}
		// There is no enclosing object when a plain struct or a single value is imported at the
		// top level, so the transient package becomes the outer.
		UObject* Outer = Context.Outer ? Context.Outer : GetTransientPackage();
		UObject* Created = NewObject<UObject>(Outer, Class);
		if (Created == nullptr)
		{
			return Fail(Context, "Unable to make an object of class " + Class->GetName());
		}
		// The reference is set before the members are read, so if a member fails, the property
		// already points to the partly filled object.
		Property->SetObjectPropertyValue(Value, Created);
		// Works on a copy so that objects nested in this one get it as their outer, while the
		// caller's context keeps its own outer for the members that follow.
		FImportContext Inner = Context;
		Inner.Outer = Created;
		return ImportStruct(*JsonObject, Class, Created, Inner);
	}

	bool ImportNumeric(const std::shared_ptr<FJsonValue>& JsonValue, FNumericProperty* Numeric, void* Value, const FImportContext& Context)
	{
		// Enum-backed integers are split off before the plain numbers, because they also accept
		// enumerator names.
		if (const UEnum* Enum = Numeric->GetIntPropertyEnum())
		{
			return ImportEnumValue(Enum, Numeric, JsonValue, Value, Context);
		}
		if (Numeric->IsFloatingPoint())
		{
			double Number = 0.0;
			if (!JsonValue->TryGetNumber(Number))
			{
				return Fail(Context, "Unable to import a number into " + Numeric->GetName());
			}
			Numeric->SetFloatingPointPropertyValue(Value, Number);
			return true;
		}
		return ImportInteger(Numeric, JsonValue, Value) || Fail(Context, "Unable to import an integer into " + Numeric->GetName());
	}

	bool ImportBool(const std::shared_ptr<FJsonValue>& JsonValue, FBoolProperty* Bool, void* Value, const FImportContext& Context)
	{
		bool bValue = false;
		if (!JsonValue->TryGetBool(bValue))
		{
			return Fail(Context, "Unable to import a boolean into " + Bool->GetName());
		}
		Bool->SetPropertyValue(Value, bValue);
		return true;
	}

	// Strings, names and texts, from a JSON string or a number's text.
	bool ImportString(const std::shared_ptr<FJsonValue>& JsonValue, FProperty* Property, void* Value, const FImportContext& Context)
	{
		std::string Text;
		// Arrays and objects are refused before TryGetString is asked, so structured JSON does not
		// end up as text in a string property.
		if (JsonValue->GetType() == EJson::Array || JsonValue->GetType() == EJson::Object || !JsonValue->TryGetString(Text))
		{
			return Fail(Context, "Unable to import a string into " + Property->GetName());
		}
		// A refusal by ImportText carries no message of its own; ImportStruct or the enclosing
		// container supplies one.
		return Property->ImportText(Text, Value);
	}

	bool ImportArray(const std::shared_ptr<FJsonValue>& JsonValue, FArrayProperty* Array, void* Value, const FImportContext& Context)
	{
		const FJsonValueArrayType* Elements = nullptr;
		if (!JsonValue->TryGetArray(Elements))
		{
			return Fail(Context, "Unable to import an array into " + Array->GetName());
		}
		// Shrinking to zero first discards the old elements. Otherwise a struct element whose JSON
		// lacks a field would keep that field's value from the previous element at its index.
		Array->Resize(Value, 0);
		Array->Resize(Value, static_cast<int32>(Elements->size()));
		for (std::size_t Index = 0; Index < Elements->size(); ++Index)
		{
			if (!ImportValue((*Elements)[Index], Array->GetInner(), Array->GetElement(Value, static_cast<int32>(Index)), Context))
			{
				// Replaces the deeper reason with the element's position. The array already has
				// its full size here, so the elements from this index on were not completely read.
				return Fail(Context, "Unable to import array element " + std::to_string(Index) + " of " + Array->GetName());
			}
		}
		return true;
	}

	bool ImportSet(const std::shared_ptr<FJsonValue>& JsonValue, FSetProperty* Set, void* Value, const FImportContext& Context)
	{
		const FJsonValueArrayType* Elements = nullptr;
		if (!JsonValue->TryGetArray(Elements))
		{
			return Fail(Context, "Unable to import a set into " + Set->GetName());
		}
		// Emptied only after the JSON proved to be an array, so a value of the wrong type leaves
		// the set as it was.
		Set->Empty(Value);
		for (std::size_t Index = 0; Index < Elements->size(); ++Index)
		{
			// Each element is read into a temporary of its own and added once complete, so the set
			// never receives a half-read value and nothing carries over from one element to the
			// next.
			FScopedPropertyValue Element(Set->GetElementProperty());
			if (!ImportValue((*Elements)[Index], Set->GetElementProperty(), Element.Get(), Context))
			{
				return Fail(Context, "Unable to import set element " + std::to_string(Index) + " of " + Set->GetName());
			}
			Set->AddElement(Value, Element.Get());
		}
		return true;
	}

	// Keys are read from their text, values as JSON.
	bool ImportMap(const std::shared_ptr<FJsonValue>& JsonValue, FMapProperty* Map, void* Value, const FImportContext& Context)
	{
		std::shared_ptr<FJsonObject> Object;
		if (!JsonValue->TryGetObject(Object))
		{
			return Fail(Context, "Unable to import a map into " + Map->GetName());
		}
		// The existing pairs are replaced, not merged with the JSON; a value that is not an object
		// returns above and leaves them alone.
		Map->Empty(Value);
		for (const FJsonObjectField& Field : Object->Values())
		{
			FScopedPropertyValue Key(Map->GetKeyProperty());
			FScopedPropertyValue PairValue(Map->GetValueProperty());
			// JSON object keys are always strings, so the key is parsed from text even when its
			// property is a number or a struct. It does not pass through ImportValue, and the
			// import callback is therefore not asked about keys.
			if (!Map->GetKeyProperty()->ImportText(Field.Key, Key.Get()))
			{
				return Fail(Context, "Unable to import the map key " + Field.Key + " of " + Map->GetName());
			}
			if (!ImportValue(Field.Value, Map->GetValueProperty(), PairValue.Get(), Context))
			{
				return Fail(Context, "Unable to import the map value " + Field.Key + " of " + Map->GetName());
			}
			Map->AddPair(Value, Key.Get(), PairValue.Get());
		}
		return true;
	}

	// A JSON object field by field; a string as a hex colour or the struct's own text form.
	bool ImportStructValue(const std::shared_ptr<FJsonValue>& JsonValue, FStructProperty* StructProperty, void* Value, const FImportContext& Context)
	{
		const UScriptStruct* Struct = StructProperty->Struct;
		std::shared_ptr<FJsonObject> Object;
		// The object form is tried first for every struct, the colour types included, so a colour
		// may be given by its fields or as a string.
		if (JsonValue->TryGetObject(Object))
		{
			return ImportStruct(*Object, Struct, Value, Context);
		}
		if (JsonValue->GetType() == EJson::String)
		{
			const std::string Text = JsonValue->AsString();
			if (Struct == TBaseStructure<FColor>::Get())
			{
				*static_cast<FColor*>(Value) = FColor::FromHex(Text);
				return true;
			}
			// The hex text is parsed as an FColor and then converted, since the linear colour
			// stores its channels as floating-point values.
			if (Struct == TBaseStructure<FLinearColor>::Get())
			{
				*static_cast<FLinearColor*>(Value) = FLinearColor(FColor::FromHex(Text));
				return true;
			}
			// Refused text is not an error yet; control falls through to the common failure below.
			if (Struct->GetCppStructOps()->HasImportTextItem() && Struct->GetCppStructOps()->ImportTextItem(Text, Value))
			{
				return true;
			}
		}
		return Fail(Context, "Unable to import a struct into " + StructProperty->GetName());
	}

	// Null clears an object or interface reference; false for every other kind.
	bool ImportNull(FProperty* Property, void* Value)
	{
		// Tests the base class of the reference properties, which covers more kinds than the
		// FObjectProperty test in ImportValue.
		if (FObjectPropertyBase* Reference = CastField<FObjectPropertyBase>(Property))
		{
			Reference->SetObjectPropertyValue(Value, nullptr);
			return true;
		}
		if (FInterfaceProperty* Interface = CastField<FInterfaceProperty>(Property))
		{
			Interface->SetObjectPropertyValue(Value, nullptr);
			return true;
		}
		return false;
	}

	// One function per property kind; the property's own text form for the rest.
	bool ImportValue(const std::shared_ptr<FJsonValue>& JsonValue, FProperty* Property, void* Value, const FImportContext& Context)
	{
		// This is a missing pointer, not JSON null; a JSON null is an existing value of type
		// EJson::Null and goes on to the tests below.
		if (!JsonValue)
		{
			return Fail(Context, "No value for " + Property->GetName());
		}
		// A callback that returns true has taken charge of the value, and nothing more is written.
		// When it returns false the normal import runs and may write over the same slot.
		if (Context.ImportCb && Context.ImportCb->IsBound() && Context.ImportCb->Execute(JsonValue, Property, Value))
		{
			return true;
		}
		// These branches return the handler's result directly, so a JSON null for an enum, number,
		// string, container or struct is judged by that handler and does not reach ImportNull.
		if (FEnumProperty* Enum = CastField<FEnumProperty>(Property))
		{
			return ImportEnumValue(Enum->GetEnum(), Enum->GetUnderlyingProperty(), JsonValue, Value, Context);
		}
		if (FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
		{
			return ImportNumeric(JsonValue, Numeric, Value, Context);
		}
		if (FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			return ImportBool(JsonValue, Bool, Value, Context);
		}
		if (CastField<FStrProperty>(Property) || CastField<FNameProperty>(Property) || CastField<FTextProperty>(Property))
		{
			return ImportString(JsonValue, Property, Value, Context);
		}
		if (FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			return ImportArray(JsonValue, Array, Value, Context);
		}
		if (FSetProperty* Set = CastField<FSetProperty>(Property))
		{
			return ImportSet(JsonValue, Set, Value, Context);
		}
		if (FMapProperty* Map = CastField<FMapProperty>(Property))
		{
			return ImportMap(JsonValue, Map, Value, Context);
		}
		if (FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			return ImportStructValue(JsonValue, Struct, Value, Context);
		}
		// Only a JSON object creates a new object. A reference given as text or null passes on to
		// the steps below, which matches the two forms ExportObject writes.
		if (FObjectProperty* Object = CastField<FObjectProperty>(Property); Object && !CastField<FClassProperty>(Property) && JsonValue->GetType() == EJson::Object)
		{
			return ImportObject(JsonValue, Object, Value, Context);
		}
		if (JsonValue->GetType() == EJson::Null && ImportNull(Property, Value))
		{
			return true;
		}
		std::string Text;
		// Serves class references and object references written as text, along with the kinds that
		// have no branch above.
		if (JsonValue->GetType() == EJson::String && JsonValue->TryGetString(Text) && Property->ImportText(Text, Value))
		{
			return true;
		}
		return Fail(Context, "Unable to import " + Property->GetName() + " (" + Property->GetCPPType() + ")");
	}
}

std::string FJsonObjectConverter::StandardizeCase(std::string_view Name)
{
	// Lowers the first character, then turns each "ID" into "Id": "PlayerID" becomes "playerId".
	// The order matters for a leading "ID", which is "iD" by the time of the replacement and no
	// longer matches.
	std::string Fixed(Name);
	if (!Fixed.empty())
	{
		Fixed[0] = FStringUtils::ToLower(Fixed[0]);
	}
	return FStringUtils::Replace(Fixed, "ID", "Id", ESearchCase::CaseSensitive);
}

std::shared_ptr<FJsonObject> FJsonObjectConverter::UStructToJsonObject(const UStruct* StructDefinition, const void* Struct,
	uint64 CheckFlags, uint64 SkipFlags, const CustomExportCallback* ExportCb, EJsonObjectConversionFlags ConversionFlags)
{
	auto Out = std::make_shared<FJsonObject>();
	// A failed export yields null and the partly filled object is discarded; callers of
	// UStructToJsonAttributes keep the fields written before the failure.
	if (!UStructToJsonAttributes(StructDefinition, Struct, *Out, CheckFlags, SkipFlags, ExportCb, ConversionFlags))
	{
		return nullptr;
	}
	return Out;
}

bool FJsonObjectConverter::UStructToJsonAttributes(const UStruct* StructDefinition, const void* Struct, FJsonObject& OutJsonObject,
	uint64 CheckFlags, uint64 SkipFlags, const CustomExportCallback* ExportCb, EJsonObjectConversionFlags ConversionFlags)
{
	// Struct must point to an instance of StructDefinition, or of a type derived from it; only
	// null can be detected here.
	if (StructDefinition == nullptr || Struct == nullptr)
	{
		return false;
	}
	const FExportContext Context{CheckFlags, SkipFlags, ExportCb, ConversionFlags};
	return ExportStruct(StructDefinition, Struct, OutJsonObject, Context);
}

bool FJsonObjectConverter::UStructToJsonObjectString(const UStruct* StructDefinition, const void* Struct, std::string& OutJsonString,
	uint64 CheckFlags, uint64 SkipFlags, const CustomExportCallback* ExportCb)
{
	// ConversionFlags is not passed, so its default argument applies. When the conversion fails,
	// the serializer is not run and OutJsonString is left alone.
	const std::shared_ptr<FJsonObject> Object = UStructToJsonObject(StructDefinition, Struct, CheckFlags, SkipFlags, ExportCb);
	return Object && FJsonSerializer::Serialize(Object, OutJsonString);
}

std::shared_ptr<FJsonValue> FJsonObjectConverter::UPropertyToJsonValue(FProperty* Property, const void* Value, uint64 CheckFlags,
	uint64 SkipFlags, const CustomExportCallback* ExportCb, FProperty* OuterProperty, EJsonObjectConversionFlags ConversionFlags)
{
	if (Property == nullptr || Value == nullptr)
	{
		return nullptr;
	}
	// OuterProperty goes straight to ExportValue, so a caller exporting one container element can
	// still have the container's instanced flag respected.
	const FExportContext Context{CheckFlags, SkipFlags, ExportCb, ConversionFlags};
	return ExportValue(Property, Value, Context, OuterProperty);
}

bool FJsonObjectConverter::JsonObjectToUStruct(const std::shared_ptr<FJsonObject>& JsonObject, const UStruct* StructDefinition,
	void* OutStruct, uint64 CheckFlags, uint64 SkipFlags, bool bStrictMode, std::string* OutFailReason,
	const CustomImportCallback* ImportCb)
{
	// Null arguments return false without a reason, so an empty OutFailReason does not mean
	// success.
	if (!JsonObject || StructDefinition == nullptr || OutStruct == nullptr)
	{
		return false;
	}
	FImportContext Context{CheckFlags, SkipFlags, bStrictMode, OutFailReason, ImportCb, nullptr};
	// For a class, OutStruct is the object itself and becomes the outer of the objects made for
	// its members. The cast from void* requires the caller to have passed a UObject pointer.
	if (StructDefinition->IsA<UClass>())
	{
		Context.Outer = static_cast<UObject*>(OutStruct);
	}
	return ImportStruct(*JsonObject, StructDefinition, OutStruct, Context);
}

bool FJsonObjectConverter::JsonObjectStringToUStruct(std::string_view JsonString, const UStruct* StructDefinition, void* OutStruct,
	uint64 CheckFlags, uint64 SkipFlags, bool bStrictMode, std::string* OutFailReason, const CustomImportCallback* ImportCb)
{
	std::shared_ptr<FJsonObject> Object;
	// Nothing has been written to OutStruct when the text fails to parse.
	if (!FJsonSerializer::Deserialize(JsonString, Object))
	{
		if (OutFailReason)
		{
			*OutFailReason = "The text is not a JSON object";
		}
		return false;
	}
	return JsonObjectToUStruct(Object, StructDefinition, OutStruct, CheckFlags, SkipFlags, bStrictMode, OutFailReason, ImportCb);
}

bool FJsonObjectConverter::JsonValueToUProperty(const std::shared_ptr<FJsonValue>& JsonValue, FProperty* Property, void* OutValue,
	uint64 CheckFlags, uint64 SkipFlags, bool bStrictMode, std::string* OutFailReason, const CustomImportCallback* ImportCb)
{
	if (Property == nullptr || OutValue == nullptr)
	{
		return false;
	}
	// A single value has no known owner, so an object created directly for it goes into the
	// transient package. OutValue must point to the property's own value, not to the struct
	// containing it.
	const FImportContext Context{CheckFlags, SkipFlags, bStrictMode, OutFailReason, ImportCb, nullptr};
	return ImportValue(JsonValue, Property, OutValue, Context);
}
