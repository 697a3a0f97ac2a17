/*
 * Gives reflected members that refer to objects a common way to be read, written, copied, compared
 * and turned into text, whatever form the reference is stored in. Callers pass the address of the
 * value, and each kind casts it to its own storage: a raw pointer, a weak pointer, a soft path or
 * an object and interface pair. The setters filter by class and store null for an unsuitable
 * object, and the imports that look an object up read the value back to detect that. Raw pointers
 * and interfaces are reported to the reference collector, weak references just on request.
 */
#include "Platform/Object/Properties/ObjectProperty.h"

#include "Platform/Object/GC/ReferenceCollector.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Pointers/ScriptInterface.h"
#include "Platform/Object/Pointers/SoftObjectPath.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Object/Properties/PropertyText.h"
#include "Platform/Object/Reflection/Class.h"

namespace
{
	// Object references are held as plain pointers; UObject is the first base of every object class,
	// so a pointer to any object class has the value of the UObject pointer.
	UObject*& ObjectSlot(void* Value)
	{
		return *static_cast<UObject**>(Value);
	}
	UObject* ObjectSlot(const void* Value)
	{
		return *static_cast<UObject* const*>(Value);
	}

	// A type given these flags must accept zeroed memory as its empty value, allow a byte copy and
	// need no destructor. Soft paths do not use this set.
	constexpr EPropertyFlags PointerFlags =
		CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash;
}

std::string FObjectPropertyBase::GetClassNativeName(const UClass* Class)
{
	return Class ? Class->GetNativeName() : std::string("UObject");
}

void FObjectPropertyBase::ExportTextItem(std::string& Out, const void* Value) const
{
	const UObject* Object = GetObjectPropertyValue(Value);
	Out += Object ? Object->GetPathName() : std::string("None");
}

bool FObjectPropertyBase::ImportText(std::string_view Text, void* Value) const
{
	Text = PropertyText::Trim(Text);
	// Empty text and None both clear the reference and count as success, so the text written for
	// null can be imported again.
	if (Text.empty() || Text == "None")
	{
		SetObjectPropertyValue(Value, nullptr);
		return true;
	}
	// A failed lookup returns before anything is stored, so the old value survives.
	UObject* Object = StaticFindObject(PropertyClass, nullptr, Text);
	if (Object == nullptr)
	{
		return false;
	}
	SetObjectPropertyValue(Value, Object);
	// The setter may have refused the object and stored null, for example when FClassProperty is
	// given a class outside MetaClass. Reading the value back turns that into a failed import,
	// with the old value already replaced.
	return GetObjectPropertyValue(Value) == Object;
}

FObjectProperty::FObjectProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, UClass* InPropertyClass)
	: FObjectPropertyBase(InOwner, InName, InOffset, sizeof(UObject*), alignof(UObject*), InFlags | PointerFlags, InPropertyClass)
{
}

std::string FObjectProperty::GetCPPType() const
{
	return GetClassNativeName(PropertyClass) + "*";
}

void FObjectProperty::InitializeValue(void* Dest) const
{
	ObjectSlot(Dest) = nullptr;
}

void FObjectProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	ObjectSlot(Dest) = ObjectSlot(Src);
}

bool FObjectProperty::Identical(const void* A, const void* B) const
{
	// Compares identity, not the contents of the objects, which agrees with the pointer hash
	// below.
	return ObjectSlot(A) == ObjectSlot(B);
}

uint32 FObjectProperty::GetValueTypeHash(const void* Value) const
{
	return PointerHash(ObjectSlot(Value));
}

void FObjectProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	// Refers to the member's storage rather than a copy, so a collector that takes it by reference
	// can replace the pointer in place.
	UObject*& Slot = ObjectSlot(Value);
	if (Slot)
	{
		Collector.HandleObjectReference(Slot, ReferencingObject, this);
	}
}

UObject* FObjectProperty::GetObjectPropertyValue(const void* Value) const
{
	return ObjectSlot(Value);
}

void FObjectProperty::SetObjectPropertyValue(void* Value, UObject* Object) const
{
	// An object of the wrong class is stored as null without an error; a null PropertyClass
	// accepts any object.
	ObjectSlot(Value) = Object && PropertyClass && !Object->IsA(PropertyClass) ? nullptr : Object;
}

// PropertyClass is UClass itself, because the referenced object is a class; MetaClass then limits
// which class it may be.
FClassProperty::FClassProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, UClass* InMetaClass)
	: FObjectProperty(InOwner, InName, InOffset, InFlags, UClass::StaticClass())
	, MetaClass(InMetaClass)
{
}

