/*
 * Checks how an event context gathers the deferred work of one action and records its events as a
 * graph, and how named events behave with and without a context. Most tests open a context in an
 * inner block, queue or broadcast there, and look at the results after the block, because closing
 * the context is what runs the deferred work. The calling thread has one current context at a
 * time: a nested one takes over and gives the outer one back. The last tests need no context and
 * cover how names and handlers are kept.
 */
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventName.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"

#include "Source/Brackenfold/Utils/BFDebug.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "tests/Source/Brackenfold/Events/Support/BrokerTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Direct children only, in the order they were recorded.
std::vector<std::string> ChildNames(const FBFEvent& Event)
{
	std::vector<std::string> Names;
	for (const std::shared_ptr<FBFEvent>& Child : Event.Children)
	{
		Names.push_back(Child->Name);
	}
	return Names;
}

}

TEST(EventContext, NoContextRecordsNothingAndNoticesFireAtOnce)
{
	// The rest of the test relies on this: a context left open on this thread would record the
	// scope and hold back the notice.
	EXPECT_FALSE(FBFEventContext::IsActive());
	FBFScopedEvent Scope("Outside::Anything");
	EXPECT_EQ(Scope.GetEvent(), nullptr);

	TBFNamedEvent<int32> Event;
	std::vector<int32> Heard;
	Event.AddLambda([&Heard](int32 Value) { Heard.push_back(Value); });
	Event.BroadcastOrDefer("Test::Outside::Event", BFDeferPriority::Notice, 7);
	EXPECT_EQ(Heard, std::vector<int32>{7});
}

TEST(EventContext, DeferredCallsRunByPriorityWhateverTheQueueOrder)
{
	// The same three priorities queued in ascending, mixed and descending order. Several orders
	// are needed, since a plain first-in or last-in queue would pass for one of them.
	const std::array<std::array<int32, 3>, 4> Orders = {{{0, 50, 150}, {150, 0, 50}, {50, 150, 0}, {150, 50, 0}}};
	for (const std::array<int32, 3>& Order : Orders)
	{
		std::vector<int32> Ran;
		std::array<int32, 3> Owners{};
		{
			auto Context = std::make_shared<FBFEventContext>("Priorities");
			EXPECT_TRUE(FBFEventContext::IsActive());
			for (std::size_t Index = 0; Index < Order.size(); ++Index)
			{
				const int32 Priority = Order[Index];
				// Priority is captured by value because the work runs after the loop has ended.
				// Each entry has its own owner, or just the first would be kept.
				Context->DeferToEnd(&Owners[Index], Priority, [&Ran, Priority]() { Ran.push_back(Priority); });
			}
			EXPECT_TRUE(Ran.empty());
		}
		EXPECT_EQ(Ran, (std::vector<int32>{150, 50, 0})) << Order[0] << " " << Order[1] << " " << Order[2];
		EXPECT_FALSE(FBFEventContext::IsActive());
	}
}

TEST(EventContext, OneOwnerRunsOnceWithItsFirstPriority)
{
	std::vector<std::string> Ran;
	int32 Owner = 0;
	int32 Other = 0;
	{
		FBFEventContext Context("Same owner");
		Context.DeferToEnd(&Owner, 0, [&Ran]() { Ran.push_back("first"); });
		Context.DeferToEnd(&Other, 50, [&Ran]() { Ran.push_back("other"); });
		Context.DeferToEnd(&Owner, 150, [&Ran]() { Ran.push_back("second"); });
	}
	// The owner's second request is dropped whole, its priority included. Had 150 replaced the
	// first 0, the owner would have run ahead of the other one at 50.
	EXPECT_EQ(Ran, (std::vector<std::string>{"other", "first"}));
}

TEST(EventContext, RedeferringTheRunningOwnerIsDroppedAnotherOwnerRuns)
{
	std::vector<std::string> Ran;
	int32 Owner = 0;
	int32 Other = 0;
	std::shared_ptr<FBFEvent> Root;
	{
		FBFEventContext Context("Redefer");
		Root = Context.GetRootEvent();
		Context.DeferToEnd(&Owner, 0, [&]() {
			Ran.push_back("owner");
			// The context is still the current one while it runs its deferred work, so that work
			// can queue more.
			FBFEventContext* Current = FBFEventContext::GetThreadContext();
			ASSERT_EQ(Current, &Context);
			// Dropped because this owner's work is the one running; otherwise work that queues
			// itself would keep the context from ever finishing. The request of the other owner is
			// still taken and runs in the same closing.
			Current->DeferToEnd(&Owner, 0, [&Ran]() { Ran.push_back("owner again"); });
			Current->DeferToEnd(&Other, 0, [&Ran]() { Ran.push_back("other"); });
		});
	}
	EXPECT_EQ(Ran, (std::vector<std::string>{"owner", "other"}));
	EXPECT_EQ(Root->bRepeatedDeferralDropped, 1);
}

