// The broker's dispatch reuses what it found about a watcher from one changed object to the next
// (bf.Broker.CoalesceDispatch). These tests run one edit with the reuse on and off and compare every
// callback heard, in order, on a project whose callbacks change the subscriptions, remove objects and
// let a lifetime go in the middle of a flush.
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"

#include "tests/Source/Brackenfold/Events/Support/BrokerTestHelpers.h"
#include "tests/Source/Brackenfold/Events/Support/EventsTestProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A data object whose methods are member callbacks, each taking one class of target.
class UBFTestDispatchWatcher : public UBFBaseDataObject, public IBFDeleteableData
{
	DECLARE_CLASS(UBFTestDispatchWatcher, UBFBaseDataObject)

public:
	void HandleNode(UBFTestNode* Node) { Hear("watcher-node", Node); }
	void HandlePolyLine(UBFTestPolyLine* PolyLine) { Hear("watcher-line", PolyLine); }

	std::function<void(const std::string&, UBFBaseDataObject*)> Hear;
};

// A lifetime that is not a data object, taking nodes only.
class UBFTestNodeListener : public UObject
{
	DECLARE_CLASS(UBFTestNodeListener, UObject)

public:
	void HandleNode(UBFTestNode* Node) { Hear(Tag, Node); }

	std::string Tag;
	std::function<void(const std::string&, UBFBaseDataObject*)> Hear;
};

IMPLEMENT_CLASS(UBFTestDispatchWatcher, "/Script/BrackenfoldTests")
{
	Class.Interface<IBFDeleteableData>();
}

IMPLEMENT_CLASS(UBFTestNodeListener, "/Script/BrackenfoldTests")
{
}

