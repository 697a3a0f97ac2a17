/*
 * Turns a schema object into a JSON object by acting as the visitor for its VisitFields: a visit
 * converts the member and sets it in Json under the field's name. Nested objects get a writer of
 * their own through NestedJson, and its result is placed in the outer object. Null objects and
 * empty maps leave no field, while empty arrays are written. The shapes and keys are those that
 * the JSON reader looks for.
 */
#include "Source/BrackenfoldCrdt/Public/Schema/BFJsonSchemaWriter.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"

namespace
{
	// A double holds every int32 and every float exactly, so one kind of number serves both.
	std::shared_ptr<FJsonValue> Number(double Value)
	{
		return std::make_shared<FJsonValueNumber>(Value);
	}

	std::shared_ptr<FJsonValue> Array(FJsonValueArrayType Elements)
	{
		return std::make_shared<FJsonValueArray>(std::move(Elements));
	}

	std::shared_ptr<FJsonValue> VectorValue(const FVector2D& Value)
	{
		return Array({Number(Value.X), Number(Value.Y)});
	}

	std::shared_ptr<FJsonValue> VectorValue(const FVector& Value)
	{
		return Array({Number(Value.X), Number(Value.Y), Number(Value.Z)});
	}

	std::shared_ptr<FJsonValue> VectorValue(const FQuat& Value)
	{
		// W goes last, where the reader expects it.
		return Array({Number(Value.X), Number(Value.Y), Number(Value.Z), Number(Value.W)});
	}

	std::shared_ptr<FJsonValue> WeakReferenceValue(const FBFSchemaWeakRef& Value)
	{
		auto Object = std::make_shared<FJsonObject>();
		// Both keys are written even for an unset reference, since the reader reports either one
		// when it is missing.
		Object->SetStringField("_weakTarget", Value.Target.ToString());
		Object->SetStringField("_weakType", Value.Type);
		return std::make_shared<FJsonValueObject>(std::move(Object));
	}

	// Recurses through VisitFields into whatever Object holds, and ends only at objects without
	// nested ones, so the objects must not contain each other in a circle.
	std::shared_ptr<FJsonObject> NestedJson(FBFSchemaObject& Object)
	{
		FBFJsonSchemaWriter Nested;
		Object.VisitFields(Nested);
		return Nested.GetJsonObject();
	}

	// Writes one value for each element in the same order, so indices in the JSON match those of
	// the member.
	template <typename ElementType, typename ConvertType>
	std::shared_ptr<FJsonValue> ArrayOf(const std::vector<ElementType>& Elements, ConvertType Convert)
	{
		FJsonValueArrayType Values;
		Values.reserve(Elements.size());
		for (const ElementType& Element : Elements)
		{
			Values.push_back(Convert(Element));
		}
		return Array(std::move(Values));
	}

	void AddEntries(FJsonObject& Out, const FBFSchemaObjectMap& Map)
	{
		Map.ForEach(
			[&Out](const FGuid& Id, const std::shared_ptr<FBFSchemaObject>& Object)
			{
				if (Object)
				{
					// The key is the id in text form; an entry without an object is left out.
					Out.SetObjectField(Id.ToString(), NestedJson(*Object));
				}
			});
	}
}

FBFJsonSchemaWriter::FBFJsonSchemaWriter() : Json(std::make_shared<FJsonObject>())
{
}

void FBFJsonSchemaWriter::VisitWeakReferenceArray(std::string_view Name, std::vector<FBFSchemaWeakRef>& Value)
{
	Json->SetField(std::string(Name), ArrayOf(Value, WeakReferenceValue));
}

void FBFJsonSchemaWriter::VisitWeakReference(std::string_view Name, FBFSchemaWeakRef& Value)
{
	Json->SetField(std::string(Name), WeakReferenceValue(Value));
}

void FBFJsonSchemaWriter::VisitObjectMap(std::string_view Name, FBFSchemaObjectMap& Value)
{
	// The reader takes a missing map as having no entries and reports nothing, so the field can be
	// left out.
	if (Value.IsEmpty())
	{
		return;
	}
	auto Out = std::make_shared<FJsonObject>();
	AddEntries(*Out, Value);
	Json->SetObjectField(std::string(Name), std::move(Out));
}

void FBFJsonSchemaWriter::VisitParameterMap(std::string_view Name, FBFSchemaParameterMap& Value)
{
	if (Value.Num() == 0)
	{
		return;
	}
	auto Out = std::make_shared<FJsonObject>();
	for (const auto& Pair : Value)
	{
		// Null values are skipped after the test for an empty map, so a map of nulls alone still
		// writes an empty object.
		if (Pair.Value)
		{
			Out->SetObjectField(std::string(BFSchema::StructuralParameterToString(Pair.Key)), NestedJson(*Pair.Value));
		}
	}
	Json->SetObjectField(std::string(Name), std::move(Out));
}

void FBFJsonSchemaWriter::VisitQuatArray(std::string_view Name, std::vector<FQuat>& Value)
{
	// VectorValue is overloaded, so its bare name cannot be deduced as ConvertType; the lambda
	// picks the overload. WeakReferenceValue has one form and is passed directly.
	Json->SetField(std::string(Name), ArrayOf(Value, [](const FQuat& Element) { return VectorValue(Element); }));
}

void FBFJsonSchemaWriter::VisitVectorArray(std::string_view Name, std::vector<FVector>& Value)
{
	Json->SetField(std::string(Name), ArrayOf(Value, [](const FVector& Element) { return VectorValue(Element); }));
}