TEST(EventContext, JoinedEventsAreOneNodeUnderEveryParent)
{
	FBFEventContext Context("Joining");
	std::shared_ptr<FBFEvent> First;
	std::shared_ptr<FBFEvent> Second;
	std::shared_ptr<FBFEvent> ParentA;
	std::shared_ptr<FBFEvent> ParentB;
	{
		FBFScopedEvent Parent("Parent::A");
		ParentA = Parent.GetEvent();
		// Declared after its parent and so closed before it, which keeps the scopes properly
		// nested.
		FBFScopedEvent Joined("A", /*bJoinExisting=*/true);
		First = Joined.GetEvent();
	}
	{
		FBFScopedEvent Parent("Parent::B");
		ParentB = Parent.GetEvent();
		// Differs from the first name only in case and still joins the same event, which keeps its
		// first spelling, "A".
		FBFScopedEvent Joined("a", /*bJoinExisting=*/true);
		Second = Joined.GetEvent();
	}
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First, Second);
	EXPECT_EQ(First->bShared, 1);
	EXPECT_EQ(First->Name, "A");
	EXPECT_TRUE(ParentA->Children.Contains(First));
	EXPECT_TRUE(ParentB->Children.Contains(First));
	// The joined event hangs under the two parents and not under the root as well.
	EXPECT_EQ(ChildNames(*Context.GetRootEvent()), (std::vector<std::string>{"Parent::A", "Parent::B"}));
	EXPECT_EQ(Context.GetCurrentEvent(), Context.GetRootEvent());
}

TEST(EventContext, DeferredWorkRecordsUnderTheEventThatQueuedIt)
{
	std::shared_ptr<FBFEvent> Queuing;
	int32 Owner = 0;
	TBFNamedEvent<> Notice;
	{
		FBFEventContext Context("Queued under E");
		{
			FBFScopedEvent Scope("E");
			Queuing = Scope.GetEvent();
			// Queued while E is open but run after E has closed. What it broadcasts must still be
			// recorded under E, so the graph shows where the work came from.
			Context.DeferToEnd(&Owner, 0, [&Notice]() { Notice.Broadcast("Deferred::Work::Notice"); });
		}
		EXPECT_TRUE(Queuing->Children.IsEmpty());
	}
	EXPECT_EQ(ChildNames(*Queuing), (std::vector<std::string>{"Deferred::Work::Notice"}));
	EXPECT_EQ(Notice.GetName(), "Deferred::Work::Notice");
}

TEST(EventContext, NamedEventDefersOncePerAction)
{
	TBFNamedEvent<int32> Event("Test::Event");
	std::vector<int32> Heard;
	Event.AddLambda([&Heard](int32 Value) { Heard.push_back(Value); });
	{
		FBFEventContext Context("Deferrable");
		Event.BroadcastOrDefer("Test::Defer::Event", BFDeferPriority::Notice, 1);
		// Dropped, as one event waits at most once per action. The call already waiting keeps its
		// own argument, so handlers hear 1 and not 2.
		Event.BroadcastOrDefer("Test::Defer::Event", BFDeferPriority::Notice, 2);
		EXPECT_TRUE(Heard.empty());
	}
	EXPECT_EQ(Heard, std::vector<int32>{1});
}

TEST(EventContext, NestedContextGivesBackTheOuterOne)
{
	std::vector<std::string> Ran;
	int32 OuterOwner = 0;
	int32 InnerOwner = 0;
	{
		FBFEventContext Outer("Outer");
		Outer.DeferToEnd(&OuterOwner, 0, [&Ran]() { Ran.push_back("outer"); });
		{
			FBFEventContext Inner("Inner");
			EXPECT_EQ(FBFEventContext::GetThreadContext(), &Inner);
			Inner.DeferToEnd(&InnerOwner, 0, [&Ran]() { Ran.push_back("inner"); });
		}
		// The inner context runs its own work when it closes and leaves the outer one's waiting.
		EXPECT_EQ(Ran, std::vector<std::string>{"inner"});
		EXPECT_EQ(FBFEventContext::GetThreadContext(), &Outer);

		// The outer one still gathers work of its own action.
		int32 Late = 0;
		// Goes through the thread's current context and not through Outer by name, to show that
		// the outer one is truly back in use.
		FBFEventContext::GetThreadContext()->DeferToEnd(&Late, 0, [&Ran]() { Ran.push_back("late"); });
		EXPECT_EQ(Ran.size(), 1u);
	}
	// "outer" and "late" have the same priority and run in the order they were queued.
	EXPECT_EQ(Ran, (std::vector<std::string>{"inner", "outer", "late"}));
	EXPECT_FALSE(FBFEventContext::IsActive());
}

