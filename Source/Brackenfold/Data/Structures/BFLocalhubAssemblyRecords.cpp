#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"
#include "Source/Brackenfold/Data/Structures/BFLocalhubCadAssembly.h"
#include "Source/Brackenfold/Data/Structures/BFLocalhubStructuralProductPrecursor.h"
#include "Source/Brackenfold/Data/Structures/BFLocalhubStructuralProductPrecursorProperty.h"
#include "Source/Brackenfold/Enums/BFEnumPageText.h"

namespace
{
std::shared_ptr<FJsonObject> MakeEnvelope(const char* TypeName)
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetStringField("__schemaId", std::string(TypeName) + "_1.0.0");
	Json->SetStringField("__typename", TypeName);
	Json->SetStringField("__version", "1.0.0");
	return Json;
}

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
