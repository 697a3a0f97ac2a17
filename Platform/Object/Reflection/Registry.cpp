/*
 * Builds class, struct and enum reflection objects from compiled-in records, one object per
 * record. The accessors take a lock-free path once a record's pointer is set; otherwise they lock,
 * make sure the core classes exist, construct the object, publish its pointer in the record and
 * run the type's registration body. That body may ask for other types, so these functions re-enter
 * each other on the same thread. Bootstrap breaks the circle in which making a class needs UClass,
 * itself a class.
 */
#include "Platform/Object/Reflection/Registry.h"

#include "Platform/Object/Interface.h"
#include "Platform/Object/ObjectArray.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/ObjectInitializer.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/Reflection/Class.h"
#include "Platform/Object/Reflection/Enum.h"
#include "Platform/Object/Reflection/Function.h"
#include "Platform/Object/Reflection/ScriptStruct.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <new>

// The core records are named directly so that Bootstrap does not depend on the order in which
// static initialisers listed them.
extern FClassRegistrationInfo Z_Registration_UObject;
extern FClassRegistrationInfo Z_Registration_UField;
extern FClassRegistrationInfo Z_Registration_UStruct;
extern FClassRegistrationInfo Z_Registration_UClass;
extern FClassRegistrationInfo Z_Registration_UScriptStruct;
extern FClassRegistrationInfo Z_Registration_UFunction;
extern FClassRegistrationInfo Z_Registration_UEnum;
extern FClassRegistrationInfo Z_Registration_UPackage;
extern FClassRegistrationInfo Z_Registration_UInterface;

namespace
{
	constexpr const char* CorePackageName = "/Script/CoreUObject";

	// Recursive because super lookups and registration bodies call back into the accessors while
	// the lock is held. Created on first use and never destroyed, so it also works during static
	// initialisation and shutdown.
	std::recursive_mutex& RegistryMutex()
	{
		static std::recursive_mutex* Mutex = new std::recursive_mutex();
		return *Mutex;
	}

	// Lists filled at static initialisation; the records themselves are constant-initialised.
	constinit FClassRegistrationInfo* GCompiledInClasses = nullptr;
	constinit FStructRegistrationInfo* GCompiledInStructs = nullptr;
	constinit FEnumRegistrationInfo* GCompiledInEnums = nullptr;
	// Set when a record was listed since the last ConstructCompiledInTypes.
	constinit std::atomic<bool> GHasUnbuiltTypes = false;

	enum class EBootstrap : uint8
	{
		NotStarted,
		Running,
		Done,
	};
	// Read and written under RegistryMutex, as the accessors lock before calling
	// EnsureBootstrapped.
	constinit EBootstrap GBootstrap = EBootstrap::NotStarted;

	// Pairs with StoreRelease: a thread that sees the pointer also sees what was written to the
	// object before it was stored. The atomic_ref lets the record keep a plain pointer field.
	template <typename T>
	T* LoadAcquire(T*& Slot)
	{
		return std::atomic_ref<T*>(Slot).load(std::memory_order_acquire);
	}

	template <typename T>
	void StoreRelease(T*& Slot, T* Value)
	{
		std::atomic_ref<T*>(Slot).store(Value, std::memory_order_release);
	}

	// Reflection objects live for the whole run.
	void MakePermanent(UObject* Object)
	{
		Object->AddToRoot();
		GetUObjectArray().IndexToItem(Object->GetUniqueID())->SetFlags(EInternalObjectFlags::Native);
	}

	UObject* ConstructReflectionObject(UClass* MetaClass, UObject* Outer, FName Name)
	{
		FStaticConstructObjectParameters Params(MetaClass);
		Params.Outer = Outer;
		Params.Name = Name;
		Params.SetFlags = RF_Public | RF_Standalone | RF_MarkAsNative;
		UObject* Object = StaticConstructObject_Internal(Params);
		MakePermanent(Object);
		return Object;
	}

	// Reflected names drop the one-letter type prefix (U, A, F or I before a capital); a name without
	// one ("SelectionPriority", "FacadeDefinition") is kept whole.
	FName ReflectedName(const char* NativeName)
	{
		const char Prefix = NativeName[0];
		const bool bPrefixLetter = Prefix == 'U' || Prefix == 'A' || Prefix == 'F' || Prefix == 'I';
		// The second character is read just after a prefix letter matched, so an empty name is not
		// read past its end. UThing and FThing both become "Thing".
		const bool bHasPrefix = bPrefixLetter && NativeName[1] >= 'A' && NativeName[1] <= 'Z';
		return FName(bHasPrefix ? NativeName + 1 : NativeName);
	}
}

