/*
 * Stores a schema object in a CRDT map. WriteInto runs the object's VisitFields with a writer
 * bound to the target map, and each Visit method puts one field under its name in the form the
 * schema reader expects: numbers as floats, GUIDs as text, vectors as arrays of components, weak
 * references as small maps. A container is first put into its parent empty and then filled through
 * the branch returned. Nested objects go back through WriteInto, each with a writer of its own on
 * the same transaction.
 */
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtSchemaWriter.h"

#include "Source/BrackenfoldCrdt/Private/Crdt/BFCrdtCalls.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"

#include <array>

using namespace BFCrdtCalls;

namespace
{
	// The overloads let the templates below serve all three vector types. The order X, Y, Z, W is
	// part of the stored form, since the reader takes components by position.
	std::array<CrdtInput, 2> Components(const FVector2D& Value)
	{
		return {crdt_input_float(Value.X), crdt_input_float(Value.Y)};
	}

	std::array<CrdtInput, 3> Components(const FVector& Value)
	{
		return {crdt_input_float(Value.X), crdt_input_float(Value.Y), crdt_input_float(Value.Z)};
	}

	std::array<CrdtInput, 4> Components(const FQuat& Value)
	{
		return {crdt_input_float(Value.X), crdt_input_float(Value.Y), crdt_input_float(Value.Z), crdt_input_float(Value.W)};
	}

	void Append(CrdtBranch* Array, FBFCrdtTransaction& Transaction, const CrdtInput& Value)
	{
		// The current length is the index past the last element, so repeated calls keep the order
		// of the source.
		ArrayInsert(Array, Transaction, crdt_array_len(Array), &Value, 1);
	}

	// The two or more values of a single element as one insertion at index 0.
	template <typename VectorType>
	void InsertComponents(CrdtBranch* Array, FBFCrdtTransaction& Transaction, const VectorType& Value)
	{
		// Callers pass an array they have just created, so index 0 is also its end; in a filled
		// array the components would land in front of the others.
		const auto Values = Components(Value);
		ArrayInsert(Array, Transaction, 0, Values.data(), static_cast<uint32_t>(Values.size()));
	}

	template <typename VectorType>
	void WriteVectorArray(CrdtBranch* Map, FBFCrdtTransaction& Transaction, std::string_view Name, const std::vector<VectorType>& Value)
	{
		// Stored as an array of arrays: two FVector values give two inner arrays of three numbers,
		// which matches the exact length the reader demands for each element.
		CrdtBranch* Array = PutEmptyArray(Map, Transaction, Name);
		for (const VectorType& Element : Value)
		{
			if (Array != nullptr)
			{
				InsertComponents(InsertEmptyArray(Array, Transaction, crdt_array_len(Array)), Transaction, Element);
			}
		}
	}

	void WriteWeakReference(CrdtBranch* Target, FBFCrdtTransaction& Transaction, const FBFSchemaWeakRef& Value)
	{
		// Both keys are written even for an unset reference, because the reader reports a missing
		// "_weakTarget" and, once it has a target, a missing "_weakType".
		MapInsert(Target, Transaction, "_weakType", crdt_input_string(Transaction.KeepUtf8(Value.Type)));
		MapInsert(Target, Transaction, "_weakTarget", crdt_input_string(Transaction.KeepUtf8(Value.Target.ToString())));
	}
}

// A null Target writes nothing, which lets callers pass the result of PutEmptyMap or
// InsertEmptyMap straight in. Object is not const because VisitFields hands out its members by
// reference, as reading needs; the writer only reads them.
void FBFCrdtSchemaWriter::WriteInto(CrdtBranch* Target, FBFCrdtTransaction& Transaction, FBFSchemaObject& Object)
{
	if (Target != nullptr)
	{
		FBFCrdtSchemaWriter Writer(Target, Transaction);
		Object.VisitFields(Writer);
	}
}

void FBFCrdtSchemaWriter::VisitBool(std::string_view Name, bool& Value)
{
	MapInsert(Map, Transaction, Name, crdt_input_bool(Value));
}

