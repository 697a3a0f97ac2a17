// A subscription that merges repeats is called once for a run of changes of one flush that would call
// it for the same target with no other callback between (bf.Broker.MergeRepeats); every other watcher
// hears what it heard node by node. These tests move random nodes of random lines, in random orders,
// with the merging on and off, and compare every callback heard, in order, against the node-by-node
// record with those repeats taken out. That record is made with nothing kept from one changed object
// to the next (bf.Broker.CoalesceDispatch 0), so what the reports keep of their objects' look-ups is
// checked too.
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"

#include "tests/Source/Brackenfold/Events/Support/BrokerTestHelpers.h"
#include "tests/Source/Brackenfold/Events/Support/EventsTestProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr uint16 Geometry = ToMask(EBFDataObjectChangeFlags::Geometry);
constexpr uint16 Shape = ToMask(EBFDataObjectChangeFlags::Shape);

enum class EWatched
{
	Nodes,
	Lines,
	// Everything below the project: a node's change reaches its line's entry too.
	Anything,
};

struct FWatcherKind
{
	const char* Tag;
	EWatched Watched;
	uint16 Mask;
	bool bDeferred;
	bool bMerge;
	uint8 Priority = 2;
	bool bOncePerAction = false;
	// Held by a lifetime that is not a data object.
	bool bWeakLifetime = false;
	// Each call that is no merged repeat subscribes one more deferred watcher of nodes, up to this many.
	int32 SubscribesUpTo = 0;
	// Each call that is no merged repeat ends one of this many watchers of nodes, at once or deferred
	// by turns, subscribed before the moves.
	int32 UnsubscribesUpTo = 0;
};

struct FHeard
{
	std::string Entry;
	// Merged repeats are taken out of the node-by-node record only within one flush.
	int32 Flush = 0;
	bool bMerges = false;
};