namespace
{
constexpr uint16 Geometry = ToMask(EBFDataObjectChangeFlags::Geometry);
constexpr uint16 Shape = ToMask(EBFDataObjectChangeFlags::Shape);
constexpr uint16 Removed = ToMask(EBFDataObjectChangeFlags::Removed);

// One edit on a fresh project: every callback heard, as "tag target", with the stage it came in.
std::vector<std::string> RunEdit(bool bCoalesce)
{
	const FScopedConsoleVariable Coalesce("bf.Broker.CoalesceDispatch", bCoalesce ? "1" : "0");
	FBFEventsTestProject Test;
	UBFDataObjectChangeBroker* Broker = Test.Broker();
	UBFTestProject* Project = Test.Project();

	// Objects are named by their place, which is the same in both runs.
	std::map<const UBFBaseDataObject*, std::string> Names;
	std::vector<UBFTestPolyLine*> Lines;
	for (int32 Line = 0; Line < 4; ++Line)
	{
		Lines.push_back(Test.AddPolyLine(5));
		Names[Lines.back()] = "line" + std::to_string(Line);
		for (std::size_t Node = 0; Node < Lines.back()->Nodes.size(); ++Node)
		{
			Names[Lines.back()->Nodes[Node]] = Names[Lines.back()] + ".node" + std::to_string(Node);
		}
	}
	UBFTestBuilding* Building = Test.AddBuilding(2);
	Names[Building] = "building";

	std::vector<std::string> Heard;
	std::string Stage = "setup";
	auto Hear = [&](const std::string& Tag, UBFBaseDataObject* Target) {
		const auto Found = Names.find(Target);
		Heard.push_back(Stage + " " + Tag + " " + (Found != Names.end() ? Found->second : std::string("?")));
	};

	UBFTestDispatchWatcher* Watcher = NewObject<UBFTestDispatchWatcher>(Project);
	Watcher->Hear = Hear;
	Project->Others.push_back(Watcher);
	Project->RegisterCreatedObject(Watcher);
	UBFTestNodeListener* Kept = NewObject<UBFTestNodeListener>();
	Kept->AddToRoot();
	Kept->Tag = "kept";
	Kept->Hear = Hear;
	UBFTestNodeListener* LetGo = NewObject<UBFTestNodeListener>();
	LetGo->AddToRoot();
	LetGo->Tag = "let-go";
	LetGo->Hear = Hear;

	auto Everything = [&](uint32 Key) -> FBFDataObjectChangeSubscriptionRequest& {
		return Broker->Subscribe(Project, TestKey(Key)).WithFilter();
	};
	// Hierarchical, deferred, at two priorities: every node also reaches its line's watchers.
	Everything(1).OnChangeTypes(Geometry | Shape).SetDeferToEventEnd(true).SetCallback([&](UBFBaseDataObject* Target) { Hear("all-deferred", Target); }).Done();
	Everything(2).WithClassFilter<UBFTestPolyLine>().OnChangeTypes(Geometry).WithPriority(0).SetDeferToEventEnd(true)
		.SetCallback([&](UBFBaseDataObject* Target) { Hear("lines-deferred", Target); }).Done();
	const FGuid NodesNow = Everything(3).WithClassFilter<UBFTestNode>().OnChangeTypes(Geometry).SetDeferToEventEnd(false)
		.SetCallback([&](UBFBaseDataObject* Target) { Hear("nodes-now", Target); }).Done();
	Everything(4).WithClassFilter<UBFTestPolyLine>().OnChangeTypes(Geometry | Removed).SetDeferToEventEnd(false)
		.SetIdCallback([&](const FGuid& Id) {
			const auto Found = std::find_if(Names.begin(), Names.end(), [&](const auto& Entry) { return Entry.first->GetObjectId() == Id; });
			Heard.push_back(Stage + " lines-by-id " + (Found != Names.end() ? Found->second : std::string("?")));
		})
		.Done();
	// Member callbacks whose casts take only some of what they watch.
	Broker->Subscribe(Watcher, TestKey(5)).WithDescendantFilter(Project).OnChangeTypes(Geometry).SetDeferToEventEnd(true)
		.SetCallback(&UBFTestDispatchWatcher::HandleNode).Done();
	Broker->Subscribe(Watcher, TestKey(6)).WithDescendantFilter(Project).OnChangeTypes(Geometry).WithPriority(1).SetDeferToEventEnd(false)
		.SetCallback(&UBFTestDispatchWatcher::HandlePolyLine).Done();
	Broker->Subscribe(Kept, TestKey(7)).WithDescendantFilter(Project).OnChangeTypes(Geometry).SetDeferToEventEnd(false)
		.SetCallback(&UBFTestNodeListener::HandleNode).Done();
	Broker->Subscribe(LetGo, TestKey(8)).WithDescendantFilter(Project).OnChangeTypes(Geometry).SetDeferToEventEnd(true)
		.SetCallback(&UBFTestNodeListener::HandleNode).Done();

	// At once, on lines: its calls end a later subscription, add one, remove a line, let a lifetime
	// go and remove a data object that is a lifetime, each in the middle of a flush.
	int32 LineCalls = 0;
	Everything(9).WithClassFilter<UBFTestPolyLine>().OnChangeTypes(Geometry).WithPriority(2).SetDeferToEventEnd(false)
		.SetCallback([&](UBFBaseDataObject* Target) {
			Hear("lines-now", Target);
			switch (++LineCalls)
			{
			case 2:
				Broker->Unsubscribe(NodesNow);
				break;
			case 4:
				Everything(10).WithClassFilter<UBFTestNode>().OnChangeTypes(Geometry).SetDeferToEventEnd(false)
					.SetCallback([&](UBFBaseDataObject* Node) { Hear("nodes-later", Node); }).Done();
				Broker->RequestSnapshotUpdate();
				break;
			case 6:
				std::erase(Project->PolyLines, Lines[3]);
				Lines[3]->MarkForDeletion();
				break;
			case 30:
				LetGo->RemoveFromRoot();
				LetGo->MarkAsGarbage();
				break;
			case 36:
				std::erase(Project->Others, Watcher);
				Watcher->MarkForDeletion();
				break;
			default:
				break;
			}
		})
		.Done();
	Broker->RequestSnapshotUpdate();

	// As a move does: every node of every line, then the lines, three times over, each an action.
	for (const char* Round : {"first", "second", "third"})
	{
		Stage = Round;
		FBFEventContext Context("Moving");
		{
			FBFChangeBrokerBatchScope Batch(Broker);
			for (UBFTestPolyLine* Line : Lines)
			{
				for (UBFTestNode* Node : Line->Nodes)
				{
					Broker->PublishChange(Node, Geometry);
				}
				Broker->PublishChange(Line, Geometry);
				Broker->PublishChange(Line->Nodes.front(), Geometry);
			}
		}
		Heard.push_back(Stage + " subscriptions " + std::to_string(Broker->NumSubscriptions()));
		Stage += " end";
	}
	Heard.push_back("subscriptions " + std::to_string(Broker->NumSubscriptions()));
	Kept->RemoveFromRoot();
	return Heard;
}
}