void FBFJsonSchemaWriter::VisitVector2DArray(std::string_view Name, std::vector<FVector2D>& Value)
{
	Json->SetField(std::string(Name), ArrayOf(Value, [](const FVector2D& Element) { return VectorValue(Element); }));
}

void FBFJsonSchemaWriter::VisitGuidArray(std::string_view Name, std::vector<FGuid>& Value)
{
	Json->SetField(std::string(Name),
		ArrayOf(Value, [](const FGuid& Element) { return std::make_shared<FJsonValueString>(Element.ToString()); }));
}

void FBFJsonSchemaWriter::VisitStringArray(std::string_view Name, std::vector<std::string>& Value)
{
	Json->SetField(std::string(Name),
		ArrayOf(Value, [](const std::string& Element) { return std::make_shared<FJsonValueString>(Element); }));
}

void FBFJsonSchemaWriter::VisitBoolArray(std::string_view Name, std::vector<bool>& Value)
{
	FJsonValueArrayType Values;
	Values.reserve(Value.size());
	// Iterating std::vector<bool> yields proxy objects; the declared type turns each into a plain
	// bool.
	for (const bool bElement : Value)
	{
		Values.push_back(std::make_shared<FJsonValueBoolean>(bElement));
	}
	Json->SetField(std::string(Name), Array(std::move(Values)));
}

void FBFJsonSchemaWriter::VisitFloatArray(std::string_view Name, std::vector<float>& Value)
{
	Json->SetField(std::string(Name), ArrayOf(Value, [](float Element) { return Number(Element); }));
}

void FBFJsonSchemaWriter::VisitIntArray(std::string_view Name, std::vector<int32>& Value)
{
	Json->SetField(std::string(Name), ArrayOf(Value, [](int32 Element) { return Number(Element); }));
}

void FBFJsonSchemaWriter::VisitQuat(std::string_view Name, FQuat& Value)
{
	Json->SetField(std::string(Name), VectorValue(Value));
}

void FBFJsonSchemaWriter::VisitVector(std::string_view Name, FVector& Value)
{
	Json->SetField(std::string(Name), VectorValue(Value));
}

void FBFJsonSchemaWriter::VisitVector2D(std::string_view Name, FVector2D& Value)
{
	Json->SetField(std::string(Name), VectorValue(Value));
}

void FBFJsonSchemaWriter::VisitGuid(std::string_view Name, FGuid& Value)
{
	Json->SetStringField(std::string(Name), Value.ToString());
}

void FBFJsonSchemaWriter::VisitString(std::string_view Name, std::string& Value)
{
	Json->SetStringField(std::string(Name), Value);
}

void FBFJsonSchemaWriter::VisitBool(std::string_view Name, bool& Value)
{
	Json->SetBoolField(std::string(Name), Value);
}

void FBFJsonSchemaWriter::VisitFloat(std::string_view Name, float& Value)
{
	// Widening changes nothing: 0.1f is stored as about 0.100000001490116, which the reader
	// narrows to the same float.
	Json->SetNumberField(std::string(Name), static_cast<double>(Value));
}

void FBFJsonSchemaWriter::VisitInt(std::string_view Name, int32& Value)
{
	Json->SetNumberField(std::string(Name), static_cast<double>(Value));
}

void FBFJsonSchemaWriter::VisitObject(std::string_view Name, std::shared_ptr<FBFSchemaObject>& Value,
	bool bExplicitType, bool, std::string_view TypeName)
{
	// No field is written for null, and the reader takes an absent one as an empty member.
	if (!Value)
	{
		return;
	}
	std::shared_ptr<FJsonObject> Nested = NestedJson(*Value);
	if (bExplicitType)
	{
		// Set after the object has written its own fields, so the declared type name prevails over
		// a "_type" among them.
		Nested->SetStringField("_type", std::string(TypeName));
	}
	Json->SetObjectField(std::string(Name), std::move(Nested));
}

// The type filter is ignored: each element that is not null is written, whatever its type.
void FBFJsonSchemaWriter::VisitObjectArray(std::string_view Name, FBFSchemaObjectArray& Value, bool, std::string_view)
{
	FJsonValueArrayType Values;
	Values.reserve(Value.size());
	for (const std::shared_ptr<FBFSchemaObject>& Element : Value)
	{
		if (Element)
		{
			Values.push_back(std::make_shared<FJsonValueObject>(NestedJson(*Element)));
		}
	}
	// Written even when empty, because the reader reports a missing array. Null elements leave no
	// gap: three elements with a null in the middle give two values.
	Json->SetField(std::string(Name), Array(std::move(Values)));
}

void FBFJsonSchemaWriter::VisitTypedObjectMap(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view)
{
	if (Value.IsEmpty())
	{
		return;
	}
	// Containers sharing the key add to one object.
	std::shared_ptr<FJsonObject> Out;
	// An earlier container may have written this key already; its object is taken up again, so its
	// entries are kept.
	if (const std::shared_ptr<FJsonValue> Existing = Json->GetField(Name, EJson::Object))
	{
		Existing->TryGetObject(Out);
	}
	if (!Out)
	{
		Out = std::make_shared<FJsonObject>();
		// Json and Out share the new object, so the entries added below appear in Json too.
		Json->SetObjectField(std::string(Name), Out);
	}
	AddEntries(*Out, Value);
}