// Random moves of random selections on lines of 6 nodes: each a batch in its own action.
std::vector<FHeard> RunMoves(const std::vector<FWatcherKind>& Kinds, uint32 Seed, bool bMerge, bool bReuse = true)
{
	const FScopedConsoleVariable Merge("bf.Broker.MergeRepeats", bMerge ? "1" : "0");
	const FScopedConsoleVariable Reuse("bf.Broker.CoalesceDispatch", bReuse ? "1" : "0");
	FBFEventsTestProject Test;
	UBFDataObjectChangeBroker* Broker = Test.Broker();
	UBFTestProject* Project = Test.Project();
	std::map<const UBFBaseDataObject*, std::string> Names;
	std::vector<UBFTestPolyLine*> Lines;
	for (int32 Line = 0; Line < 5; ++Line)
	{
		Lines.push_back(Test.AddPolyLine(6));
		Names[Lines.back()] = "line" + std::to_string(Line);
		for (std::size_t Node = 0; Node < Lines.back()->Nodes.size(); ++Node)
		{
			Names[Lines.back()->Nodes[Node]] = Names[Lines.back()] + ".node" + std::to_string(Node);
		}
	}

	std::vector<FHeard> Heard;
	int32 Flush = 0;
	// Watchers subscribed by a callback, in the middle of a flush.
	int32 NumLate = 0;
	const std::function<void(int32)> Hear = [&](int32 Late) {
		Broker->Subscribe(Project, TestKey(500 + static_cast<uint32>(Late)))
			.WithFilter()
			.WithClassFilter<UBFTestNode>()
			.OnChangeTypes(Geometry)
			.SetDeferToEventEnd(true)
			.SetCallback([&Heard, &Names, &Flush, Late](UBFBaseDataObject* Target) {
				Heard.push_back(FHeard{"late" + std::to_string(Late) + " " + Names[Target], Flush, false});
			})
			.Done();
	};
	// Watchers of nodes that callbacks end during a flush.
	std::vector<FGuid> Ending;
	int32 NumEnded = 0;
	int32 MostEnding = 0;
	for (const FWatcherKind& Kind : Kinds)
	{
		MostEnding = std::max(MostEnding, Kind.UnsubscribesUpTo);
	}
	for (int32 Index = 0; Index < MostEnding; ++Index)
	{
		Ending.push_back(Broker->Subscribe(Project, TestKey(800 + static_cast<uint32>(Index)))
							 .WithFilter()
							 .WithClassFilter<UBFTestNode>()
							 .OnChangeTypes(Geometry)
							 .SetDeferToEventEnd(Index % 2 == 1)
							 .SetCallback([&Heard, &Names, &Flush, Index](UBFBaseDataObject* Target) {
								 Heard.push_back(FHeard{"ending" + std::to_string(Index) + " " + Names[Target], Flush, false});
							 })
							 .Done());
	}
	UBFTestListener* Listener = NewObject<UBFTestListener>();
	Listener->AddToRoot();
	for (std::size_t Index = 0; Index < Kinds.size(); ++Index)
	{
		const FWatcherKind& Kind = Kinds[Index];
		FBFDataObjectChangeSubscriptionRequest& Request =
			Kind.bWeakLifetime ? Broker->Subscribe(Listener, TestKey(100 + static_cast<uint32>(Index))).WithDescendantFilter(Project)
							   : Broker->Subscribe(Project, TestKey(100 + static_cast<uint32>(Index))).WithFilter();
		if (Kind.Watched == EWatched::Nodes)
		{
			Request.WithClassFilter<UBFTestNode>();
		}
		else if (Kind.Watched == EWatched::Lines)
		{
			Request.WithClassFilter<UBFTestPolyLine>();
		}
		Request.OnChangeTypes(Kind.Mask).WithPriority(Kind.Priority).SetDeferToEventEnd(Kind.bDeferred);
		if (Kind.bOncePerAction)
		{
			Request.HearOncePerAction();
		}
		if (Kind.bMerge)
		{
			Request.MergeRepeats();
		}
		Request
			.SetCallback([&Heard, &Names, &Flush, &Kind, &NumLate, &Hear, &Ending, &NumEnded, Broker](UBFBaseDataObject* Target) {
				const std::string Entry = std::string(Kind.Tag) + " " + Names[Target];
				const bool bRepeat = !Heard.empty() && Heard.back().Entry == Entry && Heard.back().Flush == Flush;
				Heard.push_back(FHeard{Entry, Flush, Kind.bMerge});
				if (!bRepeat && NumLate < Kind.SubscribesUpTo)
				{
					Hear(NumLate++);
				}
				if (!bRepeat && NumEnded < Kind.UnsubscribesUpTo)
				{
					Broker->Unsubscribe(Ending[static_cast<std::size_t>(NumEnded++)]);
				}
			})
			.Done();
	}
	Broker->RequestSnapshotUpdate();

	std::mt19937 Random(Seed);
	for (int32 Move = 0; Move < 12; ++Move)
	{
		// The nodes of some lines, some of each, in line order or shuffled; now and then a node twice
		// in a row, a line itself, or a shape change.
		std::vector<UBFBaseDataObject*> Moved;
		for (UBFTestPolyLine* Line : Lines)
		{
			if (Random() % 3 == 0)
			{
				continue;
			}
			for (UBFTestNode* Node : Line->Nodes)
			{
				if (Random() % 4 != 0)
				{
					Moved.push_back(Node);
					if (Random() % 8 == 0)
					{
						Moved.push_back(Node);
					}
				}
			}
			if (Random() % 4 == 0)
			{
				Moved.push_back(Line);
			}
		}
		if (Random() % 3 == 0)
		{
			std::shuffle(Moved.begin(), Moved.end(), Random);
		}
		const uint16 Flags = Random() % 5 == 0 ? Shape : Geometry;
		const bool bInAction = Random() % 6 != 0;
		{
			std::unique_ptr<FBFEventContext> Action = bInAction ? std::make_unique<FBFEventContext>("Moving") : nullptr;
			{
				++Flush;
				const FBFChangeBrokerBatchScope Batch(Broker);
				for (UBFBaseDataObject* Object : Moved)
				{
					Broker->PublishChange(Object, Flags);
				}
			}
			// What the end of the action calls is no part of the flush.
			++Flush;
		}
		++Flush;
	}
	Listener->RemoveFromRoot();
	return Heard;
}

// The node-by-node record without the calls that repeat the one just before in the same flush, of a
// subscription that merges repeats.
std::vector<std::string> WithoutMergedRepeats(const std::vector<FHeard>& NodeByNode)
{
	std::vector<std::string> Kept;
	for (std::size_t Index = 0; Index < NodeByNode.size(); ++Index)
	{
		const FHeard& Call = NodeByNode[Index];
		const bool bRepeat = Index > 0 && Call.bMerges && NodeByNode[Index - 1].Entry == Call.Entry && NodeByNode[Index - 1].Flush == Call.Flush;
		if (!bRepeat)
		{
			Kept.push_back(Call.Entry);
		}
	}
	return Kept;
}

std::vector<std::string> Entries(const std::vector<FHeard>& Heard)
{
	std::vector<std::string> Result;
	for (const FHeard& Call : Heard)
	{
		Result.push_back(Call.Entry);
	}
	return Result;
}
}

