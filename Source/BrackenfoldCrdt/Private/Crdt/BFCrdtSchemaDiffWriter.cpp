/*
 * Writes a schema object over an existing document map so that values already equal aren't written
 * again. Each value visit compares with the stored value and hands a missing or different one to
 * the plain writer. Single objects and array elements are matched by their id, map entries by
 * their key, and a match is updated in place by WriteOnto, which sends the object's fields through
 * another writer of this kind. Arrays are brought into the new order first, and maps lose stale
 * entries before the rest are updated or added.
 */
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtSchemaDiffWriter.h"

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/String/StringUtils.h"
#include "Source/BrackenfoldCrdt/Private/Crdt/BFCrdtCalls.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtJson.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"

#include <cmath>

using namespace BFCrdtCalls;

namespace
{
	// Numbers within 1e-8 of each other in single precision are the same value.
	bool WithinTolerance(double Stored, double New)
	{
		// Casting first makes a stored 0.1 equal the float 0.1 widened to double. From 0.125 up,
		// two different floats are already more than 1e-8 apart, so the tolerance matters for
		// smaller numbers. NaN never matches.
		return std::fabs(static_cast<float>(Stored) - static_cast<float>(New)) <= 1.0e-8f;
	}

	bool SameInt(const CrdtOutput& Stored, int32 Value)
	{
		const std::optional<double> Number = ReadNumber(&Stored);
		// The stored number is cut toward zero first, so a stored 3.7 counts as 3 and isn't
		// rewritten.
		return Number && std::isfinite(*Number) && std::trunc(*Number) == static_cast<double>(Value);
	}

	bool SameFloat(const CrdtOutput& Stored, double Value)
	{
		const std::optional<double> Number = ReadNumber(&Stored);
		return Number && WithinTolerance(*Number, Value);
	}

	bool SameBool(const CrdtOutput& Stored, bool Value)
	{
		const std::optional<bool> Flag = ReadBool(&Stored);
		return Flag && *Flag == Value;
	}

	// Exactly: a change of letter case alone is a change the user made.
	bool SameString(const CrdtOutput& Stored, const std::string& Value)
	{
		const char* Text = crdt_output_read_string(&Stored);
		return Text != nullptr && Value == Text;
	}

	bool SameGuid(const CrdtOutput& Stored, const FGuid& Value)
	{
		// Compared as parsed ids, so another spelling of the same id isn't a change, while text
		// that doesn't parse is.
		const std::optional<std::string> Text = ReadString(&Stored);
		FGuid Parsed;
		return Text && FGuid::Parse(*Text, Parsed) && Parsed == Value;
	}

	std::array<double, 2> Components(const FVector2D& Value) { return {Value.X, Value.Y}; }
	std::array<double, 3> Components(const FVector& Value) { return {Value.X, Value.Y, Value.Z}; }
	std::array<double, 4> Components(const FQuat& Value) { return {Value.X, Value.Y, Value.Z, Value.W}; }

	// Every element of the stored array, which must have Count of them, satisfies Same.
	template <typename SameType>
	bool SameElements(const CrdtOutput* Stored, const CrdtTxn* Txn, std::size_t Count, SameType&& Same)
	{
		const CrdtBranch* Array = ReadArray(Stored);
		// The equal length also keeps Same within the new values, which it reads by Index.
		if (Array == nullptr || crdt_array_len(Array) != Count)
		{
			return false;
		}
		bool bSame = true;
		std::size_t Index = 0;
		// After the first mismatch Same isn't called again and Index stops, though the iteration
		// runs on to its end.
		ForEachElement(Array, Txn, [&](const CrdtOutput& Element) { bSame = bSame && Same(Element, Index++); });
		return bSame && Index == Count;
	}

	template <typename VectorType>
	bool SameVector(const CrdtOutput& Stored, const CrdtTxn* Txn, const VectorType& Value)
	{
		const auto New = Components(Value);
		return SameElements(&Stored, Txn, New.size(),
			[&](const CrdtOutput& Element, std::size_t Index) { return SameFloat(Element, New[Index]); });
	}

	// Gives a default id when Stored is no map or holds no target that parses.
	FGuid WeakTarget(const CrdtOutput& Stored, const CrdtTxn* Txn)
	{
		const FOutput Target = MapGet(ReadMap(&Stored), Txn, "_weakTarget");
		const std::optional<std::string> Text = ReadString(Target.get());
		FGuid Parsed;
		return Text && FGuid::Parse(*Text, Parsed) ? Parsed : FGuid();
	}

	// Weak references compare by target only; a map is required.
	bool SameWeakReference(const CrdtOutput& Stored, const CrdtTxn* Txn, const FBFSchemaWeakRef& Value)
	{
		// Without the map check, a stored string would pass for a reference whose target is the
		// default id.
		return ReadMap(&Stored) != nullptr && WeakTarget(Stored, Txn) == Value.Target;
	}