TEST(EventContext, OnlyLogValueOneKeepsTheGraph)
{
	struct FCase
	{
		const char* Value;
		std::size_t Growth;
	};
	// The value is compared with one and not just with zero: "2" keeps no graph either.
	for (const FCase& Case : {FCase{"1", 1}, FCase{"2", 0}, FCase{"0", 0}})
	{
		FScopedConsoleVariable Log("bf.EventGraphs.Log", Case.Value);
		// A null variable means that no console variable has this name, and the cases would then
		// test nothing.
		ASSERT_NE(Log.Variable, nullptr);
		// The log is shared by all contexts, so the check is on its growth and not on its size.
		const std::size_t Before = FBFEventContext::GetEventGraphLog().size();
		{
			FBFEventContext Context("Logged");
		}
		EXPECT_EQ(FBFEventContext::GetEventGraphLog().size() - Before, Case.Growth) << Case.Value;
	}
}

TEST(EventContext, ExpensiveLoggingFollowsItsFeatureFlag)
{
	{
		FBFScopedFeatureFlags Flags("-disablefeatures=DevelopmentExpensiveLogging");
		EXPECT_FALSE(BFDebug::IsExpensiveLoggingEnabled());
	}
	// Set after the first flags have gone out of scope, so the two settings never overlap.
	FBFScopedFeatureFlags Flags("-enablefeatures=DevelopmentExpensiveLogging");
	EXPECT_TRUE(BFDebug::IsExpensiveLoggingEnabled());
}

TEST(EventContext, ARepeatedRequestJoinsItsEventUnderEachNewParentAndIsHeardOnce)
{
	TBFNamedEvent<int32> Notice;
	std::vector<int32> Heard;
	Notice.AddLambda([&Heard](int32 Value) { Heard.push_back(Value); });
	std::shared_ptr<FBFEvent> Root;
	std::shared_ptr<FBFEvent> Other;
	{
		FBFEventContext Context("Requests");
		Root = Context.GetRootEvent();
		// Four requests in all, two under the root and two under Other::Scope. Each parent gets
		// the event as a child once, both children are the same event, and handlers hear just the
		// first value, 1.
		Notice.JoinAndBroadcastOrDefer("Site::Notice", BFDeferPriority::Pipelines, 1);
		Notice.JoinAndBroadcastOrDefer("Site::Notice", BFDeferPriority::Pipelines, 2);
		{
			FBFScopedEvent Scope("Other::Scope");
			Other = Scope.GetEvent();
			Notice.JoinAndBroadcastOrDefer("Site::Notice", BFDeferPriority::Pipelines, 3);
			Notice.JoinAndBroadcastOrDefer("Site::Notice", BFDeferPriority::Pipelines, 4);
		}
		EXPECT_TRUE(Heard.empty());
	}
	EXPECT_EQ(Heard, std::vector<int32>{1});
	EXPECT_EQ(ChildNames(*Root), (std::vector<std::string>{"Site::Notice", "Other::Scope"}));
	ASSERT_EQ(ChildNames(*Other), std::vector<std::string>{"Site::Notice"});
	EXPECT_EQ(*Other->Children.begin(), *Root->Children.begin());
}

TEST(EventName, OneTextIsKeptOnceAndABufferReusedForAnotherTextIsReadAgain)
{
	const std::string Text = "UBFNodeData::SetNodeCoords::OnChanged";
	const FBFEventName FromLiteral("UBFNodeData::SetNodeCoords::OnChanged");
	const FBFEventName FromString(Text);
	// Compares addresses: both names refer to one stored text, whether made from a literal or from
	// a string.
	EXPECT_EQ(&FromLiteral.Get(), &FromString.Get());
	EXPECT_EQ(FromLiteral, Text);
	EXPECT_EQ(std::string(FromString), Text);

	char Buffer[] = "Buffer::First";
	const FBFEventName First(Buffer);
	// Copies 14 characters, the closing zero included; both texts have the same length, so the
	// buffer is filled exactly.
	std::copy_n("Buffer::Other", sizeof(Buffer), Buffer);
	// Same address, new text: a look-up that trusted the address alone would give back
	// "Buffer::First". The name made earlier must keep its own text as well.
	const FBFEventName Other(Buffer);
	EXPECT_EQ(First, "Buffer::First");
	EXPECT_EQ(Other, "Buffer::Other");
}

