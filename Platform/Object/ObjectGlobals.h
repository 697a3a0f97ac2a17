// Making and finding objects.
//
// NewObject<T>(Outer, Name, Flags) makes an object of T (or of a class derived from T given at run
// time). With no outer the object goes into the transient package; with no name it gets a fresh name
// unique in its outer ("ClassName_N"). The memory is zero-filled, then the native constructor runs.
#pragma once

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Reflection/Class.h"

#include <string_view>

struct FStaticConstructObjectParameters
{
	explicit FStaticConstructObjectParameters(UClass* InClass)
		: Class(InClass)
	{
	}

	UClass* Class;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags SetFlags = RF_NoFlags;
};

// The one place objects are made. Null, with an ensure report, for a class that cannot be made
// (abstract, no native constructor) or an outer the class may not live in.
UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

// "Base_N" with the class's next free number, where Base is BaseName or the class name.
FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName = NAME_None);

template <typename T>
T* NewObject(UObject* Outer = nullptr, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	FStaticConstructObjectParameters Params(T::StaticClass());
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

// An object of Class, which must be T or derived from it.
template <typename T>
T* NewObject(UObject* Outer, const UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	if (Class == nullptr || !BF_ENSURE_MSGF(Class->IsChildOf(T::StaticClass()), "NewObject of a class that is not a %s",
								T::StaticClass()->GetName().c_str()))
	{
		return nullptr;
	}
	FStaticConstructObjectParameters Params(const_cast<UClass*>(Class));
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

// The class default object of T.
template <typename T>
const T* GetDefault()
{
	return static_cast<const T*>(T::StaticClass()->GetDefaultObject());
}
template <typename T>
T* GetMutableDefault()
{
	return static_cast<T*>(T::StaticClass()->GetDefaultObject());
}

// By name in an outer, or by path name ("/Script/Pkg.Object:Inner") with no outer; a name with
// dots is taken as a path below Outer. Only objects of Class (or derived, unless bExactClass)
// count. Garbage objects are found too; objects waiting for destruction are not.
UObject* StaticFindObject(const UClass* Class, const UObject* Outer, std::string_view NameOrPath, bool bExactClass = false);
UObject* StaticFindObjectFast(const UClass* Class, const UObject* Outer, FName Name, bool bExactClass = false);

template <typename T>
T* FindObject(const UObject* Outer, std::string_view NameOrPath, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, NameOrPath, bExactClass));
}

// The first object of the class with that short name anywhere (a walk over all objects).
UObject* StaticFindFirstObject(const UClass* Class, FName Name);
template <typename T>
T* FindFirstObject(FName Name)
{
	return static_cast<T*>(StaticFindFirstObject(T::StaticClass(), Name));
}
