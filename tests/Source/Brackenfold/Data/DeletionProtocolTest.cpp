/*
 * Pins down who hears of a deletion and when. MarkForDeletion on a polyline tells its inner nodes
 * through OnPreDeletion, while after-deletion notices wait in an FBFEventContext and go out when
 * its scope ends. The tests record what is heard in a vector, so both the order and the absence of
 * a notice can be checked.
 */
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct FGarbageRow
{
	const char* CommandLine;
	bool bGarbageNodeHearsItsDeletion;
};

TEST(DeletionProtocol, StrictDeletionSkipsInnerObjectsAlreadyGarbage)
{
	// The empty command line is the contrast case: without the strict flag a garbage node still
	// goes through its deletion.
	const FGarbageRow Rows[] = {{"-enablefeatures=StrictUObjectDeletion", false}, {"", true}};
	for (const FGarbageRow& Row : Rows)
	{
		SCOPED_TRACE(Row.CommandLine);
		FBFScopedFeatureFlags Flags(Row.CommandLine);
		UBFPolyLineData* Polyline = NewObject<UBFPolyLineData>();
		UBFNodeData* Garbage = NewObject<UBFNodeData>(Polyline);
		UBFNodeData* Live = NewObject<UBFNodeData>(Polyline);
		std::vector<std::string> Heard;
		Garbage->OnPreDeletion.AddLambda([&](UObject*) { Heard.push_back("garbage"); });
		Live->OnPreDeletion.AddLambda([&](UObject*) { Heard.push_back("live"); });
		// Marked before the polyline's deletion starts, so that the deletion meets one garbage
		// node and one live node.
		Garbage->MarkAsGarbage();

		Polyline->MarkForDeletion();
		const std::vector<std::string> Expected =
			Row.bGarbageNodeHearsItsDeletion ? std::vector<std::string>{"garbage", "live"} : std::vector<std::string>{"live"};
		EXPECT_EQ(Heard, Expected);
		EXPECT_EQ(Garbage->IsBeingDeleted(), Row.bGarbageNodeHearsItsDeletion);
	}
}

TEST(DeletionProtocol, AUniqueBroadcastIsQueuedOncePerContextWithItsTraceName)
{
	TBFNamedEvent<> Notice;
	TBFNamedEvent<> Urgent;
	std::vector<std::string> Heard;
	Notice.AddLambda([&]() { Heard.push_back("notice:" + Notice.GetName()); });
	Urgent.AddLambda([&]() { Heard.push_back("urgent"); });
	{
		FBFEventContext Context("Deleting selected objects");
		Notice.SetName("First");
		Context.DeferUniqueBroadcast(Notice, 0);
		Notice.SetName("Second");
		// The second request is dropped along with its new name: the broadcast still runs as
		// First, even though the event was renamed to Second in between.
		Context.DeferUniqueBroadcast(Notice, 0);
		// Queued last but heard first: the higher number, 150 against 0, goes ahead.
		Context.DeferUniqueBroadcast(Urgent, 150);
		EXPECT_EQ(Context.GetDeferredEventName(Notice), "First");
		EXPECT_TRUE(Heard.empty());
	}
	EXPECT_EQ(Heard, (std::vector<std::string>{"urgent", "notice:First"}));
}

TEST(DeletionProtocol, ADeletionNoticeReachesAGarbageObjectButNotACollectedOne)
{
	FBFScopedFeatureFlags Flags("-enablefeatures=StrictUObjectDeletion");
	std::vector<std::string> Heard;
	UBFPolyLineData* Polyline = NewObject<UBFPolyLineData>();
	Polyline->OnAfterDeletionUnique.AddLambda([&]() { Heard.push_back("garbage"); });
	{
		FBFEventContext Context("Deleting selected objects");
		Polyline->MarkForDeletion();
		// The polyline is garbage before the scope ends, yet its notice is still delivered.
		EXPECT_TRUE(Polyline->IsGarbage());
	}
	EXPECT_EQ(Heard, std::vector<std::string>{"garbage"});

	// Deferred notices hold their objects weakly: one collected before the end is not heard.
	UBFPolyLineData* Collected = NewObject<UBFPolyLineData>();
	Collected->OnAfterDeletionUnique.AddLambda([&]() { Heard.push_back("collected"); });
	{
		FBFEventContext Context("Deleting selected objects");
		Collected->MarkForDeletion();
		// Must run inside the scope, while the notice is still waiting; after the scope it would
		// already have been heard.
		CollectGarbage();
	}
	EXPECT_EQ(Heard, std::vector<std::string>{"garbage"});
}
}