TEST(ChangeBrokerCoalescing, AnEditHearsTheSameWithAndWithoutReuseWhileCallbacksChangeSubscriptionsAndObjects)
{
	const std::vector<std::string> Plain = RunEdit(/*bCoalesce=*/false);
	const std::vector<std::string> Coalesced = RunEdit(/*bCoalesce=*/true);
	EXPECT_EQ(Coalesced, Plain);

	// The edit does what it is meant to show.
	auto Count = [&](const std::string& Entry) { return std::count(Plain.begin(), Plain.end(), Entry); };
	// Ended after the second line's call: the first line's nodes heard it, the third's never.
	EXPECT_EQ(Count("first nodes-now line0.node1"), 1);
	EXPECT_EQ(Count("first nodes-now line2.node1"), 0);
	// Added mid-flush: heard in the second round.
	EXPECT_GT(Count("second nodes-later line0.node1"), 0);
	// The removed line is heard as removed, by id, and its nodes no more after that.
	EXPECT_GT(Count("first lines-by-id line3"), 0);
	EXPECT_EQ(Count("second watcher-node line3.node1"), 0);
	// A member callback hears only the class it takes.
	EXPECT_GT(Count("first end watcher-node line0.node2"), 0);
	EXPECT_EQ(Count("first end watcher-node line0"), 0);
	EXPECT_GT(Count("first watcher-line line1"), 0);
	// The lifetime let go in the middle of the second flush hears nothing at the end of that action.
	EXPECT_GT(Count("first end let-go line0.node0"), 0);
	EXPECT_EQ(Count("second end let-go line0.node0"), 0);
	EXPECT_GT(Count("second kept line0.node0"), 0);
	// The watcher removed in the middle of the second flush hears the first line there, not the last.
	EXPECT_GT(Count("second watcher-line line0"), 0);
	EXPECT_EQ(Count("second watcher-line line2"), 0);
}

namespace
{
// Nodes moved again after one took another id and after one left its line and came back, in an event
// inside another and with another kind of change: what the broker kept about each node and watcher
// from the earlier moves must not stand for what it knows now.
std::vector<std::string> RunMovesAcrossIdAndPlaceChanges(bool bCoalesce)
{
	const FScopedConsoleVariable Coalesce("bf.Broker.CoalesceDispatch", bCoalesce ? "1" : "0");
	FBFEventsTestProject Test;
	UBFDataObjectChangeBroker* Broker = Test.Broker();
	UBFTestProject* Project = Test.Project();
	UBFTestPolyLine* Line = Test.AddPolyLine(3);
	std::vector<UBFTestNode*> Nodes(Line->Nodes.begin(), Line->Nodes.end());

	std::vector<std::string> Heard;
	std::string Stage;
	const auto Hear = [&](const std::string& Tag, UBFBaseDataObject* Target) {
		const auto Found = std::find(Nodes.begin(), Nodes.end(), Target);
		Heard.push_back(Stage + " " + Tag + " " + (Found != Nodes.end() ? "node" + std::to_string(Found - Nodes.begin()) : std::string("line")));
	};
	Broker->Subscribe(Project, TestKey(1)).WithFilter().OnChangeTypes(Geometry).SetDeferToEventEnd(false)
		.SetCallback([&](UBFBaseDataObject* Target) { Hear("now", Target); }).Done();
	Broker->Subscribe(Project, TestKey(2)).WithDescendantFilter(Line).OnChangeTypes(Geometry).SetDeferToEventEnd(true)
		.SetCallback([&](UBFBaseDataObject* Target) { Hear("deferred", Target); }).Done();
	Broker->Subscribe(Project, TestKey(3)).WithDescendantFilter(Line).OnChangeTypes(Shape).SetDeferToEventEnd(true)
		.SetCallback([&](UBFBaseDataObject* Target) { Hear("shape", Target); }).Done();
	Broker->Subscribe(Project, TestKey(4)).WithDescendantFilter(Line).OnChangeTypes(Geometry).SetDeferToEventEnd(true).HearOncePerAction()
		.SetCallback([&](UBFBaseDataObject* Target) { Hear("once", Target); }).Done();
	Broker->RequestSnapshotUpdate();

	const auto Publish = [&](uint16 Flags) {
		FBFChangeBrokerBatchScope Batch(Broker);
		for (UBFTestNode* Node : Nodes)
		{
			Broker->PublishChange(Node, Flags);
		}
	};
	const auto Move = [&](const char* Name) {
		Stage = Name;
		FBFEventContext Context("Moving");
		Publish(Geometry);
	};
	Move("first");
	Move("again");
	{
		// The same nodes in one event, then in one inside it, then as another kind of change.
		Stage = "outer";
		FBFEventContext Outer("Moving");
		Publish(Geometry);
		{
			Stage = "inner";
			FBFEventContext Inner("Nudging");
			Publish(Geometry);
		}
		Stage = "outer shape";
		Publish(Shape);
		Publish(Geometry);
	}
	Nodes[0]->SetObjectId(FGuid::NewGuid());
	Project->RegisterCreatedObject(Nodes[0]);
	Broker->RequestSnapshotUpdate();
	Move("another id");
	std::erase(Line->Nodes, Nodes[1]);
	Broker->RequestSnapshotUpdate();
	Move("left");
	Line->Nodes.push_back(Nodes[1]);
	Broker->RequestSnapshotUpdate();
	Move("back");
	return Heard;
}
}

