// FBFTypedObjectRegistry: objects registered by their class, and polylines also by the pair of
// their class and their role component's class (which refines what a polyline is). Filled by its
// owner; the classes of the pair are held weakly, so a key whose class is gone matches only a
// null class.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Object/Reflection/Class.h"

#include <vector>

class UObject;

struct FBFTypedObjectRoleKey
{
	TWeakObjectPtr<UClass> ObjectClass;
	TWeakObjectPtr<UClass> RoleClass;

	friend bool operator==(const FBFTypedObjectRoleKey& A, const FBFTypedObjectRoleKey& B)
	{
		return A.ObjectClass.Get() == B.ObjectClass.Get() && A.RoleClass.Get() == B.RoleClass.Get();
	}
	friend uint32 GetTypeHash(const FBFTypedObjectRoleKey& Key)
	{
		return HashCombine(PointerHash(Key.ObjectClass.Get()), PointerHash(Key.RoleClass.Get()));
	}
};

struct FBFTypedObjectRegistry
{
	TMap<const UClass*, std::vector<TWeakObjectPtr<UObject>>> ObjectsByClass;
	TMap<FBFTypedObjectRoleKey, std::vector<TWeakObjectPtr<UObject>>> PolylinesByRole;

	// Whether the object is registered under its class, or (a polyline) under its class and its
	// role's class.
	[[nodiscard]] bool Contains(const UObject* Object) const;
};
