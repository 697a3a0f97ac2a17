/*
 * Saves a visibility layer to JSON, loads it back and compares two layers. Writer and reader share
 * four short keys, which differ from the names the fields are registered under for reflection. A
 * key that is found overwrites its field, so a partial object changes just part of a layer.
 */
#include "Source/Brackenfold/Data/Structures/BFVisibilityLayer.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Object/Reflection/Registration.h"

#include <cmath>

std::shared_ptr<FJsonObject> FBFVisibilityLayer::GetJSONObject() const
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetBoolField("visible", bVisible);
	Json->SetBoolField("drawOnTop", bDrawOnTop);
	Json->SetNumberField("opacity", Opacity);
	Json->SetBoolField("editable", bEditable);
	return Json;
}

void FBFVisibilityLayer::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	(void)Project;
	if (!JsonObject)
	{
		return;
	}
	JsonObject->TryGetBoolField("visible", bVisible);
	JsonObject->TryGetBoolField("drawOnTop", bDrawOnTop);
	// The reader fills a double while Opacity is a float, so the value goes through a local;
	// without the key, this 0.0 is dropped and Opacity stays as it was.
	double JsonOpacity = 0.0;
	if (JsonObject->TryGetNumberField("opacity", JsonOpacity))
	{
		Opacity = static_cast<float>(JsonOpacity);
	}
	JsonObject->TryGetBoolField("editable", bEditable);
}

bool FBFVisibilityLayer::Matches(const FBFVisibilityLayer& Other) const
{
	// The tolerance absorbs small rounding differences: 0.5 and 0.50005 match, 0.5 and 0.501 do
	// not.
	return bVisible == Other.bVisible && bDrawOnTop == Other.bDrawOnTop && bEditable == Other.bEditable &&
		std::fabs(Opacity - Other.Opacity) < 0.0001f;
}

IMPLEMENT_STRUCT(FBFVisibilityLayer, "/Script/Brackenfold")
{
	Struct.Super<FBFSerializableStructLegacy>();
	Struct.Property("bVisible", &ThisStruct::bVisible);
	Struct.Property("Opacity", &ThisStruct::Opacity);
	Struct.Property("bEditable", &ThisStruct::bEditable);
	Struct.Property("bDrawOnTop", &ThisStruct::bDrawOnTop, CPF_NativeAccessSpecifierPrivate);
}