	struct FStoredEntry
	{
		// Kept as the document spells it, since removal needs the stored key and the parsed id may
		// print differently.
		std::string Key;
		CrdtBranch* Map = nullptr;
	};

	// The entries of Target whose value is a map.
	std::vector<FStoredEntry> MapEntries(const CrdtBranch* Target, const CrdtTxn* Txn)
	{
		// Gathered in a list so that callers can remove and insert keys after the iteration has
		// ended.
		std::vector<FStoredEntry> Entries;
		ForEachEntry(Target, Txn,
			[&](std::string_view Key, const CrdtOutput& Value)
			{
				if (CrdtBranch* Entry = ReadMap(&Value))
				{
					Entries.push_back(FStoredEntry{std::string(Key), Entry});
				}
			});
		return Entries;
	}
}

// Each value visit: the stored value, compared by its kind's rule; the plain writer writes it when
// it differs or is missing.
#define BF_DIFF_VISIT(Operation, Type, SameExpression) \
	void FBFCrdtSchemaDiffWriter::Operation(std::string_view Name, Type& Value) \
	{ \
		const FOutput StoredOutput = MapGet(Map, Transaction.Get(), Name); \
		[[maybe_unused]] const CrdtTxn* Txn = Transaction.Get(); \
		if (!StoredOutput || !(SameExpression)) \
		{ \
			Plain.Operation(Name, Value); \
		} \
	}

// One differing element, or another length, makes the plain writer write the whole array.
#define BF_DIFF_ARRAY_VISIT(Operation, Type, SameElement) \
	BF_DIFF_VISIT(Operation, std::vector<Type>, SameElements(StoredOutput.get(), Txn, Value.size(), \
		[&](const CrdtOutput& Element, std::size_t Index) { return SameElement; }))

BF_DIFF_VISIT(VisitInt, int32, SameInt(*StoredOutput, Value))
BF_DIFF_VISIT(VisitFloat, float, SameFloat(*StoredOutput, static_cast<double>(Value)))
BF_DIFF_VISIT(VisitBool, bool, SameBool(*StoredOutput, Value))
BF_DIFF_VISIT(VisitString, std::string, SameString(*StoredOutput, Value))
BF_DIFF_VISIT(VisitGuid, FGuid, SameGuid(*StoredOutput, Value))
BF_DIFF_VISIT(VisitVector2D, FVector2D, SameVector(*StoredOutput, Txn, Value))
BF_DIFF_VISIT(VisitVector, FVector, SameVector(*StoredOutput, Txn, Value))
BF_DIFF_VISIT(VisitQuat, FQuat, SameVector(*StoredOutput, Txn, Value))
BF_DIFF_VISIT(VisitWeakReference, FBFSchemaWeakRef, SameWeakReference(*StoredOutput, Txn, Value))
BF_DIFF_ARRAY_VISIT(VisitIntArray, int32, SameInt(Element, Value[Index]))
BF_DIFF_ARRAY_VISIT(VisitFloatArray, float, SameFloat(Element, static_cast<double>(Value[Index])))
BF_DIFF_ARRAY_VISIT(VisitBoolArray, bool, SameBool(Element, Value[Index]))
BF_DIFF_ARRAY_VISIT(VisitStringArray, std::string, SameString(Element, Value[Index]))
BF_DIFF_ARRAY_VISIT(VisitGuidArray, FGuid, SameGuid(Element, Value[Index]))
BF_DIFF_ARRAY_VISIT(VisitVector2DArray, FVector2D, SameVector(Element, Txn, Value[Index]))
BF_DIFF_ARRAY_VISIT(VisitVectorArray, FVector, SameVector(Element, Txn, Value[Index]))
BF_DIFF_ARRAY_VISIT(VisitQuatArray, FQuat, SameVector(Element, Txn, Value[Index]))
BF_DIFF_ARRAY_VISIT(VisitWeakReferenceArray, FBFSchemaWeakRef, SameWeakReference(Element, Txn, Value[Index]))

#undef BF_DIFF_ARRAY_VISIT
#undef BF_DIFF_VISIT

bool FBFCrdtSchemaDiffWriter::HasField(std::string_view Name) const
{
	return MapGet(Map, Transaction.Get(), Name) != nullptr;
}

void FBFCrdtSchemaDiffWriter::WriteOnto(CrdtBranch* Target, FBFCrdtTransaction& Transaction, FBFSchemaObject& Object)
{
	if (Target != nullptr)
	{
		FBFCrdtSchemaDiffWriter Writer(Target, Transaction);
		Object.VisitFields(Writer);
	}
}

