// The queue of outgoing change paths: an equal path that already waits is not queued again.
#include "Source/BrackenfoldCrdt/Public/Crdt/BFOutgoingChangeQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// All rooted paths in these tests share this project id, so two paths from PathOf can differ only
// in their segments or in whether they have a root.
const FGuid ProjectId(1, 2, 3, 4);

struct FSegmentText
{
	std::string Key;
	// A negative index marks a plain key. PathOf takes an index from 0 up as part of the same
	// segment, so {"levels", 3} is one segment while {"levels"}, {"3"} are two.
	int32 Index = -1;
};

// A path from the project's root through the given keys and indices.
FBFCrdtChangePath PathOf(const std::vector<FSegmentText>& Segments, bool bWithRoot = true)
{
	FBFCrdtChangePath Path;
	if (bWithRoot)
	{
		// The callback hands back an empty pointer: the tests compare paths and need no project
		// object behind the root.
		Path.InitRoot(ProjectId, [] { return std::shared_ptr<FBFSchemaObject>(); });
	}
	for (const FSegmentText& Segment : Segments)
	{
		if (Segment.Index >= 0)
		{
			Path.AddKeyAndIndex(Segment.Key, Segment.Index, nullptr, nullptr);
		}
		else
		{
			Path.AddKey(Segment.Key, nullptr, nullptr);
		}
	}
	return Path;
}
}

TEST(OutgoingChangeQueue, APathEqualToOneWaitingIsNotQueuedAgain)
{
	// Second is offered while buildings/b1/polylines/p1 waits, and bQueued is the answer expected
	// from that second Add.
	const struct
	{
		const char* Name;
		std::vector<FSegmentText> Second;
		bool bSecondWithRoot;
		bool bQueued;
	} Cases[] = {
		{"the same path", {{"buildings"}, {"b1"}, {"polylines"}, {"p1"}}, true, false},
		{"keys in another letter case", {{"Buildings"}, {"B1"}, {"POLYLINES"}, {"p1"}}, true, false},
		{"another object", {{"buildings"}, {"b1"}, {"polylines"}, {"p2"}}, true, true},
		{"a path below it", {{"buildings"}, {"b1"}, {"polylines"}, {"p1"}, {"nodes"}}, true, true},
		{"a path above it", {{"buildings"}, {"b1"}, {"polylines"}}, true, true},
		{"an equal path without a root", {{"buildings"}, {"b1"}, {"polylines"}, {"p1"}}, false, true},
	};
	// Each path queued as it is, or with its form kept by the sender.
	const auto AddAs = [](FBFOutgoingChangeQueue& Queue, const FBFCrdtChangePath& Path, bool bWithForm) {
		// Both overloads of Add must give the same answer, whether the queue is handed a form made
		// by FormOf or only the path.
		return bWithForm ? Queue.Add(Path, FBFOutgoingChangeQueue::FormOf(Path)) : Queue.Add(Path);
	};
	for (const auto& Case : Cases)
	{
		// The two loops give four pairings, so a path added with its form is also compared with
		// one added without, in either order.
		for (const bool bFirstWithForm : {false, true})
		{
			for (const bool bSecondWithForm : {false, true})
			{
				// A new queue for each pairing, so exactly one path waits when the second is
				// offered.
				FBFOutgoingChangeQueue Queue;
				EXPECT_TRUE(AddAs(Queue, PathOf({{"buildings"}, {"b1"}, {"polylines"}, {"p1"}}), bFirstWithForm));
				const FBFCrdtChangePath Second = PathOf(Case.Second, Case.bSecondWithRoot);
				EXPECT_EQ(AddAs(Queue, Second, bSecondWithForm), Case.bQueued) << Case.Name << bFirstWithForm << bSecondWithForm;
				// A wrong size ends the test here, before front() and back() are read.
				ASSERT_EQ(Queue.Get().size(), Case.bQueued ? 2u : 1u) << Case.Name;
				EXPECT_EQ(Queue.Get().back().Segments, Case.bQueued ? Second.Segments : Queue.Get().front().Segments) << Case.Name;
			}
		}
	}

	FBFOutgoingChangeQueue Queue;
	// An index counts as part of the segment: levels 3 is refused the second time, levels 4 is
	// queued.
	EXPECT_TRUE(Queue.Add(PathOf({{"levels", 3}})));
	EXPECT_FALSE(Queue.Add(PathOf({{"levels", 3}})));
	EXPECT_TRUE(Queue.Add(PathOf({{"levels", 4}})));
	EXPECT_TRUE(Queue.Add(PathOf({{"levels"}, {"3"}}))) << "a key never equals an index";
}

TEST(OutgoingChangeQueue, ManyWaitingPathsAreAllFoundAgain)
{
	FBFOutgoingChangeQueue Queue;
	for (int32 Index = 0; Index < 500; ++Index)
	{
		EXPECT_TRUE(Queue.Add(PathOf({{"polylines"}, {"p" + std::to_string(Index)}})));
	}
	for (int32 Index = 0; Index < 500; ++Index)
	{
		// Looked up only after all 500 wait, and in upper case, so "P7" must find "p7" and not
		// "p70".
		EXPECT_FALSE(Queue.Add(PathOf({{"POLYLINES"}, {"P" + std::to_string(Index)}}))) << Index;
	}
	EXPECT_EQ(Queue.Get().size(), 500u);
}

TEST(OutgoingChangeQueue, APathWithoutARootHoldsNoPlaceAndTakingOrClearingForgetsWhatWaited)
{
	FBFOutgoingChangeQueue Queue;
	// An equal rootless path is accepted twice, and neither entry blocks the rooted path added
	// next, which makes three entries.
	EXPECT_TRUE(Queue.Add(PathOf({{"sites"}, {"s1"}}, /*bWithRoot=*/false)));
	EXPECT_TRUE(Queue.Add(PathOf({{"sites"}, {"s1"}}, /*bWithRoot=*/false)));
	EXPECT_TRUE(Queue.Add(PathOf({{"sites"}, {"s1"}}))) << "the rootless ones are dropped when taken";
	EXPECT_FALSE(Queue.Add(PathOf({{"sites"}, {"s1"}})));

	const std::vector<FBFCrdtChangePath> Taken = Queue.Take();
	// The size is asserted because entries 0 and 2 are read next; they also show that Take keeps
	// the order of adding.
	ASSERT_EQ(Taken.size(), 3u);
	EXPECT_FALSE(Taken[0].HasRoot());
	EXPECT_TRUE(Taken[2].HasRoot());
	EXPECT_TRUE(Queue.Get().empty());
	EXPECT_TRUE(Queue.Add(PathOf({{"sites"}, {"s1"}}))) << "what was taken no longer waits";

	Queue.Clear();
	EXPECT_TRUE(Queue.Get().empty());
	// Accepted only if Clear forgets the path for comparison too, and does not merely empty the
	// list.
	EXPECT_TRUE(Queue.Add(PathOf({{"sites"}, {"s1"}})));
}
