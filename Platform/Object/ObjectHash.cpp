/*
 * Indexes objects by outer and name, by address, and as a linked list of inners threaded through
 * the objects themselves. One mutex guards all three, and adding, removing or moving an object
 * updates them under a single lock so that they agree. Two atomics can be read without the lock: a
 * revision that moves with each list change, and a number ceiling that spares look-ups for counted
 * names. The walking functions copy their candidates first and call back with the mutex released,
 * since a callback may come back into the tables.
 */
#include "Platform/Object/ObjectHash.h"

#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/ObjectArray.h"
#include "Platform/Object/Reflection/Class.h"

FUObjectHashTables& FUObjectHashTables::Get()
{
	// Never destroyed: objects alive at exit stay findable.
	static FUObjectHashTables* Tables = new FUObjectHashTables();
	return *Tables;
}

uint32 FUObjectHashTables::FKeyFuncs::GetKeyHash(const FKey& Key)
{
	// The hash covers the same three fields that FKey compares, so equal keys hash alike.
	return HashCombine(HashCombine(PointerHash(Key.Outer), Key.NameIndex), static_cast<uint32>(Key.Number));
}

FUObjectHashTables::FKey FUObjectHashTables::MakeKey(const UObject* Outer, FName Name)
{
	return FKey{Outer, Name.GetComparisonIndex(), Name.GetNumber()};
}

void FUObjectHashTables::LinkInner(UObject* Object)
{
	// Objects without an outer hang on the tables' own list. Taking references to the list ends
	// lets the same code serve both cases; the mutex must be held and OuterPrivate already set.
	UObject*& First = Object->OuterPrivate ? Object->OuterPrivate->FirstInner : FirstTopLevel;
	UObject*& Last = Object->OuterPrivate ? Object->OuterPrivate->LastInner : LastTopLevel;
	Object->PrevSibling = Last;
	Object->NextSibling = nullptr;
	if (Last)
	{
		Last->NextSibling = Object;
	}
	else
	{
		First = Object;
	}
	Last = Object;
	InnerListRevision.fetch_add(1, std::memory_order_release);
}

void FUObjectHashTables::UnlinkInner(UObject* Object)
{
	// OuterPrivate must still name the outer the object was linked under, or the ends of the wrong
	// list would be changed.
	UObject*& First = Object->OuterPrivate ? Object->OuterPrivate->FirstInner : FirstTopLevel;
	UObject*& Last = Object->OuterPrivate ? Object->OuterPrivate->LastInner : LastTopLevel;
	if (Object->PrevSibling)
	{
		Object->PrevSibling->NextSibling = Object->NextSibling;
	}
	else
	{
		First = Object->NextSibling;
	}
	if (Object->NextSibling)
	{
		Object->NextSibling->PrevSibling = Object->PrevSibling;
	}
	else
	{
		Last = Object->PrevSibling;
	}
	Object->PrevSibling = nullptr;
	Object->NextSibling = nullptr;
	InnerListRevision.fetch_add(1, std::memory_order_release);
}

void FUObjectHashTables::NoteNameNumber(const UObject* Object, FName Name)
{
	const int32 Number = Name.GetNumber();
	// A relaxed read is enough here because the ceiling is written only under the mutex, which
	// both callers hold.
	if (Number <= OtherNumberCeiling.load(std::memory_order_relaxed))
	{
		return;
	}
	// The class's own name with a number its counter already gave: the counter never gives it again.
	// A class named with a number of its own ("Shape_2") shares its plain name with another class's.
	const UClass* Class = Object->GetClass();
	// With the counter at 4, the class's own name numbered 3 leaves the ceiling alone. Numbered 9
	// it raises a lower ceiling to 9, so counted numbers 5 to 9 are looked up and 10 is free at
	// once.
	if (Class != nullptr && Class->GetFName().GetNumber() == NAME_NO_NUMBER_INTERNAL
		&& Name.GetComparisonIndex() == Class->GetFName().GetComparisonIndex() && Number <= Class->LastUniqueNameNumber())
	{
		return;
	}
	// The ceiling only rises; removing the object does not lower it, which costs extra look-ups
	// but never gives a wrong answer.
	OtherNumberCeiling.store(Number, std::memory_order_release);
}

void FUObjectHashTables::AddObject(UObject* Object)
{
	std::lock_guard Lock(Mutex);
	NoteNameNumber(Object, Object->NamePrivate);
	NameMap.Add(MakeKey(Object->OuterPrivate, Object->NamePrivate), Object);
	LiveObjects.Add(Object);
	LinkInner(Object);
}

void FUObjectHashTables::RemoveObject(UObject* Object)
{
	std::lock_guard Lock(Mutex);
	// Membership in LiveObjects decides whether there is anything to undo. Unlinking an object
	// that is in no list, with both sibling pointers null, would set the first and last pointers
	// of its outer to null and lose every other inner.
	if (LiveObjects.Remove(Object) == 0)
	{
		return;
	}
	RemoveName(Object);
	UnlinkInner(Object);
}

void FUObjectHashTables::RemoveName(const UObject* Object)
{
	const FKey Key = MakeKey(Object->OuterPrivate, Object->NamePrivate);
	// The key may by now lead to a different object, whose entry must stay.
	if (UObject* const* Found = NameMap.Find(Key); Found != nullptr && *Found == Object)
	{
		NameMap.Remove(Key);
	}
}

