/*
 * Builds objects, names and moves them, and walks them through destruction. A constructor takes
 * its class, outer, name and flags from the thread's current initializer, then claims a table slot
 * and, if asked, a hash entry; the destructor gives both back. Path names, containment, template
 * tests and the world lookup all climb the outer chain, so that chain must never loop. Root and
 * unreachable states live in the object's table entry, found through InternalIndex, while garbage
 * is kept both there and in the object's own flags.
 */
#include "Platform/Object/Object.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Object/GC/ReferenceCollector.h"
#include "Platform/Object/ObjectArray.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/ObjectInitializer.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/Reflection/Function.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UObject, "/Script/CoreUObject")
{
}

// Returns the slot itself, so a caller can install an initializer and put the previous one back.
// Each thread has its own.
FObjectInitializer*& FObjectInitializer::Current()
{
	thread_local FObjectInitializer* Initializer = nullptr;
	return Initializer;
}

UObject::UObject()
{
	FObjectInitializer* Initializer = FObjectInitializer::Current();
	// Comparing addresses refuses an object built on the stack or by plain new, even while another
	// is under construction. It also refuses a class whose UObject part is not at offset zero,
	// since this would then differ from the start of the memory.
	if (Initializer == nullptr || Initializer->Memory != static_cast<void*>(this))
	{
		LowLevelFatalError("Objects are made with NewObject, and UObject must be the first base of an object class");
	}
	ClassPrivate = Initializer->Class;
	OuterPrivate = Initializer->Outer;
	NamePrivate = Initializer->Name;
	ObjectFlags = Initializer->Flags;
	InternalIndex = GetUObjectArray().AllocateIndex(this);
	if (Initializer->bHash)
	{
		// AddObject receives just the object, so the outer and name it is looked up by must
		// already be set.
		FUObjectHashTables::Get().AddObject(this);
	}
}

UObject::~UObject()
{
	// The collector unhashes every object it destroys before it destroys any; this covers the rest.
	FUObjectHashTables::Get().RemoveObject(this);
	// Freed last: from here on the index may go to the next object made.
	GetUObjectArray().FreeIndex(InternalIndex);
}

int32 UObject::GetSerialNumber() const
{
	const FUObjectItem* Item = GetUObjectArray().IndexToItem(InternalIndex);
	return Item ? Item->SerialNumber.load(std::memory_order_relaxed) : 0;
}

std::string UObject::GetPathName(const UObject* StopOuter) const
{
	if (this == StopOuter)
	{
		return "None";
	}
	std::string Result;
	// StopOuter's own name is left out: with StopOuter at Map, the actor in
	// "/Game/Map.Map:Level.Actor" gives "Level.Actor".
	if (OuterPrivate && OuterPrivate != StopOuter)
	{
		Result = OuterPrivate->GetPathName(StopOuter);
		const UClass* PackageClass = UPackage::StaticClass();
		// In "/Game/Map.Map:Level.Actor", Level gets ":" because its outer Map sits directly in a
		// package. Map gets "." because its outer is the package, and Actor gets "." because
		// Level's outer is not one.
		const bool bSubobjectDelimiter = OuterPrivate->GetClass() != PackageClass && OuterPrivate->GetOuter()
			&& OuterPrivate->GetOuter()->GetClass() == PackageClass;
		Result += bSubobjectDelimiter ? ':' : '.';
	}
	Result += GetName();
	return Result;
}

std::string UObject::GetFullName() const
{
	return (ClassPrivate ? ClassPrivate->GetName() : std::string("None")) + " " + GetPathName();
}

UObject* UObject::GetOutermost() const
{
	const UObject* Top = this;
	while (Top->OuterPrivate)
	{
		Top = Top->OuterPrivate;
	}
	return const_cast<UObject*>(Top);
}

UPackage* UObject::GetPackage() const
{
	UObject* Top = GetOutermost();
	// Null when the outer chain ends in something other than a package.
	return Top->IsA<UPackage>() ? static_cast<UPackage*>(Top) : nullptr;
}

bool UObject::IsA(const UClass* SomeBase) const
{
	return SomeBase && ClassPrivate && ClassPrivate->IsChildOf(SomeBase);
}

bool UObject::IsIn(const UObject* SomeOuter) const
{
	for (const UObject* Outer = OuterPrivate; Outer; Outer = Outer->OuterPrivate)
	{
		if (Outer == SomeOuter)
		{
			return true;
		}
	}
	return false;
}