// Links the record itself into the list, so listing allocates nothing. A record must be listed
// once: adding the head again would make it point to itself and the walk would never end.
void FClassRegistry::AddCompiledInClass(FClassRegistrationInfo& Info)
{
	Info.NextRegistered = GCompiledInClasses;
	GCompiledInClasses = &Info;
}

void FClassRegistry::AddCompiledInStruct(FStructRegistrationInfo& Info)
{
	Info.NextRegistered = GCompiledInStructs;
	GCompiledInStructs = &Info;
	GHasUnbuiltTypes = true;
}

void FClassRegistry::AddCompiledInEnum(FEnumRegistrationInfo& Info)
{
	Info.NextRegistered = GCompiledInEnums;
	GCompiledInEnums = &Info;
	GHasUnbuiltTypes = true;
}

void FClassRegistry::ConstructCompiledInTypes()
{
	if (!GHasUnbuiltTypes.exchange(false))
	{
		return;
	}
	std::lock_guard Lock(RegistryMutex());
	// Types that are already built return from the accessor at once, so walking the full lists
	// again is cheap. A class that needs a struct or enum further on gets it built on demand.
	for (FClassRegistrationInfo* Info = GCompiledInClasses; Info; Info = Info->NextRegistered)
	{
		GetPrivateStaticClass(*Info);
	}
	for (FStructRegistrationInfo* Info = GCompiledInStructs; Info; Info = Info->NextRegistered)
	{
		GetPrivateStaticStruct(*Info);
	}
	for (FEnumRegistrationInfo* Info = GCompiledInEnums; Info; Info = Info->NextRegistered)
	{
		GetPrivateStaticEnum(*Info);
	}
}

void FClassRegistry::EnsureBootstrapped()
{
	// A nested call during Bootstrap finds Running and returns, rather than starting over.
	if (GBootstrap == EBootstrap::NotStarted)
	{
		Bootstrap();
	}
}

// The core classes need UClass and a package to exist, and each other: they are made bare, then
// given their class, outer and hash entry, then initialised.
void FClassRegistry::Bootstrap()
{
	GBootstrap = EBootstrap::Running;
	FClassRegistrationInfo* CoreInfos[] = {&Z_Registration_UObject, &Z_Registration_UField, &Z_Registration_UStruct,
		&Z_Registration_UClass, &Z_Registration_UScriptStruct, &Z_Registration_UFunction, &Z_Registration_UEnum,
		&Z_Registration_UPackage, &Z_Registration_UInterface};

	for (FClassRegistrationInfo* Info : CoreInfos)
	{
		// Every object made here is a UClass, whatever class it describes, so the size comes from
		// the UClass record; Info->Size is the size of that class's instances.
		const std::size_t Size = Z_Registration_UClass.Size;
		void* Memory = ::operator new(Size, std::align_val_t{Z_Registration_UClass.Alignment});
		std::memset(Memory, 0, Size);
		FObjectInitializer Initializer;
		Initializer.Memory = Memory;
		Initializer.Name = ReflectedName(Info->NativeName);
		Initializer.Flags = RF_Public | RF_Standalone | RF_MarkAsNative;
		// Hashing waits until the class and outer are set further down.
		Initializer.bHash = false;
		Initializer.Previous = FObjectInitializer::Current();
		// Made current just for the constructor call; restoring Previous afterwards lets an
		// enclosing construction continue with its own initializer.
		FObjectInitializer::Current() = &Initializer;
		UObject* Object = Z_Registration_UClass.Constructor(Memory);
		FObjectInitializer::Current() = Initializer.Previous;
		// From here StaticClass for this type returns the bare object, which the SuperClass calls
		// below rely on.
		StoreRelease(Info->Class, static_cast<UClass*>(Object));
	}

	UClass* ClassClass = Z_Registration_UClass.Class;
	for (FClassRegistrationInfo* Info : CoreInfos)
	{
		UClass* Class = Info->Class;
		// UClass becomes its own class here.
		Class->ClassPrivate = ClassClass;
		// Sizes, constructors and supers are set for all the core classes before CreatePackage,
		// which needs a usable UPackage class.
		Class->SetSuperStruct(Info->SuperClass ? Info->SuperClass() : nullptr);
		Class->SetPropertiesSize(static_cast<int32>(Info->Size), static_cast<int32>(Info->Alignment));
		Class->ClassConstructor = Info->Constructor;
	}

	UPackage* CorePackage = CreatePackage(CorePackageName);
	for (FClassRegistrationInfo* Info : CoreInfos)
	{
		Info->Class->OuterPrivate = CorePackage;
		FUObjectHashTables::Get().AddObject(Info->Class);
		MakePermanent(Info->Class);
	}
	// InitializeClass copies settings from the super, so in CoreInfos each base must stand before
	// the classes derived from it.
	for (FClassRegistrationInfo* Info : CoreInfos)
	{
		InitializeClass(Info->Class, *Info, Info->Class->GetSuperClass());
	}
	GBootstrap = EBootstrap::Done;
}