std::string FClassProperty::GetCPPType() const
{
	return HasAnyPropertyFlags(CPF_UObjectWrapper) ? "TSubclassOf<" + GetClassNativeName(MetaClass) + ">" : std::string("UClass*");
}

void FClassProperty::SetObjectPropertyValue(void* Value, UObject* Object) const
{
	// The object must itself be a class; anything else is treated as null before the MetaClass
	// test.
	UClass* Class = Object && Object->IsA<UClass>() ? static_cast<UClass*>(Object) : nullptr;
	ObjectSlot(Value) = Class && MetaClass && !Class->IsChildOf(MetaClass) ? nullptr : Class;
}

FWeakObjectProperty::FWeakObjectProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, UClass* InPropertyClass)
	: FObjectPropertyBase(InOwner, InName, InOffset, sizeof(FWeakObjectPtr), alignof(FWeakObjectPtr), InFlags | PointerFlags,
		  InPropertyClass)
{
}

std::string FWeakObjectProperty::GetCPPType() const
{
	return "TWeakObjectPtr<" + GetClassNativeName(PropertyClass) + ">";
}

void FWeakObjectProperty::InitializeValue(void* Dest) const
{
	new (Dest) FWeakObjectPtr();
}

void FWeakObjectProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	*static_cast<FWeakObjectPtr*>(Dest) = *static_cast<const FWeakObjectPtr*>(Src);
}

bool FWeakObjectProperty::Identical(const void* A, const void* B) const
{
	return *static_cast<const FWeakObjectPtr*>(A) == *static_cast<const FWeakObjectPtr*>(B);
}

uint32 FWeakObjectProperty::GetValueTypeHash(const void* Value) const
{
	return GetTypeHash(*static_cast<const FWeakObjectPtr*>(Value));
}

void FWeakObjectProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	// A weak reference does not keep its object alive, so it is reported just to collectors that
	// ask.
	if (Collector.WantsWeakReferences())
	{
		Collector.HandleWeakReference(*static_cast<FWeakObjectPtr*>(Value), ReferencingObject, this);
	}
}

UObject* FWeakObjectProperty::GetObjectPropertyValue(const void* Value) const
{
	return static_cast<const FWeakObjectPtr*>(Value)->Get();
}

void FWeakObjectProperty::SetObjectPropertyValue(void* Value, UObject* Object) const
{
	*static_cast<FWeakObjectPtr*>(Value) = Object && PropertyClass && !Object->IsA(PropertyClass) ? nullptr : Object;
}

// Leaves out PointerFlags because FSoftObjectPath has to be constructed, assigned and destroyed as
// an object.
FSoftObjectProperty::FSoftObjectProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, UClass* InPropertyClass)
	: FObjectPropertyBase(InOwner, InName, InOffset, sizeof(FSoftObjectPath), alignof(FSoftObjectPath),
		  InFlags | CPF_HasGetValueTypeHash, InPropertyClass)
{
}

std::string FSoftObjectProperty::GetCPPType() const
{
	return "TSoftObjectPtr<" + GetClassNativeName(PropertyClass) + ">";
}

void FSoftObjectProperty::InitializeValue(void* Dest) const
{
	new (Dest) FSoftObjectPath();
}

void FSoftObjectProperty::DestroyValue(void* Dest) const
{
	// Ends the path's lifetime without freeing its memory; InitializeValue must run before the
	// storage holds a path again.
	static_cast<FSoftObjectPath*>(Dest)->~FSoftObjectPath();
}

void FSoftObjectProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	*static_cast<FSoftObjectPath*>(Dest) = *static_cast<const FSoftObjectPath*>(Src);
}

bool FSoftObjectProperty::Identical(const void* A, const void* B) const
{
	return *static_cast<const FSoftObjectPath*>(A) == *static_cast<const FSoftObjectPath*>(B);
}

uint32 FSoftObjectProperty::GetValueTypeHash(const void* Value) const
{
	return GetTypeHash(*static_cast<const FSoftObjectPath*>(Value));
}

UObject* FSoftObjectProperty::GetObjectPropertyValue(const void* Value) const
{
	// The path is resolved at each read, so the result can change while the stored value does not.
	return static_cast<const FSoftObjectPath*>(Value)->ResolveObject();
}

