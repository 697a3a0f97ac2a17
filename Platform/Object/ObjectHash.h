// Finding objects: by name inside an outer, and walking the inner objects of an outer. Inner
// objects are visited in the order they arrived under their outer (creation order, or the order of
// the renames that moved them there). With nested objects, all direct inners come first, then the
// inners of each of them in that order, and so on (breadth first). Objects waiting for destruction
// are never visited.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Object/FunctionRef.h"
#include "Platform/Object/ObjectFlags.h"

#include <atomic>
#include <mutex>
#include <vector>

class UObject;
class UClass;

// The objects whose outer is Outer (and, with bIncludeNestedObjects, their inners, down the tree).
// Objects with any of ExclusionFlags are skipped; the walk still goes on into their inners.
void GetObjectsWithOuter(const UObject* Outer, std::vector<UObject*>& Results, bool bIncludeNestedObjects = true,
	EObjectFlags ExclusionFlags = RF_NoFlags, EInternalObjectFlags ExclusionInternalFlags = EInternalObjectFlags::None);
void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNestedObjects = true,
	EObjectFlags ExclusionFlags = RF_NoFlags, EInternalObjectFlags ExclusionInternalFlags = EInternalObjectFlags::None);
// Stops as soon as Operation returns false.
void ForEachObjectWithOuterBreakable(const UObject* Outer, TFunctionRef<bool(UObject*)> Operation,
	bool bIncludeNestedObjects = true, EObjectFlags ExclusionFlags = RF_NoFlags,
	EInternalObjectFlags ExclusionInternalFlags = EInternalObjectFlags::None);

// Every live object of the class (and of derived classes), in object table order.
void GetObjectsOfClass(const UClass* Class, std::vector<UObject*>& Results, bool bIncludeDerivedClasses = true,
	EObjectFlags ExclusionFlags = RF_ClassDefaultObject);
void ForEachObjectOfClass(const UClass* Class, TFunctionRef<void(UObject*)> Operation, bool bIncludeDerivedClasses = true,
	EObjectFlags ExclusionFlags = RF_ClassDefaultObject);

class FUObjectHashTables
{
public:
	static FUObjectHashTables& Get();

	void AddObject(UObject* Object);
	void RemoveObject(UObject* Object);
	// Moves the object to the end of NewOuter's inners under NewName.
	void MoveObject(UObject* Object, UObject* NewOuter, FName NewName);

	// The object of exactly that name (name and number) in Outer; null outer means the packages.
	UObject* FindObjectFast(const UObject* Outer, FName Name) const;
	// Whether no object anywhere can hold the class's own name with this number, the number being
	// one the class's counter has just given: true unless some name of that number or above came
	// from elsewhere (given by hand, or numbered by another class's counter).
	bool IsCountedNameKnownFree(int32 Number) const { return Number > OtherNumberCeiling.load(std::memory_order_acquire); }
	// Whether Address is a live object; the address is looked up, the memory there is not read.
	bool IsLiveObjectAddress(const void* Address) const;

	// The direct inners of Outer in order (the packages for a null outer), appended to Results.
	void AppendInners(const UObject* Outer, std::vector<UObject*>& Results) const;
	// Moves whenever some object's list of inners changes (an object added, removed or moved to
	// another outer): while it stands, every object has the inners it had.
	uint64 GetInnerListRevision() const { return InnerListRevision.load(std::memory_order_acquire); }

private:
	struct FKey
	{
		const UObject* Outer;
		uint32 NameIndex;
		int32 Number;
		bool operator==(const FKey&) const = default;
	};
	struct FKeyFuncs : TDefaultMapKeyFuncs<FKey, UObject*, false>
	{
		static uint32 GetKeyHash(const FKey& Key);
	};

	static FKey MakeKey(const UObject* Outer, FName Name);
	// Drops the object's name entry when the entry is the object's.
	void RemoveName(const UObject* Object);
	void LinkInner(UObject* Object);
	// Raises the ceiling to the number of a name entered that a class's counter may yet give.
	void NoteNameNumber(const UObject* Object, FName Name);
	void UnlinkInner(UObject* Object);

	mutable std::mutex Mutex;
	// Open tables without a node per entry: every object made, renamed or found goes through them.
	TMap<FKey, UObject*, FKeyFuncs> NameMap;
	TSet<const void*> LiveObjects;
	UObject* FirstTopLevel = nullptr;
	UObject* LastTopLevel = nullptr;
	std::atomic<uint64> InnerListRevision = 0;
	// The largest number of any name ever entered other than a class's own name numbered at most
	// its counter: above it, a counted name is free without a look-up.
	std::atomic<int32> OtherNumberCeiling = 0;
};
