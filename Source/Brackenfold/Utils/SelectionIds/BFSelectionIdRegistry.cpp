/*
 * Assigns ids to selection keys and takes them back once objects of the key are gone from the
 * project. GetOrAssignId looks the key up, lets AllocateId find an id and then records it in three
 * maps, which ReleaseIdIfStale clears together. FreeIds and bIsFree describe the same set, one for
 * taking an id quickly, the other for skipping free ids in the sweep.
 */
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdRegistry.h"

#include "Source/Brackenfold/Data/BFProjectData.h"

#include <algorithm>

// Must be the first allocation: NextId is still 0, so the empty key gets id 0.
FBFSelectionIdRegistry::FBFSelectionIdRegistry() { GetOrAssignId(nullptr, FBFSelectionIdKey()); }

uint16 FBFSelectionIdRegistry::GetOrAssignId(const UBFProjectData* Project, const FBFSelectionIdKey& Key)
{
	if (const uint16* Existing = IdsByKey.Find(Key))
	{
		return *Existing;
	}
	uint16 Id = 0;
	if (!AllocateId(Project, Id))
	{
		// Nothing is recorded on failure, so a later call for the key tries again.
		return 0;
	}
	IdsByKey.Add(Key, Id);
	KeysById.Add(Id, Key);
	// A set, so an object named twice is looked up once; empty entries go in too and are passed
	// over by the staleness test.
	TSet<FBFDataObjectKey>& Objects = ObjectsById.FindOrAdd(Id);
	Objects.Add(Key.Owner);
	Objects.Add(Key.First);
	Objects.Add(Key.Second);
	return Id;
}

uint16 FBFSelectionIdRegistry::FindId(const FBFSelectionIdKey& Key) const
{
	const uint16* Id = IdsByKey.Find(Key);
	return Id != nullptr ? *Id : 0;
}

std::optional<FBFSelectionIdKey> FBFSelectionIdRegistry::FindKey(uint16 Id) const
{
	if (Id >= MaxLiveIds)
	{
		return std::nullopt;
	}
	const FBFSelectionIdKey* Key = KeysById.Find(Id);
	return Key != nullptr ? std::optional<FBFSelectionIdKey>(*Key) : std::nullopt;
}

bool FBFSelectionIdRegistry::AllocateId(const UBFProjectData* Project, uint16& OutId)
{
	// Runs before the free list is read, so an id released now can serve this request.
	SweepIncrementally(Project);
	if (FreeIds.empty() && NumLiveIds() >= MaxLiveIds)
	{
		for (int32 Id = 0; Id <= NextId && Id < MaxLiveIds; ++Id)
		{
			if (KeysById.Contains(static_cast<uint16>(Id)))
			{
				ReleaseIdIfStale(Project, static_cast<uint16>(Id));
			}
		}
		if (FreeIds.empty())
		{
			return false;
		}
	}
	if (FreeIds.empty())
	{
		// While every allocated id is registered, an empty free list means NextId equals the
		// number of live ids, which is below MaxLiveIds here.
		OutId = NextId++;
		return true;
	}
	OutId = FreeIds.back();
	FreeIds.pop_back();
	bIsFree[OutId] = false;
	return true;
}

// The cursor walks the handed-out ids 0 .. NextId - 1 round and round. Id 0 is never free, so a
// walk that skips free ids always reaches a live one.
void FBFSelectionIdRegistry::SweepIncrementally(const UBFProjectData* Project)
{
	// Fixed before the loop; with three live ids, three checks are made instead of five.
	const int32 Checks = std::min(IncrementalChecks, NumLiveIds());
	for (int32 Check = 0; Check < Checks && NextId > 0; ++Check)
	{
		do
		{
			// Wraps at NextId: with NextId 4, the cursor goes from 3 to 0.
			ReleaseCursor = static_cast<uint16>((ReleaseCursor + 1) % NextId);
		} while (bIsFree[ReleaseCursor]);
		ReleaseIdIfStale(Project, ReleaseCursor);
	}
}

bool FBFSelectionIdRegistry::ReleaseIdIfStale(const UBFProjectData* Project, uint16 Id)
{
	// Without a project no object can be looked up, so nothing counts as stale.
	if (Id == 0 || Project == nullptr)
	{
		return false;
	}
	const TSet<FBFDataObjectKey>* Objects = ObjectsById.Find(Id);
	if (Objects == nullptr)
	{
		return false;
	}
	bool bStale = false;
	for (const FBFDataObjectKey& Object : *Objects)
	{
		if (Object.IsValid() && Project->FindObjectByGuid(Object.GetId()) == nullptr)
		{
			bStale = true;
			break;
		}
	}
	if (!bStale)
	{
		return false;
	}
	if (const FBFSelectionIdKey* Key = KeysById.Find(Id))
	{
		// Done before the removal from KeysById, because Key points into that map.
		IdsByKey.Remove(*Key);
	}
	KeysById.Remove(Id);
	ObjectsById.Remove(Id);
	FreeIds.push_back(Id);
	bIsFree[Id] = true;
	return true;
}