UObject* UObject::GetTypedOuter(const UClass* Target) const
{
	for (UObject* Outer = OuterPrivate; Outer; Outer = Outer->OuterPrivate)
	{
		if (Outer->IsA(Target))
		{
			return Outer;
		}
	}
	return nullptr;
}

bool UObject::Rename(const char* NewName, UObject* NewOuter, ERenameFlags Flags)
{
	return Rename(NewName ? FName(NewName) : NAME_None, NewOuter, Flags);
}

bool UObject::Rename(FName NewName, UObject* NewOuter, ERenameFlags Flags)
{
	UObject* TargetOuter = NewOuter ? NewOuter : OuterPrivate;
	// An object placed under itself or one of its inners would close the outer chain into a ring,
	// and loops such as GetOutermost would not end.
	if (TargetOuter == this || (TargetOuter && TargetOuter->IsIn(this)))
	{
		return false;
	}
	if (NewName.IsNone())
	{
		// This also applies when the outer stays, so a call with neither name nor outer still
		// renames the object.
		NewName = MakeUniqueObjectName(TargetOuter, ClassPrivate);
	}
	else if (UObject* Existing = FUObjectHashTables::Get().FindObjectFast(TargetOuter, NewName); Existing && Existing != this)
	{
		return false;
	}
	// Every refusal comes before this point, so a test gives the same answer as the real rename.
	if (Flags & REN_Test)
	{
		return true;
	}
	// Read before the move, which replaces both; PostRename is given the old values.
	UObject* OldOuter = OuterPrivate;
	const FName OldName = NamePrivate;
	FUObjectHashTables::Get().MoveObject(this, TargetOuter, NewName);
	if (!(Flags & REN_DoNotDirty))
	{
		PostRename(OldOuter, OldName);
	}
	return true;
}

void UObject::MarkAsGarbage()
{
	if (!BF_ENSURE_MSGF(!IsRooted(), "A rooted object cannot be marked as garbage (%s)", GetPathName().c_str()))
	{
		return;
	}
	// The state is held twice: IsGarbage reads the object's flags, while setting the table entry's
	// flag also notes a liveness change. Both must change together, here and in ClearGarbage.
	ObjectFlags |= RF_MirroredGarbage;
	GetUObjectArray().IndexToItem(InternalIndex)->SetFlags(EInternalObjectFlags::Garbage);
}

void UObject::ClearGarbage()
{
	ObjectFlags &= ~RF_GarbageFlags;
	GetUObjectArray().IndexToItem(InternalIndex)->ClearFlags(EInternalObjectFlags::Garbage);
}

bool UObject::IsUnreachable() const
{
	return GetUObjectArray().IndexToItem(InternalIndex)->HasAnyFlags(EInternalObjectFlags::Unreachable);
}

void UObject::AddToRoot()
{
	GetUObjectArray().IndexToItem(InternalIndex)->SetFlags(EInternalObjectFlags::RootSet);
}

void UObject::RemoveFromRoot()
{
	GetUObjectArray().IndexToItem(InternalIndex)->ClearFlags(EInternalObjectFlags::RootSet);
}

bool UObject::IsRooted() const
{
	return GetUObjectArray().IndexToItem(InternalIndex)->HasAnyFlags(EInternalObjectFlags::RootSet);
}

bool UObject::IsValidLowLevel() const
{
	// The leading :: is required, as the member of the same name hides the free function.
	return ::IsValidLowLevel(this);
}

bool UObject::IsValidLowLevelFast(bool bRecursive) const
{
	return ::IsValidLowLevelFast(this, bRecursive);
}

bool IsValidLowLevel(const UObject* Object)
{
	// The address is checked first, so nothing is read from a pointer to a destroyed object.
	if (Object == nullptr || !FUObjectHashTables::Get().IsLiveObjectAddress(Object))
	{
		return false;
	}
	// The index read from the object must lead back to this same pointer; it does not once the
	// slot is emptied or reused.
	return GetUObjectArray().IndexToObject(Object->GetUniqueID()) == Object;
}

