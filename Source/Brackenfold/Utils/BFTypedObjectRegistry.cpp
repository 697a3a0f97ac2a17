/*
 * Tells whether an object is registered by picking the list for its class, and the list for its
 * class and role, and scanning both for the object itself. Key equality and hashing go through the
 * same class resolution, which the role map needs to find its keys.
 */
#include "Source/Brackenfold/Utils/BFTypedObjectRegistry.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Object.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"

#include <algorithm>

namespace
{
bool Holds(const std::vector<TWeakObjectPtr<UObject>>* Objects, const UObject* Object)
{
	// An entry whose object is gone reads as null and cannot match, because Contains turns null
	// objects away before it gets here.
	return Objects != nullptr &&
		std::any_of(Objects->begin(), Objects->end(), [Object](const TWeakObjectPtr<UObject>& Each) { return Each.Get() == Object; });
}
}

namespace
{
UClass* ResolveDataClass(const TWeakObjectPtr<UClass>& Class)
{
	return TSubclassOf<UBFBaseDataObject>(Class.Get()).Get();
}
}

bool operator==(const FBFTypedObjectRoleKey& A, const FBFTypedObjectRoleKey& B)
{
	return ResolveDataClass(A.ObjectClass) == ResolveDataClass(B.ObjectClass) && ResolveDataClass(A.RoleClass) == ResolveDataClass(B.RoleClass);
}

uint32 GetTypeHash(const FBFTypedObjectRoleKey& Key)
{
	// Must resolve the classes just as the equality does: two keys with different classes that
	// both resolve to null are equal, so they need the same hash.
	return HashCombine(PointerHash(ResolveDataClass(Key.ObjectClass)), PointerHash(ResolveDataClass(Key.RoleClass)));
}

bool FBFTypedObjectRegistry::Contains(const UObject* Object) const
{
	if (Object == nullptr)
	{
		return false;
	}
	UClass* ObjectClass = Object->GetClass();
	// Looks up the object's exact class; a list kept under a parent class is not searched.
	const bool bByClass = Holds(ObjectsByClass.Find(ObjectClass), Object);
	UClass* RoleClass = nullptr;
	if (const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Object); Polyline != nullptr && Polyline->GetRoleComponent() != nullptr)
	{
		RoleClass = Polyline->GetRoleComponent()->GetClass();
	}
	// An object that is no polyline, or a polyline without a role component, is looked up with a
	// null role class.
	const bool bByRole = Holds(PolylinesByRole.Find(FBFTypedObjectRoleKey{ObjectClass, RoleClass}), Object);
	return bByClass || bByRole;
}
