/*
 * Holds a selection by the ids of its three objects and finds the objects again on demand. The ids
 * and Type are what counts; Key is only the last resolved form and goes stale when SetFromSchema
 * or RemapGuids changes the ids, until the in-place ResolveKey runs again. Equality and hash look
 * at the ids alone.
 */
#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKey.h"

#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace
{
FGuid IdOf(const UBFBaseDataObject* Object)
{
	return Object ? Object->GetObjectId() : FGuid();
}
}

FBFWeakRefSelectionKey::FBFWeakRefSelectionKey(const FBFSelectionKey& InKey)
	: Key(InKey)
	, MainObject(IdOf(InKey.MainObject.Get()))
	, SubObjectOne(IdOf(InKey.SubObject1.Get()))
	, SubObjectTwo(IdOf(InKey.SubObject2.Get()))
	, Type(InKey.KeyType)
{
}

// Leaves Key empty; the objects appear only once the key is resolved.
FBFWeakRefSelectionKey::FBFWeakRefSelectionKey(
	EBFSelectionKeyType InType, const FGuid& InMainObject, const FGuid& InSubObjectOne, const FGuid& InSubObjectTwo)
	: MainObject(InMainObject)
	, SubObjectOne(InSubObjectOne)
	, SubObjectTwo(InSubObjectTwo)
	, Type(InType)
{
}

FBFWeakRefSelectionKey::FBFWeakRefSelectionKey(EBFSelectionKeyType InType, const FBFDataObjectKey& InMainObject,
	const FBFDataObjectKey& InSubObjectOne, const FBFDataObjectKey& InSubObjectTwo)
	: FBFWeakRefSelectionKey(InType, InMainObject.GetId(), InSubObjectOne.GetId(), InSubObjectTwo.GetId())
{
}

FBFWeakRefSelectionKey& FBFWeakRefSelectionKey::ResolveKey(const UBFProjectData* Project)
{
	// A null project makes every lookup fail, which clears the three object pointers instead of
	// leaving old ones.
	Key = ResolveKey([Project](const FGuid& Id) { return Project != nullptr ? Project->FindObjectByGuid(Id) : nullptr; });
	return *this;
}

void FBFWeakRefSelectionKey::SetFromSchema(std::shared_ptr<BFSchema::selectionKey> SchemaKey)
{
	// A null schema key changes nothing, so the previous ids stay.
	if (SchemaKey == nullptr)
	{
		return;
	}
	MainObject = SchemaKey->MainObject;
	SubObjectOne = SchemaKey->SubObject1;
	SubObjectTwo = SchemaKey->SubObject2;
}

FBFSelectionKey FBFWeakRefSelectionKey::ResolveKey(const std::function<UBFBaseDataObject*(const FGuid& Id)>& FindObject) const
{
	auto Resolve = [&FindObject](const FGuid& Id) { return Id.IsValid() && FindObject ? FindObject(Id) : nullptr; };
	// Starting from the stored key keeps what the ids cannot restore, such as its parent
	// hierarchy; just the three objects and the kind are replaced.
	FBFSelectionKey Resolved = Key;
	Resolved.MainObject = Resolve(MainObject);
	Resolved.SubObject1 = Resolve(SubObjectOne);
	Resolved.SubObject2 = Resolve(SubObjectTwo);
	Resolved.KeyType = Type;
	return Resolved;
}

// Covers the same three ids as operator==, so equal keys hash alike. Two keys that differ only in
// Type are equal and collide in a set or map; a change to one function needs the same change in
// the other.
uint32 GetTypeHash(const FBFWeakRefSelectionKey& Key)
{
	uint32 Hash = 0xFFFFFFFFu;
	Hash = HashCombineFast(Hash, GetTypeHash(Key.MainObject));
	Hash = HashCombineFast(Hash, GetTypeHash(Key.SubObjectOne));
	Hash = HashCombineFast(Hash, GetTypeHash(Key.SubObjectTwo));
	return ~Hash;
}

IMPLEMENT_STRUCT(FBFWeakRefSelectionKey, "/Script/Brackenfold")
{
	Struct.Property("Key", &ThisStruct::Key);
	Struct.Property("bIsKeySet", &ThisStruct::bIsKeySet);
	Struct.Property("MainObject", &ThisStruct::MainObject);
	Struct.Property("SubObjectOne", &ThisStruct::SubObjectOne);
	Struct.Property("SubObjectTwo", &ThisStruct::SubObjectTwo);
	Struct.Property("Type", &ThisStruct::Type);
}

// A key whose three ids are all zero passes, and the resolved Key is not looked at.
bool FBFWeakRefSelectionKey::IsValid(const UBFProjectData* Project) const
{
	for (const FGuid* Id : {&MainObject, &SubObjectOne, &SubObjectTwo})
	{
		if (Id->IsValid() && BFDataUtils::FindObjectByGuid(Project, *Id, UBFBaseDataObject::StaticClass()) == nullptr)
		{
			return false;
		}
	}
	return true;
}

void FBFWeakRefSelectionKey::RemapGuids(const TMap<FGuid, FGuid>& NewIds)
{
	// Each id is looked up once by its old value, so a map with A to B and B to C turns A into B,
	// not C.
	for (FGuid* Id : {&MainObject, &SubObjectOne, &SubObjectTwo})
	{
		if (const FGuid* NewId = NewIds.Find(*Id))
		{
			*Id = *NewId;
		}
	}
}
