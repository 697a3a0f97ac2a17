/*
 * Checks which listeners a multicast delegate calls, in what order and for how long. Listeners
 * append to a log that is compared after each broadcast, which runs from the newest binding to the
 * oldest. Further tests edit the list between and during broadcasts, let owners die, nest one
 * broadcast in another and copy the delegate.
 */
#include "Platform/Core/Delegates/MulticastDelegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
	using FLog = std::vector<std::string>;

	struct FListener
	{
		FLog* Log = nullptr;
		std::string Name;
		void OnEvent(int32 Value) { Log->push_back(Name + ":" + std::to_string(Value)); }
	};

	// The lambda keeps a reference to Log but its own copy of Name, so Log must outlive the
	// binding while a temporary name will do.
	FDelegateHandle AddNamed(TMulticastDelegate<void(int32)>& Event, FLog& Log, const std::string& Name)
	{
		return Event.AddLambda([&Log, Name](int32 Value) { Log.push_back(Name + ":" + std::to_string(Value)); });
	}
}

TEST(MulticastDelegate, BroadcastRunsFromTheLastBoundToTheFirst)
{
	TMulticastDelegate<void(int32)> Event;
	FLog Log;
	FListener Raw{&Log, "raw"};
	auto Shared = std::make_shared<FListener>(FListener{&Log, "sp"});

	AddNamed(Event, Log, "lambda");
	Event.AddRaw(&Raw, &FListener::OnEvent);
	Event.AddSP(Shared, &FListener::OnEvent);
	Event.AddWeakLambda(Shared, [&Log](int32 Value) { Log.push_back("weak:" + std::to_string(Value)); });
	// The unary plus turns the lambda into a plain function pointer. It logs nothing, so the
	// expected log has four entries for five bindings.
	Event.AddStatic(+[](int32) {});
	EXPECT_TRUE(Event.IsBound());

	Event.Broadcast(1);
	EXPECT_EQ(Log, (FLog{"weak:1", "sp:1", "raw:1", "lambda:1"}));
}

TEST(MulticastDelegate, RemovalByHandleOwnerAndClear)
{
	TMulticastDelegate<void(int32)> Event;
	FLog Log;
	FListener Raw{&Log, "raw"};
	auto Shared = std::make_shared<FListener>(FListener{&Log, "sp"});

	const FDelegateHandle First = AddNamed(Event, Log, "a");
	Event.AddRaw(&Raw, &FListener::OnEvent);
	Event.AddSP(Shared, &FListener::OnEvent);
	Event.AddWeakLambda(Shared, [&Log](int32) { Log.push_back("weak"); });
	AddNamed(Event, Log, "b");
	Event.AddRaw(&Raw, &FListener::OnEvent);

	// A handle works once: the second removal finds nothing, and a default handle matches no
	// binding.
	EXPECT_TRUE(Event.Remove(First));
	EXPECT_FALSE(Event.Remove(First));
	EXPECT_FALSE(Event.Remove(FDelegateHandle()));
	// Raw was bound twice with other listeners in between, and one call removes both.
	EXPECT_EQ(Event.RemoveAll(&Raw), 2);
	EXPECT_FALSE(Event.IsBoundToObject(&Raw));
	EXPECT_TRUE(Event.IsBoundToObject(Shared.get()));
	// Removing all of an owner covers its weak lambdas as well as its methods.
	EXPECT_EQ(Event.RemoveAll(Shared), 2);
	// A null owner matches nothing, so the plain lambda "b", which has no owner, stays bound.
	EXPECT_EQ(Event.RemoveAll(nullptr), 0);

	Event.Broadcast(2);
	EXPECT_EQ(Log, (FLog{"b:2"}));

	Event.Clear();
	EXPECT_FALSE(Event.IsBound());
	Event.Broadcast(3);
	EXPECT_EQ(Log.size(), 1u);
}

TEST(MulticastDelegate, WeakBindingsAreSkippedOnceTheOwnerIsGone)
{
	TMulticastDelegate<void(int32)> Event;
	FLog Log;
	auto Shared = std::make_shared<FListener>(FListener{&Log, "sp"});
	Event.AddSP(Shared, &FListener::OnEvent);
	Event.AddWeakLambda(std::weak_ptr<FListener>(Shared), [&Log](int32) { Log.push_back("weak"); });
	AddNamed(Event, Log, "plain");

	// Drops the only strong reference. The bindings hold weak ones, so the owner dies here and
	// both are skipped.
	Shared.reset();
	Event.Broadcast(4);
	EXPECT_EQ(Log, (FLog{"plain:4"}));

	TMulticastDelegate<void()> OnlyWeak;
	auto Owner = std::make_shared<int32>(0);
	OnlyWeak.AddWeakLambda(Owner, [] {});
	EXPECT_TRUE(OnlyWeak.IsBound());
	Owner.reset();
	// IsBound takes the owner's life into account, so it turns false without any removal or
	// broadcast.
	EXPECT_FALSE(OnlyWeak.IsBound());
}

