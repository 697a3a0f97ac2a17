// UObject: the base of every engine object. An object has a class, a name that is unique within its
// outer, an outer (every object but a package has one), flags, and an entry in the global object
// table. Objects are made with NewObject (Platform/Object/ObjectGlobals.h) and reclaimed by the
// garbage collector; they are never deleted by hand.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Object/ObjectFlags.h"
#include "Platform/Object/ObjectMacros.h"

#include <string>

class UFunction;
class UPackage;
class UWorld;
class FUObjectHashTables;
class FGarbageCollector;
struct FStaticConstructObjectParameters;
struct FClassRegistry;

enum ERenameFlags : uint32
{
	REN_None = 0x0000,
	// Only tests whether the rename could be done.
	REN_Test = 0x0002,
	// Skips PostRename.
	REN_DoNotDirty = 0x0004,
};

class UObject
{
	DECLARE_CLASS(UObject, UObject)

public:
	// Objects are only made through NewObject, which hands the constructor its class, outer, name
	// and flags.
	UObject();
	virtual ~UObject();

	UObject(const UObject&) = delete;
	UObject& operator=(const UObject&) = delete;

	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const { return NamePrivate; }
	std::string GetName() const { return NamePrivate.ToString(); }

	// Names from the package down, "." between levels and ":" after the first object below a
	// package's direct inner ("/Game/Map.Map:Level.Actor"); stops below StopOuter.
	std::string GetPathName(const UObject* StopOuter = nullptr) const;
	// The class name, a blank, then the path name.
	std::string GetFullName() const;

	// The package at the top of the outer chain.
	UPackage* GetPackage() const;
	UObject* GetOutermost() const;

	EObjectFlags GetFlags() const { return ObjectFlags; }
	bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) != 0; }
	bool HasAllFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) == Flags; }
	void SetFlags(EObjectFlags Flags) { ObjectFlags |= Flags; }
	void ClearFlags(EObjectFlags Flags) { ObjectFlags &= ~Flags; }

	// The object's index in the object table.
	int32 GetUniqueID() const { return InternalIndex; }
	int32 GetSerialNumber() const;

	bool IsA(const UClass* SomeBase) const;
	template <typename T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}
	// Whether the class lists the interface U... (the reflected side) or one derived from it.
	template <typename T>
	bool Implements() const;

	// Whether SomeOuter is anywhere on the outer chain (the object itself does not count).
	bool IsIn(const UObject* SomeOuter) const;
	// The first outer of the class, or null.
	UObject* GetTypedOuter(const UClass* Target) const;
	template <typename T>
	T* GetTypedOuter() const
	{
		return static_cast<T*>(GetTypedOuter(T::StaticClass()));
	}

	// Moves the object under NewOuter (null: stays) with NewName (null: a fresh unique name in the
	// target outer). False, and nothing changes, when the name is taken there by another object or
	// the new outer lies inside this object.
	bool Rename(const char* NewName = nullptr, UObject* NewOuter = nullptr, ERenameFlags Flags = REN_None);
	bool Rename(FName NewName, UObject* NewOuter = nullptr, ERenameFlags Flags = REN_None);

	// Marks the object as garbage: IsValid turns false, weak pointers let go of it, reflected
	// references to it are cleared at the next collection and it is destroyed then. A rooted object
	// cannot be marked.
	void MarkAsGarbage();
	void ClearGarbage();
	bool IsGarbage() const { return HasAnyFlags(RF_GarbageFlags); }
	// Not reached by the last collection and waiting for destruction.
	bool IsUnreachable() const;

	void AddToRoot();
	void RemoveFromRoot();
	bool IsRooted() const;

	// Whether the object table still holds this object at its index. The address is looked up before
	// anything is read, but calling a member on a destroyed object is itself undefined: for pointers
	// that may dangle use the free functions below.
	bool IsValidLowLevel() const;
	// As IsValidLowLevel, and with bRecursive the object's class passes the same test.
	bool IsValidLowLevelFast(bool bRecursive = true) const;

	// A class default object, or inside one.
	bool IsTemplate() const;
	bool IsDefaultSubobject() const { return HasAnyFlags(RF_DefaultSubObject); }

	// Reflected functions by name, the class's own first, then its bases'.
	UFunction* FindFunction(FName Name) const;
	UFunction* FindFunctionChecked(FName Name) const;
	// Calls a reflected function of this object with a parameter block laid out as the function's
	// parameters (see UFunction). The return value is written into its slot in the block.
	virtual void ProcessEvent(UFunction* Function, void* Parms);

	// The world this object lives in, through its outers; none for default objects.
	virtual UWorld* GetWorld() const;

	// Runs after construction, once the object is fully built.
	virtual void PostInitProperties() {}
	// Runs on every copy made by DuplicateObject once all copies are filled in.
	virtual void PostDuplicate(bool bDuplicateForPIE) { (void)bDuplicateForPIE; }
	virtual void PostRename(UObject* OldOuter, FName OldName)
	{
		(void)OldOuter;
		(void)OldName;
	}

	// Destruction in two steps: BeginDestroy when the collector finds the object unreachable, then
	// FinishDestroy once IsReadyForFinishDestroy answers true (asked again at later collections until
	// then). Overrides call the base version.
	virtual void BeginDestroy();
	virtual bool IsReadyForFinishDestroy() { return true; }
	virtual void FinishDestroy();

	// Reports references the reflected members do not hold. Classes that hold such references
	// declare their own static version, which calls Super's.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	// A subobject made in a constructor, with this object as its outer.
	UObject* CreateDefaultSubobject(FName SubobjectName, UClass* Class, bool bTransient = false);
	template <typename T>
	T* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<T*>(CreateDefaultSubobject(SubobjectName, T::StaticClass(), bTransient));
	}

	bool ConditionalBeginDestroy();
	bool ConditionalFinishDestroy();

private:
	friend class FUObjectHashTables;
	friend class FGarbageCollector;
	friend class UClass;
	friend struct FClassRegistry;
	friend UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

	UClass* ClassPrivate = nullptr;
	UObject* OuterPrivate = nullptr;
	FName NamePrivate;
	EObjectFlags ObjectFlags = RF_NoFlags;
	int32 InternalIndex = INDEX_NONE;

	// The outer's inners, in the order they arrived under it.
	UObject* FirstInner = nullptr;
	UObject* LastInner = nullptr;
	UObject* NextSibling = nullptr;
	UObject* PrevSibling = nullptr;
};

// Not null, not garbage and not waiting for destruction.
bool IsValid(const UObject* Object);

// The low-level checks on a pointer that may point at a destroyed object: nothing behind the
// pointer is read unless the address is a live object.
bool IsValidLowLevel(const UObject* Object);
bool IsValidLowLevelFast(const UObject* Object, bool bRecursive = true);

#include "Platform/Object/Casts.h"
#include "Platform/Object/Pointers/ObjectDelegateOwner.h"