void FSoftObjectProperty::SetObjectPropertyValue(void* Value, UObject* Object) const
{
	*static_cast<FSoftObjectPath*>(Value) = FSoftObjectPath(Object && PropertyClass && !Object->IsA(PropertyClass) ? nullptr : Object);
}

void FSoftObjectProperty::ExportTextItem(std::string& Out, const void* Value) const
{
	Out += static_cast<const FSoftObjectPath*>(Value)->ToString();
}

bool FSoftObjectProperty::ImportText(std::string_view Text, void* Value) const
{
	// The text is kept as a path with no lookup, so importing succeeds even if no such object
	// exists, and PropertyClass is not checked here.
	Text = PropertyText::Trim(Text);
	*static_cast<FSoftObjectPath*>(Value) = FSoftObjectPath(Text == "None" ? std::string() : std::string(Text));
	return true;
}

FInterfaceProperty::FInterfaceProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, UClass* InInterfaceClass)
	: FProperty(InOwner, InName, InOffset, sizeof(FScriptInterface), alignof(FScriptInterface), InFlags | PointerFlags)
	, InterfaceClass(InInterfaceClass)
{
}

UObject* FInterfaceProperty::GetObjectPropertyValue(const void* Value) const
{
	return static_cast<const FScriptInterface*>(Value)->GetObject();
}

void FInterfaceProperty::SetObjectPropertyValue(void* Value, UObject* Object) const
{
	FScriptInterface& Interface = *static_cast<FScriptInterface*>(Value);
	UClass::FInterfaceCaster Caster = InterfaceClass ? InterfaceClass->GetInterfaceCaster() : nullptr;
	// The interface test must come before the caster runs on the object. If any step fails
	// NativeSide stays null, and the next line then clears the whole pair, so an object is not
	// stored without its native side.
	void* NativeSide = Object && Caster && Object->GetClass()->ImplementsInterface(InterfaceClass) ? Caster(Object) : nullptr;
	Interface = NativeSide ? FScriptInterface(Object, NativeSide) : FScriptInterface();
}

std::string FInterfaceProperty::GetCPPType() const
{
	// The conditional produces a temporary string, and binding it to a const reference keeps it
	// alive to the end of the function. Swapping the first letter turns UInterface into
	// IInterface.
	const std::string& Native = InterfaceClass ? InterfaceClass->GetNativeName() : std::string("UInterface");
	// The native side's name: the interface class's name with the prefix I.
	return "TScriptInterface<I" + Native.substr(1) + ">";
}

void FInterfaceProperty::InitializeValue(void* Dest) const
{
	new (Dest) FScriptInterface();
}

void FInterfaceProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	*static_cast<FScriptInterface*>(Dest) = *static_cast<const FScriptInterface*>(Src);
}

bool FInterfaceProperty::Identical(const void* A, const void* B) const
{
	return *static_cast<const FScriptInterface*>(A) == *static_cast<const FScriptInterface*>(B);
}

uint32 FInterfaceProperty::GetValueTypeHash(const void* Value) const
{
	return GetTypeHash(*static_cast<const FScriptInterface*>(Value));
}

void FInterfaceProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	FScriptInterface& Interface = *static_cast<FScriptInterface*>(Value);
	UObject* const Before = Interface.GetObject();
	if (Before == nullptr)
	{
		return;
	}
	Collector.HandleObjectReference(Interface.GetObjectRef(), ReferencingObject, this);
	if (Interface.GetObject() != Before)
	{
		// The native pointer still belongs to the old object, so the setter derives it again from
		// the new one; a null or unsuitable replacement clears both.
		SetObjectPropertyValue(Value, Interface.GetObject());
	}
}

void FInterfaceProperty::ExportTextItem(std::string& Out, const void* Value) const
{
	const UObject* Object = GetObjectPropertyValue(Value);
	Out += Object ? Object->GetPathName() : std::string("None");
}

bool FInterfaceProperty::ImportText(std::string_view Text, void* Value) const
{
	Text = PropertyText::Trim(Text);
	if (Text.empty() || Text == "None")
	{
		SetObjectPropertyValue(Value, nullptr);
		return true;
	}
	// No class filter is given, because objects of unrelated classes can implement the same
	// interface; the setter does the check.
	UObject* Object = StaticFindObject(nullptr, nullptr, Text);
	// Unlike FObjectPropertyBase, this stores before checking the lookup, so a path that finds
	// nothing also clears the old value.
	SetObjectPropertyValue(Value, Object);
	return Object != nullptr && GetObjectPropertyValue(Value) == Object;
}