// Edits made by listeners during a walk: removed ones that have not run are skipped, added ones wait
// for the next broadcast, and a listener that removes itself finishes its own call.
TEST(MulticastDelegate, EditingDuringBroadcast)
{
	struct FEditCase
	{
		// Also selects the edit: the listeners below compare this text to decide what to do.
		const char* Name;
		FLog FirstBroadcast;
		FLog SecondBroadcast;
	};
	// Listeners are bound in the order A, B, C, so a broadcast meets C, B, A.
	const FEditCase Cases[] = {
		{"C removes A", {"C", "B"}, {"C", "B"}},
		{"C removes itself", {"C", "B", "A"}, {"B", "A"}},
		{"B adds D", {"C", "B", "A"}, {"D", "C", "B", "A"}},
		{"C clears all", {"C"}, {}},
		{"B removes C", {"C", "B", "A"}, {"B", "A"}},
	};
	for (const FEditCase& Case : Cases)
	{
		TMulticastDelegate<void()> Event;
		FLog Log;
		const std::string Name = Case.Name;
		FDelegateHandle Handles[3];
		const auto Bind = [&](int32 Index, const char* Listener) {
			// Listener and Index are copied because they end with the call to Bind; the rest is
			// captured by reference and lives for the whole loop pass.
			Handles[Index] = Event.AddLambda([&, Listener, Index] {
				Log.push_back(Listener);
				if (Name == "C removes A" && Index == 2)
				{
					Event.Remove(Handles[0]);
				}
				else if (Name == "C removes itself" && Index == 2)
				{
					Event.Remove(Handles[2]);
					// The binding's captures are still alive here.
					EXPECT_EQ(std::string(Listener), "C");
				}
				else if (Name == "B adds D" && Index == 1 && Log.size() < 3)
				{
					// In the first broadcast B is the second entry, so D is added. In the second,
					// D and C come first and B is the third, so the size limit stops another D.
					Event.AddLambda([&Log] { Log.push_back("D"); });
				}
				else if (Name == "C clears all" && Index == 2)
				{
					Event.Clear();
				}
				else if (Name == "B removes C" && Index == 1)
				{
					// C has already run by now, so only the next broadcast lacks it.
					Event.Remove(Handles[2]);
				}
			});
		};
		Bind(0, "A");
		Bind(1, "B");
		Bind(2, "C");
		Event.Broadcast();
		EXPECT_EQ(Log, Case.FirstBroadcast) << Case.Name;
		Log.clear();
		Event.Broadcast();
		EXPECT_EQ(Log, Case.SecondBroadcast) << Case.Name;
	}
}

TEST(MulticastDelegate, NestedBroadcastSeesTheCurrentList)
{
	TMulticastDelegate<void(int32)> Event;
	FLog Log;
	AddNamed(Event, Log, "first");
	Event.AddLambda([&Event, &Log](int32 Depth) {
		Log.push_back("nester:" + std::to_string(Depth));
		if (Depth == 0)
		{
			// The inner broadcast runs to its end before the outer one goes on, hence first:1
			// before first:0. Depth 1 does not broadcast again, which ends the recursion.
			Event.Broadcast(1);
		}
	});
	Event.Broadcast(0);
	EXPECT_EQ(Log, (FLog{"nester:0", "nester:1", "first:1", "first:0"}));
}

TEST(MulticastDelegate, CopiesAndArgumentForms)
{
	TMulticastDelegate<void(const std::string&, std::vector<int32>)> Event;
	std::string Joined;
	Event.AddLambda([&Joined](const std::string& Text, std::vector<int32> Values) {
		// The vector is taken by value, so 2 elements become 3 in a private copy at each call, and
		// the caller's Values keeps 2.
		Values.push_back(9);
		Joined += Text + std::to_string(Values.size());
	});
	// The copied lambda still refers to the same Joined, so both broadcasts append to one string.
	TMulticastDelegate<void(const std::string&, std::vector<int32>)> Copy = Event;
	const std::vector<int32> Values = {1, 2};
	Event.Broadcast("x", Values);
	Copy.Broadcast("y", Values);
	EXPECT_EQ(Joined, "x3y3");
	EXPECT_EQ(Values.size(), 2u);

	// An unbound single-cast delegate adds nothing.
	EXPECT_FALSE(Event.Add(TDelegate<void(const std::string&, std::vector<int32>)>()).IsValid());
}