void FUObjectHashTables::MoveObject(UObject* Object, UObject* NewOuter, FName NewName)
{
	std::lock_guard Lock(Mutex);
	// The old key and the old list are both found through the object's current outer and name, so
	// these two steps come before the fields change. LiveObjects is left alone because the address
	// stays the same. Even a rename within one outer puts the object last.
	RemoveName(Object);
	UnlinkInner(Object);
	Object->OuterPrivate = NewOuter;
	Object->NamePrivate = NewName;
	NoteNameNumber(Object, NewName);
	NameMap.Add(MakeKey(NewOuter, NewName), Object);
	LinkInner(Object);
}

UObject* FUObjectHashTables::FindObjectFast(const UObject* Outer, FName Name) const
{
	std::lock_guard Lock(Mutex);
	UObject* const* Found = NameMap.Find(MakeKey(Outer, Name));
	// The object is returned whatever its flags; testing class and reachability is left to the
	// caller.
	return Found == nullptr ? nullptr : *Found;
}

bool FUObjectHashTables::IsLiveObjectAddress(const void* Address) const
{
	std::lock_guard Lock(Mutex);
	return LiveObjects.Contains(Address);
}

void FUObjectHashTables::AppendInners(const UObject* Outer, std::vector<UObject*>& Results) const
{
	std::lock_guard Lock(Mutex);
	// The lock is held for the whole walk, because a concurrent link or unlink would change the
	// sibling pointers being followed.
	for (UObject* Inner = Outer ? Outer->FirstInner : FirstTopLevel; Inner; Inner = Inner->NextSibling)
	{
		Results.push_back(Inner);
	}
}

namespace
{
	bool IsExcluded(const UObject* Object, EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
	{
		if (Object->HasAnyFlags(ExclusionFlags))
		{
			return true;
		}
		const FUObjectItem* Item = GetUObjectArray().IndexToItem(Object->GetUniqueID());
		// Unreachable is added to whatever the caller excludes, so objects waiting for destruction
		// are skipped even with no exclusion flags given.
		return Item->HasAnyFlags(ExclusionInternalFlags | EInternalObjectFlags::Unreachable);
	}

	// The inners of Outer in visiting order (nested ones breadth first).
	void GatherInners(const UObject* Outer, bool bIncludeNestedObjects, std::vector<UObject*>& Candidates)
	{
		FUObjectHashTables& Tables = FUObjectHashTables::Get();
		Tables.AppendInners(Outer, Candidates);
		if (bIncludeNestedObjects)
		{
			// The list serves as its own queue: with A and B under Outer and C under A, it grows
			// from A, B to A, B, C. It is walked by index because appending may reallocate it, and
			// it must start empty or earlier entries would be expanded too.
			for (std::size_t Index = 0; Index < Candidates.size(); ++Index)
			{
				Tables.AppendInners(Candidates[Index], Candidates);
			}
		}
	}
}

void GetObjectsWithOuter(const UObject* Outer, std::vector<UObject*>& Results, bool bIncludeNestedObjects,
	EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	// A separate list is used because Results may already hold objects, whose inners must not be
	// gathered. Filtering comes last so that an excluded object's inners are still reached.
	std::vector<UObject*> Candidates;
	GatherInners(Outer, bIncludeNestedObjects, Candidates);
	for (UObject* Candidate : Candidates)
	{
		if (!IsExcluded(Candidate, ExclusionFlags, ExclusionInternalFlags))
		{
			Results.push_back(Candidate);
		}
	}
}

void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNestedObjects,
	EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	ForEachObjectWithOuterBreakable(
		Outer,
		[&Operation](UObject* Object) {
			Operation(Object);
			return true;
		},
		bIncludeNestedObjects, ExclusionFlags, ExclusionInternalFlags);
}

void ForEachObjectWithOuterBreakable(const UObject* Outer, TFunctionRef<bool(UObject*)> Operation,
	bool bIncludeNestedObjects, EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	std::vector<UObject*> Candidates;
	GatherInners(Outer, bIncludeNestedObjects, Candidates);
	// Exclusion is tested just before each call, so flags set by an earlier call count. Objects
	// made during the walk are not visited.
	for (UObject* Candidate : Candidates)
	{
		// The operation may make objects; none is destroyed before the walk ends.
		if (!IsExcluded(Candidate, ExclusionFlags, ExclusionInternalFlags) && !Operation(Candidate))
		{
			return;
		}
	}
}

void GetObjectsOfClass(const UClass* Class, std::vector<UObject*>& Results, bool bIncludeDerivedClasses,
	EObjectFlags ExclusionFlags)
{
	ForEachObjectOfClass(
		Class, [&Results](UObject* Object) { Results.push_back(Object); }, bIncludeDerivedClasses, ExclusionFlags);
}

void ForEachObjectOfClass(const UClass* Class, TFunctionRef<void(UObject*)> Operation, bool bIncludeDerivedClasses,
	EObjectFlags ExclusionFlags)
{
	// Matches are collected before any call, so Operation does not run inside the table walk.
	// Exclusion is therefore settled up front, and flags that Operation sets on later objects do
	// not skip them.
	std::vector<UObject*> Matches;
	GetUObjectArray().ForEachLive([&](UObject* Object, int32) {
		const UClass* ObjectClass = Object->GetClass();
		if (ObjectClass == nullptr)
		{
			return;
		}
		if ((bIncludeDerivedClasses ? ObjectClass->IsChildOf(Class) : ObjectClass == Class)
			&& !IsExcluded(Object, ExclusionFlags, EInternalObjectFlags::None))
		{
			Matches.push_back(Object);
		}
	});
	for (UObject* Object : Matches)
	{
		Operation(Object);
	}
}
