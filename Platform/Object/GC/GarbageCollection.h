// The mark-and-sweep collector. Roots are the root set (AddToRoot), objects carrying any of the
// keep flags, and FGCObject referencers. Marking follows the outer of each reached object, the
// class's AddReferencedObjects and the reflected strong references (single, arrays, sets, maps,
// structs holding them). A reflected reference to an object marked as garbage is cleared (a set
// element or map key that was such a reference is removed), so garbage objects are destroyed unless
// a root or a stable reference (an outer, a rooted object) still holds them. Unreached objects get
// BeginDestroy, then FinishDestroy and their memory back once IsReadyForFinishDestroy allows (an
// object that is not ready keeps its outers waiting too; they are asked again at the next
// collection). Game thread only, between frames or on demand.
#pragma once

#include "Platform/Core/Delegates/MulticastDelegate.h"
#include "Platform/Object/ObjectFlags.h"

struct FGarbageCollectionStats
{
	int32 NumReached = 0;
	int32 NumDestroyed = 0;
	int32 NumPendingDestruction = 0;
	int32 NumClearedReferences = 0;
};

// Runs one full collection and returns what it did.
FGarbageCollectionStats CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags);

bool IsGarbageCollecting();

struct FCoreUObjectDelegates
{
	static TMulticastDelegate<void()>& GetPreGarbageCollect();
	static TMulticastDelegate<void()>& GetPostGarbageCollect();
};