void FBFCrdtSchemaDiffWriter::VisitObject(std::string_view Name, std::shared_ptr<FBFSchemaObject>& Value,
	bool bExplicitType, bool bRequireType, std::string_view TypeName)
{
	const FOutput Stored = MapGet(Map, Transaction.Get(), Name);
	CrdtBranch* StoredMap = ReadMap(Stored.get());
	// With no stored map to compare against, the plain writer handles even a null Value.
	if (StoredMap == nullptr)
	{
		Plain.VisitObject(Name, Value, bExplicitType, bRequireType, TypeName);
	}
	else if (!Value)
	{
		MapRemove(Map, Transaction, Name);
	}
	else if (const FGuid StoredId = Transaction.ReadId(StoredMap); StoredId.IsValid() && StoredId == Value->GetId())
	{
		WriteOnto(StoredMap, Transaction, *Value);
	}
	else
	{
		// Another object, or a map without an id: replaced as a whole, never merged.
		Plain.VisitObject(Name, Value, bExplicitType, bRequireType, TypeName);
	}
}

// Makes the stored array follow the new one, position by position. With [A, B, C] stored and [C,
// A] new, swapping 0 and 2 gives [C, B, A], swapping 1 and 2 gives [C, A, B], and B is cut off the
// end. bFilterType and TypeName matter here only to the plain writer.
void FBFCrdtSchemaDiffWriter::VisitObjectArray(std::string_view Name, FBFSchemaObjectArray& Value, bool bFilterType,
	std::string_view TypeName)
{
	const FOutput Stored = MapGet(Map, Transaction.Get(), Name);
	CrdtBranch* Array = ReadArray(Stored.get());
	if (Array == nullptr || !Transaction.IsWrite())
	{
		Plain.VisitObjectArray(Name, Value, bFilterType, TypeName);
		return;
	}
	std::vector<FBFSchemaObject*> NewObjects;
	for (const std::shared_ptr<FBFSchemaObject>& Element : Value)
	{
		if (Element)
		{
			NewObjects.push_back(Element.get());
		}
	}

	// An element that is no map, or a map without an id, matches nothing and is pushed to the end,
	// where it is removed.
	std::vector<FGuid> StoredIds;
	// Runs parallel to StoredIds, with null for an element that is no map.
	std::vector<CrdtBranch*> StoredMaps;
	const auto ReadStored = [&]
	{
		StoredIds.clear();
		StoredMaps.clear();
		ForEachElement(Array, Transaction.Get(),
			[&](const CrdtOutput& Element)
			{
				CrdtBranch* ElementMap = ReadMap(&Element);
				StoredMaps.push_back(ElementMap);
				StoredIds.push_back(ElementMap != nullptr ? Transaction.ReadId(ElementMap) : FGuid());
			});
	};
	const auto Matches = [&](std::size_t Index, const FGuid& Id)
	{
		// An invalid id matches nothing, so an object without one is inserted anew each time.
		return StoredMaps[Index] != nullptr && Id.IsValid() && StoredIds[Index] == Id;
	};
	const auto InsertNew = [&](std::size_t J)
	{
		CrdtBranch* Inserted = InsertEmptyMap(Array, Transaction, static_cast<uint32_t>(J));
		FBFCrdtSchemaWriter::WriteInto(Inserted, Transaction, *NewObjects[J]);
		// Repeats the insertion in both lists, so later indices still agree with the array without
		// another read.
		StoredIds.insert(StoredIds.begin() + static_cast<std::ptrdiff_t>(J), NewObjects[J]->GetId());
		StoredMaps.insert(StoredMaps.begin() + static_cast<std::ptrdiff_t>(J), Inserted);
	};

	ReadStored();
	for (std::size_t J = 0; J < NewObjects.size(); ++J)
	{
		const FGuid NewId = NewObjects[J]->GetId();
		if (J >= StoredIds.size())
		{
			InsertNew(J);
			continue;
		}
		if (!Matches(J, NewId))
		{
			std::size_t K = J + 1;
			while (K < StoredIds.size() && !Matches(K, NewId))
			{
				++K;
			}
			if (K == StoredIds.size())
			{
				InsertNew(J);
				continue;
			}
			BFCrdtJson::SwapArrayElements(Array, Transaction, static_cast<uint32_t>(J), static_cast<uint32_t>(K));
			// The swap may move elements or trade their contents, so ids and branches must both be
			// read again.
			ReadStored();
			// An element is updated in place only if it now carries the id; otherwise the object
			// is inserted here and the leftovers shift towards the end.
			if (!Matches(J, NewId))
			{
				InsertNew(J);
				continue;
			}
		}
		WriteOnto(StoredMaps[J], Transaction, *NewObjects[J]);
	}
	const uint32_t NewLength = static_cast<uint32_t>(NewObjects.size());
	// Whatever stands past the new objects is left over and is taken off from the back.
	while (crdt_array_len(Array) > NewLength)
	{
		crdt_array_remove_range(Array, Transaction.Get(), crdt_array_len(Array) - 1, 1);
	}
}