TEST(ChangeBrokerCoalescing, ObjectsMovedAgainAfterAnIdOrPlaceChangeOrInAnotherEventAreHeardTheSameWithAndWithoutReuse)
{
	const std::vector<std::string> Plain = RunMovesAcrossIdAndPlaceChanges(/*bCoalesce=*/false);
	EXPECT_EQ(RunMovesAcrossIdAndPlaceChanges(/*bCoalesce=*/true), Plain);
	auto Count = [&](const std::string& Entry) { return std::count(Plain.begin(), Plain.end(), Entry); };
	EXPECT_EQ(Count("again now node2"), 1);
	EXPECT_EQ(Count("again deferred node2"), 1);
	EXPECT_EQ(Count("inner deferred node2"), 1) << "heard at the end of the inner event too";
	EXPECT_EQ(Count("inner once node0"), 1);
	EXPECT_EQ(Count("outer shape once node0"), 1) << "one call for each event";
	EXPECT_EQ(Count("outer shape shape node2"), 1);
	EXPECT_EQ(Count("outer shape deferred node2"), 1) << "the outer event's calls run at its end";
	EXPECT_EQ(Count("left deferred node1"), 0) << "no longer below the line";
	EXPECT_EQ(Count("back deferred node1"), 1);
}

namespace
{
// The nodes of two lines, taken in turn: a node's list has as many entries as one of the other line,
// but its first watcher is another. What a walk of one line's node passed over must not stand for
// the other's, even where the first entry there changes nothing.
std::vector<std::string> RunMovesOfTwoLinesInTurn(bool bCoalesce)
{
	const FScopedConsoleVariable Coalesce("bf.Broker.CoalesceDispatch", bCoalesce ? "1" : "0");
	FBFEventsTestProject Test;
	UBFDataObjectChangeBroker* Broker = Test.Broker();
	UBFTestProject* Project = Test.Project();
	UBFTestPolyLine* First = Test.AddPolyLine(3);
	UBFTestPolyLine* Second = Test.AddPolyLine(3);

	std::vector<std::string> Heard;
	std::string Stage;
	const auto Name = [&](const UBFBaseDataObject* Target) {
		for (const UBFTestPolyLine* Line : {First, Second})
		{
			const auto Found = std::find(Line->Nodes.begin(), Line->Nodes.end(), Target);
			if (Found != Line->Nodes.end())
			{
				return std::string(Line == First ? "first." : "second.") + std::to_string(Found - Line->Nodes.begin());
			}
		}
		return std::string("?");
	};
	const auto Hear = [&](const std::string& Tag) {
		return [&, Tag](UBFBaseDataObject* Target) { Heard.push_back(Stage + " " + Tag + " " + Name(Target)); };
	};
	Broker->Subscribe(Project, TestKey(1)).WithDescendantFilter(First).OnChangeTypes(Geometry).SetDeferToEventEnd(true)
		.SetCallback(Hear("moved")).Done();
	Broker->Subscribe(Project, TestKey(2)).WithDescendantFilter(Second).OnChangeTypes(Shape).SetDeferToEventEnd(true)
		.SetCallback(Hear("reshaped")).Done();
	Broker->Subscribe(Project, TestKey(3)).WithFilter().OnChangeTypes(Geometry).SetDeferToEventEnd(false).SetCallback(Hear("now")).Done();
	Broker->RequestSnapshotUpdate();

	const auto Publish = [&](uint16 Flags) {
		FBFChangeBrokerBatchScope Batch(Broker);
		for (std::size_t Node = 0; Node < First->Nodes.size(); ++Node)
		{
			Broker->PublishChange(Second->Nodes[Node], Flags);
			Broker->PublishChange(First->Nodes[Node], Flags);
		}
	};
	for (const char* Round : {"first", "again"})
	{
		Stage = Round;
		FBFEventContext Context("Moving");
		Publish(Geometry);
		Publish(Shape);
		Publish(Geometry);
	}
	return Heard;
}
}