// An event keeps its handlers and name text apart from itself until it needs them: its name and
// what its handlers hear read the same for an event bound from the start, one bound only after the
// steps, and copies of either.
TEST(NamedEvent, NamesAndHandlersReadTheSameWhetherBoundEarlyLateOrCopied)
{
	using FEvent = TBFNamedEvent<int32>;
	// Put together at run time, so that this name does not come from a literal.
	std::string Built = "Built::";
	Built += "Name";
	struct FStep
	{
		const char* What;
		std::function<void(FEvent&)> Apply;
		std::string Name;
	};
	// Each step is applied to an event with a handler and to one without, and Name is what both
	// must then read. The steps move between literal and built names to show that the latest one
	// wins.
	const std::vector<FStep> Steps = {
		{"nothing yet", [](FEvent&) {}, ""},
		{"a literal name", [](FEvent& Event) { Event.SetName("Owner::Event"); }, "Owner::Event"},
		{"an unseen site", [](FEvent& Event) { Event.BroadcastWhereSeen("Site::Quiet::Event", 1); }, "Site::Quiet::Event"},
		{"a built name", [&Built](FEvent& Event) { Event.SetName(Built); }, "Built::Name"},
		{"a literal broadcast", [](FEvent& Event) { Event.Broadcast("Site::Loud::Event", 2); }, "Site::Loud::Event"},
		{"the unseen site again", [](FEvent& Event) { Event.BroadcastWhereSeen("Site::Quiet::Event", 3); }, "Site::Quiet::Event"},
		{"a broadcast of a built name", [&Built](FEvent& Event) { Event.Broadcast(std::string_view(Built), 4); }, "Built::Name"},
		{"a literal name after a built one", [](FEvent& Event) { Event.SetName("Owner::Event"); }, "Owner::Event"},
	};
	std::vector<int32> HeardEarly;
	std::vector<int32> HeardLate;
	FEvent Early;
	FEvent Late;
	Early.AddLambda([&HeardEarly](int32 Value) { HeardEarly.push_back(Value); });
	// Remove, RemoveAll and Clear must also work on an event that has never had a handler.
	EXPECT_FALSE(Late.IsBound());
	EXPECT_FALSE(Late.Remove(FDelegateHandle()));
	EXPECT_EQ(Late.RemoveAll(&HeardLate), 0);
	Late.Clear();
	for (const FStep& Step : Steps)
	{
		Step.Apply(Early);
		Step.Apply(Late);
		EXPECT_EQ(Early.GetName(), Step.Name) << Step.What;
		EXPECT_EQ(Late.GetName(), Step.Name) << Step.What;
		const FEvent Copy = Late;
		EXPECT_EQ(Copy.GetName(), Step.Name) << Step.What;
	}
	// The four steps that broadcast pass 1 to 4 in turn; the steps that only set a name call no
	// handler.
	EXPECT_EQ(HeardEarly, (std::vector<int32>{1, 2, 3, 4}));
	EXPECT_TRUE(HeardLate.empty());
	EXPECT_FALSE(Late.IsBound());

	const FDelegateHandle Handle = Late.AddLambda([&HeardLate](int32 Value) { HeardLate.push_back(Value); });
	Late.AddLambda([&HeardLate](int32 Value) { HeardLate.push_back(10 * Value); });
	// The copy takes both handlers and the name, and from here on the two events are independent:
	// the copy's next broadcast renames the copy alone.
	FEvent Copy = Late;
	Copy.BroadcastWhereSeen("Site::Copy::Event", 5);
	EXPECT_EQ(Copy.GetName(), "Site::Copy::Event");
	EXPECT_EQ(Late.GetName(), "Owner::Event");
	EXPECT_EQ(HeardLate, (std::vector<int32>{50, 5})) << "the copy's handlers, last bound first";
	EXPECT_TRUE(Late.Remove(Handle));
	Late.Broadcast("Site::Late::Event", 6);
	Copy.Broadcast("Site::Copy::Event", 7);
	// Removing the handler from Late leaves the copy's in place. Late's 6 gives just 60, while the
	// copy's 7 gives 70 and then 7.
	EXPECT_EQ(HeardLate, (std::vector<int32>{50, 5, 60, 70, 7}));
	FEvent Moved = std::move(Copy);
	EXPECT_EQ(Moved.GetName(), "Site::Copy::Event");
	EXPECT_TRUE(Moved.IsBound());
}
