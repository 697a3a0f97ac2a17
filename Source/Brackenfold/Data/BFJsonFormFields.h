// The value encodings that the JSON forms of the data objects share: GUIDs, numbers, vectors,
// transforms, colours, owned objects and references. A reader never fails: what it cannot find
// reads as the kind's default.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class UBFBaseDataObject;
class UBFProjectData;
class UClass;
class UObject;
struct FBFEdgeLoop;

namespace BFJsonFormFields
{
// The object's GUID in text, 32 zeros for null.
std::string GuidText(const UBFBaseDataObject* Object);
// A GUID in any of its text forms; the zero GUID when missing or unparsable.
FGuid ReadGuid(const FJsonObject& Json, std::string_view Name);
// 0 when missing or not a number.
double ReadNumber(const FJsonObject& Json, std::string_view Name);
// Truncated towards zero and kept within the 32-bit ranges (NaN gives 0).
int32 ReadInt32(const FJsonObject& Json, std::string_view Name);
uint32 ReadUInt32(const FJsonObject& Json, std::string_view Name);
FVector2D ReadVector2D(const FJsonObject& Json, std::string_view Name);
FVector ReadVector(const FJsonObject& Json, std::string_view Name);
FTransform ReadTransform(const FJsonObject& Json, std::string_view Name);
// "#RRGGBB", sRGB, alpha dropped; read back with alpha 1 unless the text has eight digits.
std::string ColorText(const FLinearColor& Color);
FLinearColor ReadColor(const FJsonObject& Json, std::string_view Name);

std::shared_ptr<FJsonValue> LoopsToJson(const std::vector<FBFEdgeLoop>& Loops);
// Each inner array appended as a new loop.
void ReadLoops(const FJsonObject& Json, std::string_view Name, std::vector<FBFEdgeLoop>& OutLoops);

template <typename T>
FJsonValueArrayType FormsOf(const std::vector<TObjectPtr<T>>& Objects)
{
	FJsonValueArrayType Forms;
	for (const T* Object : Objects)
	{
		if (Object != nullptr)
		{
			Forms.push_back(std::make_shared<FJsonValueObject>(Object->GetJSONObject()));
		}
	}
	return Forms;
}

// Each element of the array read as an owned object of the class under Owner and handed on; an
// element that names no usable object is skipped (the project reports it).
void ReadOwnedArray(const FJsonObject& Json, std::string_view Name, UBFProjectData* Project, const UClass* Class, UObject* Owner,
	const std::function<void(UBFBaseDataObject*)>& Take);
// The owned object of the form under the key; null when the key holds no form or the form names
// no usable object.
UBFBaseDataObject* ReadOwned(const FJsonObject& Json, std::string_view Name, UBFProjectData* Project, const UClass* Class, UObject* Owner);
// The referenced object of the class (a stub while it is not registered); null for the zero GUID
// and an object of another class.
UBFBaseDataObject* ReadReference(const FJsonObject& Json, std::string_view Name, UBFProjectData* Project, const UClass* Class);
}
