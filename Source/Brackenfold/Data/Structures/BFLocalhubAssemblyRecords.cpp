/*
 * Turns the page's assembly records into JSON messages and back. Writing nests: an assembly writes
 * its products, each product its properties, and each level starts from the same envelope of type
 * and version fields. Reading mirrors this with helpers that put a default in place of a missing
 * or unknown field instead of failing. The envelope is not checked on reading. A product
 * instance's style is only read here, not written.
 */
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"
#include "Source/Brackenfold/Data/Structures/BFLocalhubCadAssembly.h"
#include "Source/Brackenfold/Data/Structures/BFLocalhubStructuralProductPrecursor.h"
#include "Source/Brackenfold/Data/Structures/BFLocalhubStructuralProductPrecursorProperty.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceStyle.h"
#include "Source/Brackenfold/Enums/BFEnumPageText.h"

namespace
{
// Starts each message with its three identifying fields; for "cadAssembly" the schema id becomes
// "cadAssembly_1.0.0". The version stands in two literals, which must change together.
std::shared_ptr<FJsonObject> MakeEnvelope(const char* TypeName)
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetStringField("__schemaId", std::string(TypeName) + "_1.0.0");
	Json->SetStringField("__typename", TypeName);
	Json->SetStringField("__version", "1.0.0");
	return Json;
}

// Serves products and properties alike, as both have ToJson. Order is kept, and an empty list
// gives an empty array, not a missing field. Each pointer is dereferenced, so the list must hold
// no nulls.
template <typename RecordType>
FJsonValueArrayType ToJsonArray(const std::vector<std::shared_ptr<RecordType>>& Records)
{
	FJsonValueArrayType Array;
	Array.reserve(Records.size());
	for (const std::shared_ptr<RecordType>& Record : Records)
	{
		Array.push_back(std::make_shared<FJsonValueObject>(Record->ToJson()));
	}
	return Array;
}
}

std::shared_ptr<FJsonObject> FBFLocalhubStructuralProductPrecursorProperty::ToJson() const
{
	std::shared_ptr<FJsonObject> Json = MakeEnvelope("structuralProductPrecursorProperty");
	Json->SetStringField("propertyKey", BFEnumPageText::ToPageText(propertyKey));
	Json->SetStringField("propertyType", BFEnumPageText::ToPageText(propertyType));
	if (selectType)
	{
		Json->SetStringField("selectType", BFEnumPageText::ToPageText(*selectType));
	}
	Json->SetStringField("value", value);
	return Json;
}

std::shared_ptr<FJsonObject> FBFLocalhubStructuralProductPrecursor::ToJson() const
{
	std::shared_ptr<FJsonObject> Json = MakeEnvelope("structuralProductPrecursor");
	Json->SetStringField("role", BFEnumPageText::ToPageText(role));
	Json->SetStringField("productId", productId.ToString());
	Json->SetStringField("variantId", variantId.ToString());
	Json->SetStringField("dimensionality", BFEnumPageText::ToPageText(dimensionality));
	Json->SetArrayField("properties", ToJsonArray(properties));
	return Json;
}

std::shared_ptr<FJsonObject> FBFLocalhubCadAssembly::ToJson() const
{
	std::shared_ptr<FJsonObject> Json = MakeEnvelope("cadAssembly");
	Json->SetStringField("id", id.ToString());
	Json->SetArrayField("products", ToJsonArray(products));
	Json->SetNumberField("numPurlins", numPurlins);
	Json->SetBoolField("isGravityStructure", isGravityStructure);
	Json->SetBoolField("isLateralStructure", isLateralStructure);
	Json->SetBoolField("isProgramPartition", isProgramPartition);
	Json->SetBoolField("isFacadeWall", isFacadeWall);
	Json->SetStringField("framingType", BFEnumPageText::ToPageText(framingType));
	return Json;
}