void FBFCrdtSchemaWriter::VisitInt(std::string_view Name, int32& Value)
{
	// A double holds every int32 exactly, and the largest, 2147483647, lies inside the reader's
	// bounds, so the number comes back unchanged.
	MapInsert(Map, Transaction, Name, crdt_input_float(static_cast<double>(Value)));
}

void FBFCrdtSchemaWriter::VisitFloat(std::string_view Name, float& Value)
{
	// Widening a float to double is exact, so a finite value is read back as the same float.
	MapInsert(Map, Transaction, Name, crdt_input_float(static_cast<double>(Value)));
}

void FBFCrdtSchemaWriter::VisitString(std::string_view Name, std::string& Value)
{
	MapInsert(Map, Transaction, Name, crdt_input_string(Transaction.KeepUtf8(Value)));
}

void FBFCrdtSchemaWriter::VisitGuid(std::string_view Name, FGuid& Value)
{
	MapInsert(Map, Transaction, Name, crdt_input_string(Transaction.KeepUtf8(Value.ToString())));
}

void FBFCrdtSchemaWriter::VisitVector2D(std::string_view Name, FVector2D& Value)
{
	InsertComponents(PutEmptyArray(Map, Transaction, Name), Transaction, Value);
}

void FBFCrdtSchemaWriter::VisitVector(std::string_view Name, FVector& Value)
{
	InsertComponents(PutEmptyArray(Map, Transaction, Name), Transaction, Value);
}

void FBFCrdtSchemaWriter::VisitQuat(std::string_view Name, FQuat& Value)
{
	InsertComponents(PutEmptyArray(Map, Transaction, Name), Transaction, Value);
}

void FBFCrdtSchemaWriter::VisitBoolArray(std::string_view Name, std::vector<bool>& Value)
{
	// The array is put even when Value is empty, so the reader finds an array of length 0 instead
	// of reporting a missing field. The other value arrays do the same.
	CrdtBranch* Array = PutEmptyArray(Map, Transaction, Name);
	for (const bool Element : Value)
	{
		Append(Array, Transaction, crdt_input_bool(Element));
	}
}

void FBFCrdtSchemaWriter::VisitIntArray(std::string_view Name, std::vector<int32>& Value)
{
	CrdtBranch* Array = PutEmptyArray(Map, Transaction, Name);
	for (const int32 Element : Value)
	{
		Append(Array, Transaction, crdt_input_float(static_cast<double>(Element)));
	}
}

void FBFCrdtSchemaWriter::VisitFloatArray(std::string_view Name, std::vector<float>& Value)
{
	CrdtBranch* Array = PutEmptyArray(Map, Transaction, Name);
	for (const float Element : Value)
	{
		Append(Array, Transaction, crdt_input_float(static_cast<double>(Element)));
	}
}

void FBFCrdtSchemaWriter::VisitStringArray(std::string_view Name, std::vector<std::string>& Value)
{
	CrdtBranch* Array = PutEmptyArray(Map, Transaction, Name);
	for (const std::string& Element : Value)
	{
		Append(Array, Transaction, crdt_input_string(Transaction.KeepUtf8(Element)));
	}
}

void FBFCrdtSchemaWriter::VisitGuidArray(std::string_view Name, std::vector<FGuid>& Value)
{
	CrdtBranch* Array = PutEmptyArray(Map, Transaction, Name);
	for (const FGuid& Element : Value)
	{
		Append(Array, Transaction, crdt_input_string(Transaction.KeepUtf8(Element.ToString())));
	}
}

void FBFCrdtSchemaWriter::VisitVector2DArray(std::string_view Name, std::vector<FVector2D>& Value)
{
	WriteVectorArray(Map, Transaction, Name, Value);
}

void FBFCrdtSchemaWriter::VisitVectorArray(std::string_view Name, std::vector<FVector>& Value)
{
	WriteVectorArray(Map, Transaction, Name, Value);
}

void FBFCrdtSchemaWriter::VisitQuatArray(std::string_view Name, std::vector<FQuat>& Value)
{
	WriteVectorArray(Map, Transaction, Name, Value);
}

