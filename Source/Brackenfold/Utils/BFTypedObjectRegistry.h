// FBFTypedObjectRegistry: objects registered by their class, and polylines also by the pair of
// their class and their role component's class (which refines what a polyline is). Filled by its
// owner. Class keys resolve first: a class that is not a data-object class reads as none, so all
// such classes are one key. The classes of the pair are held weakly, so a key whose class is gone
// matches only a null class.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Object/Pointers/SubclassOf.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Object/Reflection/Class.h"

#include <vector>

class UBFBaseDataObject;
class UObject;

struct FBFTypedObjectRoleKey
{
	TWeakObjectPtr<UClass> ObjectClass;
	TWeakObjectPtr<UClass> RoleClass;

	friend bool operator==(const FBFTypedObjectRoleKey& A, const FBFTypedObjectRoleKey& B);
	friend uint32 GetTypeHash(const FBFTypedObjectRoleKey& Key);
};

struct FBFTypedObjectRegistry
{
	TMap<TSubclassOf<UBFBaseDataObject>, std::vector<TWeakObjectPtr<UObject>>> ObjectsByClass;
	TMap<FBFTypedObjectRoleKey, std::vector<TWeakObjectPtr<UObject>>> PolylinesByRole;

	// Whether the object is registered under its class, or (a polyline) under its class and its
	// role's class.
	[[nodiscard]] bool Contains(const UObject* Object) const;
};