namespace
{
// Gives the fallback in two cases: the field can't be read as text, or its text names no
// enumerator. The callers here pass Undefined, so the two cases look the same afterwards.
template <CReflectedEnum TEnum>
TEnum ReadEnum(const FJsonObject& Json, std::string_view Name, TEnum Fallback)
{
	std::string Text;
	if (!Json.TryGetStringField(Name, Text))
	{
		return Fallback;
	}
	return BFEnumPageText::FromPageText<TEnum>(Text).value_or(Fallback);
}

// Returns a default-constructed id when the field is missing or not text, so a caller that needs a
// real id must test for it.
FGuid ReadGuid(const FJsonObject& Json, std::string_view Name)
{
	std::string Text;
	FGuid Id;
	if (Json.TryGetStringField(Name, Text))
	{
		FGuid::Parse(Text, Id);
	}
	return Id;
}

// The nesting step of reading: RecordType::FromJson may call this again for its own list. Entries
// that are null or not objects are dropped, so an array of three with one number in it gives two
// records and positions can shift. The result holds no null pointers, which ToJsonArray relies on.
template <typename RecordType>
std::vector<std::shared_ptr<RecordType>> ReadRecords(const FJsonObject& Json, std::string_view Name)
{
	std::vector<std::shared_ptr<RecordType>> Records;
	const FJsonValueArrayType* Array = nullptr;
	if (!Json.TryGetArrayField(Name, Array))
	{
		return Records;
	}
	for (const std::shared_ptr<FJsonValue>& Value : *Array)
	{
		std::shared_ptr<FJsonObject> Object;
		if (Value != nullptr && Value->TryGetObject(Object) && Object != nullptr)
		{
			Records.push_back(std::make_shared<RecordType>(RecordType::FromJson(*Object)));
		}
	}
	return Records;
}
}

FBFLocalhubStructuralProductPrecursorProperty FBFLocalhubStructuralProductPrecursorProperty::FromJson(const FJsonObject& Json)
{
	FBFLocalhubStructuralProductPrecursorProperty Record;
	Record.propertyKey = ReadEnum(Json, "propertyKey", EBFStructuralPropertyKey::Undefined);
	Record.propertyType = ReadEnum(Json, "propertyType", EBFStructuralPropertyType::Undefined);
	// Presence is tested first because there are three outcomes: an absent field leaves the
	// optional empty, a known name is stored, and an unknown one is stored as Undefined. With
	// ReadEnum alone, an absent field would become Undefined and ToJson would then write it.
	if (Json.HasField("selectType"))
	{
		Record.selectType = ReadEnum(Json, "selectType", EBFStructuralPropertySelectType::Undefined);
	}
	Json.TryGetStringField("value", Record.value);
	return Record;
}

FBFLocalhubStructuralProductPrecursor FBFLocalhubStructuralProductPrecursor::FromJson(const FJsonObject& Json)
{
	FBFLocalhubStructuralProductPrecursor Record;
	Record.role = ReadEnum(Json, "role", EBFStructuralRole::Undefined);
	Record.productId = ReadGuid(Json, "productId");
	Record.variantId = ReadGuid(Json, "variantId");
	Record.dimensionality = ReadEnum(Json, "dimensionality", EBFDimensionality::Undefined);
	Record.properties = ReadRecords<FBFLocalhubStructuralProductPrecursorProperty>(Json, "properties");
	return Record;
}

FBFLocalhubCadAssembly FBFLocalhubCadAssembly::FromJson(const FJsonObject& Json)
{
	FBFLocalhubCadAssembly Record;
	Record.id = ReadGuid(Json, "id");
	Record.products = ReadRecords<FBFLocalhubStructuralProductPrecursor>(Json, "products");
	Json.TryGetNumberField("numPurlins", Record.numPurlins);
	Json.TryGetBoolField("isGravityStructure", Record.isGravityStructure);
	Json.TryGetBoolField("isLateralStructure", Record.isLateralStructure);
	Json.TryGetBoolField("isProgramPartition", Record.isProgramPartition);
	Json.TryGetBoolField("isFacadeWall", Record.isFacadeWall);
	Record.framingType = ReadEnum(Json, "framingType", EBFFramingType::Undefined);
	return Record;
}

FBFProductInstanceStyle FBFProductInstanceStyle::FromJson(const FJsonObject& Entry)
{
	FBFProductInstanceStyle Style;
	std::shared_ptr<FJsonObject> Key;
	// Without a key object both ids stay at their defaults, yet the colour is still read and the
	// style returned.
	if (Entry.TryGetObjectField("key", Key) && Key != nullptr)
	{
		Style.Key.InstanceId = ReadGuid(*Key, "instanceId");
		Style.Key.LevelId = ReadGuid(*Key, "levelId");
	}
	std::string Color;
	if (Entry.TryGetStringField("overlayColor", Color))
	{
		Style.OverlayColor = FColor::FromHex(Color);
	}
	return Style;
}