TEST(ChangeBrokerMergedRepeats, RandomMovesHearTheNodeByNodeCallsWithOnlyTheMergedRepeatsTakenOut)
{
	const FWatcherKind LinesMerged{"lines-merged", EWatched::Lines, Geometry | Shape, false, true};
	const FWatcherKind DeferredAll{"deferred", EWatched::Anything, Geometry, true, false};
	const FWatcherKind OncePerAction{"once", EWatched::Anything, Geometry | Shape, true, false, 2, true};
	const FWatcherKind LinesLater{"lines-later", EWatched::Lines, Geometry | Shape, true, false, 0};
	struct FRow
	{
		const char* Name;
		std::vector<FWatcherKind> Watchers;
		// The moves are sure to merge some calls (else only the comparison is asked for).
		bool bMerges;
	};
	const std::vector<FRow> Rows = {
		{"a merging watcher of lines among deferred ones, as the key plan's",
			{OncePerAction, LinesMerged, LinesLater, DeferredAll}, true},
		{"a merging watcher of lines alone", {LinesMerged}, true},
		{"one of a lower priority", {{"lines-merged-1", EWatched::Lines, Geometry, false, true, 1}, DeferredAll}, true},
		{"one held by a lifetime that is not a data object", {{"weak-merged", EWatched::Anything, Geometry, false, true, 2, false, true}}, true},
		{"a watcher of each node at once between its calls",
			{LinesMerged, {"nodes-now", EWatched::Nodes, Geometry | Shape, false, false}, DeferredAll}, false},
		{"two merging watchers of lines in turn", {LinesMerged, {"lines-merged-too", EWatched::Lines, Geometry, false, true, 1}}, false},
		{"a merging watcher of nodes, whose target is the changed node", {{"nodes-merged", EWatched::Nodes, Geometry, false, true}}, true},
		{"a watcher of lines at once that does not merge", {{"lines-now", EWatched::Lines, Geometry, false, false}, OncePerAction}, false},
		{"a merging watcher of lines whose calls subscribe more watchers",
			{{"lines-merged-subscribing", EWatched::Lines, Geometry | Shape, false, true, 2, false, false, 40}, DeferredAll}, true},
		{"a merging watcher of lines whose calls end watchers of nodes",
			{{"lines-merged-ending", EWatched::Lines, Geometry | Shape, false, true, 2, false, false, 0, 12}, DeferredAll}, true},
		{"a merging watcher of nodes whose calls end other watchers of nodes, held by a lifetime that is not a data object",
			{{"weak-nodes-merged-ending", EWatched::Nodes, Geometry, false, true, 2, false, true, 0, 12}, LinesLater}, true},
		// Lines whose nodes' lists repeat from one node to the next, passed over by what each report
		// kept of its node's look-up, while calls change the lists in the middle of the flush.
		{"a merging watcher of lines whose calls both subscribe and end watchers of nodes",
			{{"lines-merged-both", EWatched::Lines, Geometry | Shape, false, true, 2, false, false, 6, 6}, OncePerAction}, true},
		{"a merging watcher of lines, one of a lower priority whose calls end watchers of nodes, and a deferred one",
			{LinesMerged, {"lines-merged-1-ending", EWatched::Lines, Geometry, false, true, 1, false, false, 0, 8}, LinesLater}, false},
		{"a merging watcher of lines among watchers of nodes that hear another kind of change",
			{LinesMerged, {"nodes-shape", EWatched::Nodes, Shape, false, false}, {"nodes-shape-later", EWatched::Nodes, Shape, true, false}}, true},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		bool bMerged = false;
		for (uint32 Seed = 1; Seed <= 6; ++Seed)
		{
			SCOPED_TRACE("seed " + std::to_string(Seed));
			const std::vector<FHeard> NodeByNode = RunMoves(Row.Watchers, Seed, /*bMerge=*/false, /*bReuse=*/false);
			const std::vector<std::string> Expected = WithoutMergedRepeats(NodeByNode);
			EXPECT_EQ(Entries(RunMoves(Row.Watchers, Seed, /*bMerge=*/false)), Entries(NodeByNode));
			EXPECT_EQ(Entries(RunMoves(Row.Watchers, Seed, /*bMerge=*/true)), Expected);
			bMerged = bMerged || Expected.size() < NodeByNode.size();
		}
		EXPECT_TRUE(bMerged || !Row.bMerges) << "the moves merge what the row is meant to show";
	}
}