void FClassRegistry::InitializeClass(UClass* Class, FClassRegistrationInfo& Info, UClass* Super)
{
	// Super must be initialised already. Inherited values are assigned before Info.Register so
	// that the registration body can add to or replace them.
	Class->SetSuperStruct(Super);
	Class->SetNativeName(Info.NativeName);
	Class->SetPropertiesSize(static_cast<int32>(Info.Size), static_cast<int32>(Info.Alignment));
	Class->ClassConstructor = Info.Constructor;
	Class->ClassAddReferencedObjects = Info.AddReferencedObjects;
	Class->ClassFlags = CLASS_Native | CLASS_Intrinsic;
	if (Super)
	{
		// Just the bits in CLASS_Inherit pass down; the super's other flags stay with it.
		Class->ClassFlags = Class->ClassFlags | (Super->ClassFlags & CLASS_Inherit);
		Class->ClassConfigName = Super->ClassConfigName;
		Class->ClassWithin = Super->ClassWithin;
	}
	else
	{
		Class->ClassConfigName = FName("Engine");
		Class->ClassWithin = Class;
	}
	Info.Register(Class);
	Class->ClassFlags = Class->ClassFlags | CLASS_Constructed;
}

UClass* FClassRegistry::GetPrivateStaticClass(FClassRegistrationInfo& Info)
{
	if (UClass* Existing = LoadAcquire(Info.Class))
	{
		return Existing;
	}
	std::lock_guard Lock(RegistryMutex());
	// Another thread may have built the class while this one waited for the lock.
	if (Info.Class)
	{
		return Info.Class;
	}
	EnsureBootstrapped();
	// If the request was for a core class, Bootstrap has just filled this record.
	if (Info.Class)
	{
		return Info.Class;
	}
	// Built first because InitializeClass reads the super's flags, config name and ClassWithin.
	UClass* Super = Info.SuperClass ? Info.SuperClass() : nullptr;
	// The super's registration body may have asked for this class and built it; going on would
	// make a second object for the same record.
	if (Info.Class)
	{
		return Info.Class;
	}
	UClass* Class = static_cast<UClass*>(
		ConstructReflectionObject(UClass::StaticClass(), CreatePackage(Info.PackageName), ReflectedName(Info.NativeName)));
	// Published before registration runs, so members may refer to their own class.
	StoreRelease(Info.Class, Class);
	InitializeClass(Class, Info, Super);
	return Class;
}

UScriptStruct* FClassRegistry::GetPrivateStaticStruct(FStructRegistrationInfo& Info)
{
	if (UScriptStruct* Existing = LoadAcquire(Info.Struct))
	{
		return Existing;
	}
	std::lock_guard Lock(RegistryMutex());
	if (Info.Struct)
	{
		return Info.Struct;
	}
	EnsureBootstrapped();
	UScriptStruct* Struct = static_cast<UScriptStruct*>(ConstructReflectionObject(
		UScriptStruct::StaticClass(), CreatePackage(Info.PackageName), ReflectedName(Info.NativeName)));
	Struct->SetNativeName(Info.NativeName);
	// Published before Register so that a member referring to this struct finds it; otherwise the
	// nested request would construct it again without end.
	StoreRelease(Info.Struct, Struct);
	Info.Register(Struct);
	return Struct;
}

UEnum* FClassRegistry::GetPrivateStaticEnum(FEnumRegistrationInfo& Info)
{
	if (UEnum* Existing = LoadAcquire(Info.Enum))
	{
		return Existing;
	}
	std::lock_guard Lock(RegistryMutex());
	if (Info.Enum)
	{
		return Info.Enum;
	}
	EnsureBootstrapped();
	// Enums keep their prefix in the reflected name ("EBFLineType").
	UEnum* Enum = static_cast<UEnum*>(
		ConstructReflectionObject(UEnum::StaticClass(), CreatePackage(Info.PackageName), FName(Info.NativeName)));
	Enum->SetCppType(Info.NativeName);
	// Set before the body runs, so a lookup of this enum from inside it gets this object.
	StoreRelease(Info.Enum, Enum);
	Info.Register(Enum);
	return Enum;
}
