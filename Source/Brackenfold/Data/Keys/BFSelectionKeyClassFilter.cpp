#include "Source/Brackenfold/Data/Keys/BFSelectionKeyClassFilter.h"

#include "Platform/Core/Hash/Crc.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

#include <algorithm>
#include <cstring>

namespace
{
// Whether the first placement and level met in the key's parents pair up as a reference level of
// that placement. Levels are compared by GUID: two levels whose GUID hashes collide are two.
bool IsOnReferenceLevel(const FBFSelectionKey& Key)
{
	const UBFBuildingPlacementData* Placement = nullptr;
	const UBFLevelData* Level = nullptr;
	for (const TObjectPtr<UObject>& Parent : Key.ParentHierarchy)
	{
		Placement = Cast<UBFBuildingPlacementData>(Parent.Get()) != nullptr ? Cast<UBFBuildingPlacementData>(Parent.Get()) : Placement;
		Level = Cast<UBFLevelData>(Parent.Get()) != nullptr ? Cast<UBFLevelData>(Parent.Get()) : Level;
		if (Placement != nullptr && Level != nullptr)
		{
			const FGuid LevelId = Level->GetObjectId();
			return std::any_of(Placement->ReferenceLevels.begin(), Placement->ReferenceLevels.end(),
				[&LevelId](const FBFDataObjectKey& Reference) { return Reference.GetId() == LevelId; });
		}
	}
	return false;
}

// An object that the filter's class asks for: any object when the class is unset and bAnyWhenUnset,
// else no object for an unset class, else an instance of it.
bool ClassAllows(const UObject* Object, const UClass* Class, bool bAnyWhenUnset)
{
	if (Class == nullptr)
	{
		return bAnyWhenUnset || Object == nullptr;
	}
	return Object != nullptr && Object->IsA(Class);
}

// An index that the filter's flag asks for: set when the flag is on; with bAnyWhenUnset an index
// the flag does not ask for may be anything, else it must be unset.
bool IndexAllows(int32 Index, bool bUses, bool bAnyWhenUnset)
{
	const bool bSet = Index >= 0;
	return bUses ? bSet : (bAnyWhenUnset || !bSet);
}
}

bool FBFSelectionKeyClassFilter::Matches(const FBFSelectionKey& Key) const
{
	const UObject* Main = Key.MainObject.Get();
	if (Main != nullptr && Main->HasAnyFlags(RF_Transient) && !bMatchTransient)
	{
		return false;
	}
	if (!bIgnoreReferenceLevels && IsOnReferenceLevel(Key))
	{
		return false;
	}
	if (Mode == 0)
	{
		return true;
	}
	if (Mode != 1 && Mode != 2)
	{
		return false;
	}
	const bool bAnyWhenUnset = Mode == 2;
	const bool bClassesMatch = (MainClass == nullptr || (Main != nullptr && Main->IsA(MainClass)))
		&& ClassAllows(Key.SubObject1.Get(), SubObject1Class, bAnyWhenUnset)
		&& ClassAllows(Key.SubObject2.Get(), SubObject2Class, bAnyWhenUnset);
	return bClassesMatch && IndexAllows(Key.SubObjIndex1, bUsesSubObjIndex1, bAnyWhenUnset)
		&& IndexAllows(Key.SubObjIndex2, bUsesSubObjIndex2, bAnyWhenUnset);
}

bool operator==(const FBFSelectionKeyClassFilter& A, const FBFSelectionKeyClassFilter& B)
{
	return std::memcmp(&A, &B, sizeof(FBFSelectionKeyClassFilter)) == 0;
}

uint32 GetTypeHash(const FBFSelectionKeyClassFilter& Filter)
{
	return FCrc::MemCrc32(&Filter, sizeof(FBFSelectionKeyClassFilter), 0);
}