bool IsValidLowLevelFast(const UObject* Object, bool bRecursive)
{
	// Null passes the alignment test, as zero divides evenly, and is refused by IsValidLowLevel.
	if (reinterpret_cast<std::uintptr_t>(Object) % alignof(UObject) != 0 || !IsValidLowLevel(Object))
	{
		return false;
	}
	const UClass* Class = Object->GetClass();
	// Passing false ends the check after one level: the class's own class is tested for null and
	// not followed further.
	return Class != nullptr && (!bRecursive || IsValidLowLevelFast(Class, false));
}

bool UObject::IsTemplate() const
{
	// Starts at the object itself, and one flagged outer is enough, so an inner of a default
	// object counts without carrying either flag.
	for (const UObject* Object = this; Object; Object = Object->OuterPrivate)
	{
		if (Object->HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject))
		{
			return true;
		}
	}
	return false;
}

UFunction* UObject::FindFunction(FName Name) const
{
	return ClassPrivate ? ClassPrivate->FindFunctionByName(Name) : nullptr;
}

UFunction* UObject::FindFunctionChecked(FName Name) const
{
	UFunction* Function = FindFunction(Name);
	if (Function == nullptr)
	{
		LowLevelFatalError("Failed to find function %s in %s", Name.ToString().c_str(), GetFullName().c_str());
	}
	return Function;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	BF_CHECK(Function != nullptr);
	if (!Function->HasAnyFunctionFlags(FUNC_Static))
	{
		const UClass* Owner = Function->GetOwnerClass();
		// A mismatch returns before the call, so Parms stays as the caller left it, return slot
		// included. Static functions skip the test because they do not depend on the object's
		// class.
		if (!BF_ENSURE_MSGF(Owner == nullptr || IsA(Owner), "Function %s called on %s, which is not a %s",
				Function->GetName().c_str(), GetFullName().c_str(), Owner->GetName().c_str()))
		{
			return;
		}
	}
	Function->Invoke(this, Parms);
}

UWorld* UObject::GetWorld() const
{
	// An override on some outer supplies the world; with none on the way up, the climb ends here
	// with null. An inner of a default object also gets null once the climb reaches that object.
	if (HasAnyFlags(RF_ClassDefaultObject) || OuterPrivate == nullptr)
	{
		return nullptr;
	}
	return OuterPrivate->GetWorld();
}

void UObject::BeginDestroy()
{
	ObjectFlags |= RF_BeginDestroyed;
}

void UObject::FinishDestroy()
{
	ObjectFlags |= RF_FinishDestroyed;
}

// True means this call ran the step, false that it had run before.
bool UObject::ConditionalBeginDestroy()
{
	if (HasAnyFlags(RF_BeginDestroyed))
	{
		return false;
	}
	BeginDestroy();
	// The base BeginDestroy sets the flag, so a missing flag proves that an override did not call
	// up to it. ConditionalFinishDestroy uses the same test.
	if (!HasAnyFlags(RF_BeginDestroyed))
	{
		LowLevelFatalError("%s did not call its base BeginDestroy", GetFullName().c_str());
	}
	return true;
}

bool UObject::ConditionalFinishDestroy()
{
	if (HasAnyFlags(RF_FinishDestroyed))
	{
		return false;
	}
	FinishDestroy();
	if (!HasAnyFlags(RF_FinishDestroyed))
	{
		LowLevelFatalError("%s did not call its base FinishDestroy", GetFullName().c_str());
	}
	return true;
}

void UObject::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	(void)InThis;
	(void)Collector;
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectName, UClass* Class, bool bTransient)
{
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = this;
	Params.Name = SubobjectName;
	// Passing RF_ArchetypeObject on carries it to deeper levels: a default object's subobject
	// receives it below, and that subobject's own subobjects inherit it through this mask.
	Params.SetFlags = RF_DefaultSubObject | (ObjectFlags & (RF_Public | RF_Transient | RF_ArchetypeObject));
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		Params.SetFlags |= RF_ArchetypeObject;
	}
	if (bTransient)
	{
		Params.SetFlags |= RF_Transient;
	}
	return StaticConstructObject_Internal(Params);
}

bool CastDetail::ImplementsInterface(const UObject* Object, const UClass* InterfaceClass)
{
	return Object->GetClass() && Object->GetClass()->ImplementsInterface(InterfaceClass);
}

bool IsValid(const UObject* Object)
{
	// Unlike the low-level checks, this reads the object at once, so a dangling pointer must not
	// be passed.
	return Object && !Object->IsGarbage() && !Object->IsUnreachable();
}