void FBFCrdtSchemaDiffWriter::VisitObjectMap(std::string_view Name, FBFSchemaObjectMap& Value)
{
	WriteObjectMap(Name, Value, std::string_view());
}

void FBFCrdtSchemaDiffWriter::VisitTypedObjectMap(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view TypeName)
{
	WriteObjectMap(Name, Value, TypeName);
}

// Indexes the stored entries, removes those whose id is gone, then updates or adds the rest. With
// ids 1 and 2 stored and 2 and 3 given, 1 is removed, 2 is updated in place and 3 is added. An
// empty TypeName covers every type.
void FBFCrdtSchemaDiffWriter::WriteObjectMap(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view TypeName)
{
	std::vector<std::pair<FGuid, FBFSchemaObject*>> NewEntries;
	Value.ForEach([&](const FGuid& Id, const std::shared_ptr<FBFSchemaObject>& Object)
		{
			if (Object)
			{
				NewEntries.emplace_back(Id, Object.get());
			}
		});
	const FOutput Stored = MapGet(Map, Transaction.Get(), Name);
	CrdtBranch* Target = ReadMap(Stored.get());
	if (Target == nullptr)
	{
		// An empty container doesn't cause a map to be created.
		if (!NewEntries.empty())
		{
			Plain.VisitTypedObjectMap(Name, Value, TypeName);
		}
		return;
	}

	// Stored entries keyed by an id; of a shared map, only those of this container's type.
	TMap<FGuid, FStoredEntry> StoredById;
	for (FStoredEntry& Entry : MapEntries(Target, Transaction.Get()))
	{
		FGuid Id;
		// Entries under a key that is no id, or of another type, stay out of StoredById and so
		// escape the removal below.
		if (FGuid::Parse(Entry.Key, Id)
			&& (TypeName.empty() || FStringUtils::Equals(Transaction.ReadType(Entry.Map), TypeName, ESearchCase::IgnoreCase)))
		{
			StoredById.Add(Id, std::move(Entry));
		}
	}
	TMap<FGuid, int32> NewIds;
	for (const auto& [Id, Object] : NewEntries)
	{
		NewIds.Add(Id, 0);
	}
	for (const auto& Pair : StoredById)
	{
		if (!NewIds.Contains(Pair.Key))
		{
			MapRemove(Target, Transaction, Pair.Value.Key);
		}
	}
	for (const auto& [Id, Object] : NewEntries)
	{
		if (const FStoredEntry* Kept = StoredById.Find(Id))
		{
			WriteOnto(Kept->Map, Transaction, *Object);
		}
		else
		{
			FBFCrdtSchemaWriter::WriteInto(PutEmptyMap(Target, Transaction, Id.ToString()), Transaction, *Object);
		}
	}
}

// Follows the steps of WriteObjectMap, with parameter names as keys instead of ids.
void FBFCrdtSchemaDiffWriter::VisitParameterMap(std::string_view Name, FBFSchemaParameterMap& Value)
{
	const FOutput Stored = MapGet(Map, Transaction.Get(), Name);
	CrdtBranch* Target = ReadMap(Stored.get());
	TMap<EBFStructuralParameter, FStoredEntry> StoredByParameter;
	for (FStoredEntry& Entry : MapEntries(Target, Transaction.Get()))
	{
		// Other keys stay out of the index, so the removal below doesn't touch them.
		if (BFSchema::IsStructuralParameterName(Entry.Key))
		{
			StoredByParameter.Add(BFSchema::StructuralParameterFromString(Entry.Key), std::move(Entry));
		}
	}
	// Also true when Target is null, since MapEntries then returns nothing; past this point Target
	// is a map.
	if (StoredByParameter.Num() == 0)
	{
		if (Value.Num() != 0)
		{
			Plain.VisitParameterMap(Name, Value);
		}
		return;
	}
	for (const auto& Pair : StoredByParameter)
	{
		if (!Value.Contains(Pair.Key))
		{
			MapRemove(Target, Transaction, Pair.Value.Key);
		}
	}
	for (const auto& Pair : Value)
	{
		if (!Pair.Value)
		{
			continue;
		}
		if (const FStoredEntry* Kept = StoredByParameter.Find(Pair.Key))
		{
			WriteOnto(Kept->Map, Transaction, *Pair.Value);
		}
		else
		{
			FBFCrdtSchemaWriter::WriteInto(PutEmptyMap(Target, Transaction, BFSchema::StructuralParameterToString(Pair.Key)),
				Transaction, *Pair.Value);
		}
	}
}
