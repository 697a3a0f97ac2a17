/*
 * Reads two console switches for the change broker's dispatches and keeps a process-wide count
 * that moves with garbage collection, so that a stamp holding an earlier count no longer matches.
 */
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDispatchMemo.h"

#include "Platform/Core/Misc/ConsoleVariables.h"
#include "Platform/Object/GC/GarbageCollection.h"

namespace
{
// Never destroyed: a broker may still dispatch while the program's statics go.
TAutoConsoleVariable<bool>& CVarCoalesceDispatch = *new TAutoConsoleVariable<bool>("bf.Broker.CoalesceDispatch", true,
	"Let the change broker reuse what it found about a watcher for the next changed objects while nothing it depends on changed",
	ECVF_SetByConsole);

TAutoConsoleVariable<bool>& CVarMergeRepeats = *new TAutoConsoleVariable<bool>("bf.Broker.MergeRepeats", true,
	"Let a flush call a subscription that merges repeats once for a run of changes that would call it again and again for one target",
	ECVF_SetByConsole);

// Game thread only, as the collector.
uint64 Collections = 0;
}

bool BFDispatchMemo::IsOn()
{
	return CVarCoalesceDispatch.GetValueOnGameThread();
}

bool BFDispatchMemo::IsMergingRepeats()
{
	return CVarMergeRepeats.GetValueOnGameThread();
}

uint64 BFDispatchMemo::NumCollections()
{
	// The static's initializer hooks the collector once, on the first call; earlier collections go
	// uncounted, which is harmless to stamps compared only for equality.
	static const bool bCounting = [] {
		// Counting both ends takes 0 to 2 over one collection, so an answer stamped 1 in between
		// goes stale too.
		FCoreUObjectDelegates::GetPreGarbageCollect().AddLambda([] { ++Collections; });
		FCoreUObjectDelegates::GetPostGarbageCollect().AddLambda([] { ++Collections; });
		return true;
	}();
	(void)bCounting;
	return Collections;
}