TEST(ChangeBrokerCoalescing, NodesWithOtherWatchersInTheSamePlacesAreHeardTheSameWithAndWithoutReuse)
{
	const std::vector<std::string> Plain = RunMovesOfTwoLinesInTurn(/*bCoalesce=*/false);
	EXPECT_EQ(RunMovesOfTwoLinesInTurn(/*bCoalesce=*/true), Plain);
	auto Count = [&](const std::string& Entry) { return std::count(Plain.begin(), Plain.end(), Entry); };
	for (const char* Node : {"first.0", "first.2"})
	{
		EXPECT_EQ(Count(std::string("again moved ") + Node), 1) << Node;
		EXPECT_EQ(Count(std::string("again now ") + Node), 2) << Node;
	}
	EXPECT_EQ(Count("again reshaped second.1"), 1);
	EXPECT_EQ(Count("again moved second.1"), 0);
}

namespace
{
// Many lines, each watched for itself through its nodes at once and at the event's end: more records
// than the reuse first has room for, so what it keeps for them grows in the middle of the moves.
std::vector<std::string> RunMovesOfManyLines(bool bCoalesce)
{
	const FScopedConsoleVariable Coalesce("bf.Broker.CoalesceDispatch", bCoalesce ? "1" : "0");
	FBFEventsTestProject Test;
	UBFDataObjectChangeBroker* Broker = Test.Broker();
	UBFTestProject* Project = Test.Project();
	std::map<const UBFBaseDataObject*, std::string> Names;
	std::vector<UBFTestPolyLine*> Lines;
	for (int32 Line = 0; Line < 300; ++Line)
	{
		Lines.push_back(Test.AddPolyLine(2));
		Names[Lines.back()] = "line" + std::to_string(Line);
	}
	std::vector<std::string> Heard;
	std::string Stage;
	const auto Hear = [&](const std::string& Tag) {
		return [&, Tag](UBFBaseDataObject* Target) { Heard.push_back(Stage + " " + Tag + " " + Names[Target]); };
	};
	Broker->Subscribe(Project, TestKey(1)).WithFilter().WithClassFilter<UBFTestPolyLine>().OnChangeTypes(Geometry)
		.SetDeferToEventEnd(false).SetCallback(Hear("now")).Done();
	Broker->Subscribe(Project, TestKey(2)).WithFilter().WithClassFilter<UBFTestPolyLine>().OnChangeTypes(Geometry | Shape)
		.SetDeferToEventEnd(true).SetCallback(Hear("deferred")).Done();
	Broker->RequestSnapshotUpdate();

	const auto Publish = [&](std::size_t Step, uint16 Flags) {
		const FBFChangeBrokerBatchScope Batch(Broker);
		for (std::size_t Line = 0; Line < Lines.size(); Line += Step)
		{
			for (UBFTestNode* Node : Lines[Line]->Nodes)
			{
				Broker->PublishChange(Node, Flags);
			}
		}
	};
	for (const char* Round : {"first", "again", "fewer"})
	{
		Stage = Round;
		FBFEventContext Context("Moving");
		const std::size_t Step = Stage == "fewer" ? 3 : 1;
		Publish(Step, Geometry);
		Publish(Step, Shape);
		Publish(Step, Geometry);
	}
	return Heard;
}
}

TEST(ChangeBrokerCoalescing, MoreLinesWatchedForThemselvesThanTheReuseFirstKeepsAreHeardTheSameWithAndWithoutIt)
{
	const std::vector<std::string> Plain = RunMovesOfManyLines(/*bCoalesce=*/false);
	EXPECT_EQ(RunMovesOfManyLines(/*bCoalesce=*/true), Plain);
	auto Count = [&](const std::string& Entry) { return std::count(Plain.begin(), Plain.end(), Entry); };
	EXPECT_EQ(Count("again now line299"), 2 * 2) << "each node of each move, at once";
	EXPECT_EQ(Count("again deferred line299"), 1) << "one call waits at the event's end";
	EXPECT_EQ(Count("fewer now line1"), 0);
	EXPECT_EQ(Count("fewer deferred line3"), 1);
}
