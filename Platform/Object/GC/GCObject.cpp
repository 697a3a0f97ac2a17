/*
 * Tracks FGCObject instances in one mutex-guarded list: constructors append, the destructor
 * removes, and ForEachReferencer visits a copy.
 */
#include "Platform/Object/GC/GCObject.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace
{
	struct FReferencers
	{
		std::mutex Mutex;
		std::vector<FGCObject*> List;
	};

	FReferencers& GetReferencers()
	{
		// Never destroyed: referencers with static storage unregister during exit.
		static FReferencers* Referencers = new FReferencers();
		return *Referencers;
	}

	void Register(FGCObject* Object)
	{
		FReferencers& Referencers = GetReferencers();
		std::lock_guard Lock(Referencers.Mutex);
		Referencers.List.push_back(Object);
	}
}

FGCObject::FGCObject()
{
	Register(this);
}

// A copy is a separate referencer and needs its own entry.
FGCObject::FGCObject(const FGCObject&)
{
	Register(this);
}

FGCObject::~FGCObject()
{
	FReferencers& Referencers = GetReferencers();
	std::lock_guard Lock(Referencers.Mutex);
	const auto Found = std::find(Referencers.List.rbegin(), Referencers.List.rend(), this);
	if (Found != Referencers.List.rend())
	{
		// A reverse iterator's base is one element further on, hence std::next before converting.
		Referencers.List.erase(std::next(Found).base());
	}
}

void FGCObject::ForEachReferencer(TFunctionRef<void(FGCObject*)> Visit)
{
	// Visiting a copy leaves the mutex free, so Visit may construct an FGCObject without
	// deadlocking.
	std::vector<FGCObject*> Snapshot;
	{
		FReferencers& Referencers = GetReferencers();
		std::lock_guard Lock(Referencers.Mutex);
		Snapshot = Referencers.List;
	}
	for (FGCObject* Referencer : Snapshot)
	{
		Visit(Referencer);
	}
}