void FBFCrdtSchemaWriter::VisitWeakReference(std::string_view Name, FBFSchemaWeakRef& Value)
{
	if (CrdtBranch* Target = PutEmptyMap(Map, Transaction, Name))
	{
		WriteWeakReference(Target, Transaction, Value);
	}
}

void FBFCrdtSchemaWriter::VisitWeakReferenceArray(std::string_view Name, std::vector<FBFSchemaWeakRef>& Value)
{
	CrdtBranch* Array = PutEmptyArray(Map, Transaction, Name);
	for (const FBFSchemaWeakRef& Element : Value)
	{
		if (Array == nullptr)
		{
			break;
		}
		// The length is read again for each element, so each map goes to the end. Unset references
		// get a map too, which keeps later ones at their index.
		if (CrdtBranch* Target = InsertEmptyMap(Array, Transaction, crdt_array_len(Array)))
		{
			WriteWeakReference(Target, Transaction, Element);
		}
	}
}

// A null object leaves the key untouched. This matters when several alternatives of a variant
// share one Name: the empty ones must not overwrite the one that is set. The type arguments play
// no part in writing.
void FBFCrdtSchemaWriter::VisitObject(std::string_view Name, std::shared_ptr<FBFSchemaObject>& Value, bool, bool, std::string_view)
{
	if (Value)
	{
		WriteInto(PutEmptyMap(Map, Transaction, Name), Transaction, *Value);
	}
}

void FBFCrdtSchemaWriter::VisitObjectArray(std::string_view Name, FBFSchemaObjectArray& Value, bool, std::string_view)
{
	CrdtBranch* Array = PutEmptyArray(Map, Transaction, Name);
	for (const std::shared_ptr<FBFSchemaObject>& Element : Value)
	{
		// Null elements are left out and the rest move up: an object, a null and an object are
		// stored as two maps.
		if (Array != nullptr && Element)
		{
			WriteInto(InsertEmptyMap(Array, Transaction, crdt_array_len(Array)), Transaction, *Element);
		}
	}
}

// Puts a new map under each id in Value, so an entry already stored there is replaced as a whole
// and not merged field by field. Other keys in Target are not touched.
void FBFCrdtSchemaWriter::WriteEntries(CrdtBranch* Target, const FBFSchemaObjectMap& Value)
{
	if (Target == nullptr)
	{
		return;
	}
	Value.ForEach([&](const FGuid& Id, const std::shared_ptr<FBFSchemaObject>& Object)
		{
			if (Object)
			{
				WriteInto(PutEmptyMap(Target, Transaction, Id.ToString()), Transaction, *Object);
			}
		});
}

void FBFCrdtSchemaWriter::VisitObjectMap(std::string_view Name, FBFSchemaObjectMap& Value)
{
	// Starts from an empty map, so it holds the entries of Value alone, unlike the typed visit
	// below.
	WriteEntries(PutEmptyMap(Map, Transaction, Name), Value);
}

void FBFCrdtSchemaWriter::VisitTypedObjectMap(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view)
{
	// The map is shared with the containers of other types: keep it, and their entries in it.
	const FOutput Stored = MapGet(Map, Transaction.Get(), Name);
	CrdtBranch* Target = ReadMap(Stored.get());
	// If Name holds no map yet, a new empty one is put there; otherwise the entries go into the
	// stored one.
	WriteEntries(Target != nullptr ? Target : PutEmptyMap(Map, Transaction, Name), Value);
}

void FBFCrdtSchemaWriter::VisitParameterMap(std::string_view Name, FBFSchemaParameterMap& Value)
{
	CrdtBranch* Target = PutEmptyMap(Map, Transaction, Name);
	if (Target == nullptr)
	{
		return;
	}
	for (const auto& Pair : Value)
	{
		if (Pair.Value)
		{
			// The key is the parameter's name as text; the reader checks it with
			// IsStructuralParameterName before turning it back, so the two conversions have to
			// agree.
			WriteInto(PutEmptyMap(Target, Transaction, BFSchema::StructuralParameterToString(Pair.Key)), Transaction, *Pair.Value);
		}
	}
}
