// The broker's snapshot and watch index, kept up to date by the objects added, removed and changed,
// against a broker that builds both from nothing, evaluating every subscription against every
// object, after every step of random sequences of edits: their entries, and the calls a change of
// each object makes.
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSnapshotRefreshCheck.h"

#include "tests/Source/Brackenfold/Events/Support/BrokerTestHelpers.h"
#include "tests/Source/Brackenfold/Events/Support/EventsTestProject.h"
#include "tests/Source/Brackenfold/Support/SnapshotRefreshChecked.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

BF_CHECK_SNAPSHOT_REFRESHES_IN_THIS_PROGRAM();

namespace
{
	constexpr uint16 Geometry = ToMask(EBFDataObjectChangeFlags::Geometry);

	// Where the subscriptions' callbacks write what they hear, while a comparison listens.
	std::vector<std::string>* HeardCalls = nullptr;

	// A subscription both brokers make alike: its lifetime object, its key and its filters.
	struct FSubscriptionMaker
	{
		TWeakObjectPtr<UBFBaseDataObject> Lifetime;
		std::function<void(FBFDataObjectChangeSubscriptionRequest&)> Shape;
	};

	// The index's distinct entries, one text each, sorted: both brokers name objects and subscriptions
	// alike. A dispatch serves an entry merged twice once, so only whether an entry is there counts.
	std::vector<std::string> DescribeSorted(const UBFDataObjectChangeBroker& Broker)
	{
		std::vector<std::string> Entries;
		for (const FBFWatchResult& Entry : Broker.DescribeWatchIndex())
		{
			Entries.push_back(Entry.Watched.GetId().ToString() + ">" + Entry.Target.GetId().ToString() + " "
				+ Entry.SubscriptionId.ToString() + " " + std::to_string(Entry.Mask));
		}
		std::sort(Entries.begin(), Entries.end());
		Entries.erase(std::unique(Entries.begin(), Entries.end()), Entries.end());
		return Entries;
	}

	// The distinct calls a change of Object of each kind makes through Broker, sorted, one text per
	// kind and call (a dispatch serves an entry merged twice once).
	std::vector<std::string> DescribeCalls(UBFDataObjectChangeBroker& Broker, UBFBaseDataObject* Object)
	{
		// Kinds that stay with the object, and kinds that reach its ancestors' watchers.
		constexpr uint16 Kinds[] = {ToMask(EBFDataObjectChangeFlags::Added | EBFDataObjectChangeFlags::ChildrenChanged),
			ToMask(EBFDataObjectChangeFlags::Removed),
			ToMask(EBFDataObjectChangeFlags::Geometry | EBFDataObjectChangeFlags::Shape | EBFDataObjectChangeFlags::Asset)};
		std::vector<std::string> Calls;
		for (const uint16 Kind : Kinds)
		{
			std::vector<std::string> Heard;
			HeardCalls = &Heard;
			Broker.PublishChange(Object, Kind);
			HeardCalls = nullptr;
			for (const std::string& Call : Heard)
			{
				Calls.push_back(std::to_string(Kind) + ": " + Call);
			}
		}
		std::sort(Calls.begin(), Calls.end());
		Calls.erase(std::unique(Calls.begin(), Calls.end()), Calls.end());
		return Calls;
	}

	// Which lines of a large batch take a node another line has too, as walls meeting at a node.
	enum class ESharedNode
	{
		None,
		// A late new line takes an early new line's first node.
		BetweenNewLines,
		// A late new line takes the first node of a line that was there before.
		WithAnExistingLine,
	};

	std::vector<std::string> DescribeSnapshot(const UBFDataObjectChangeBroker& Broker)
	{
		std::vector<std::string> Ids;
		for (const auto& [Id, Node] : Broker.GetSnapshot().GetNodesById())
		{
			Ids.push_back(Id.ToString() + " children " + std::to_string(Node->Children.Num()) + " descendants "
				+ std::to_string(Node->Descendants.Num()) + " ancestors " + std::to_string(Node->Ancestors.Num()));
		}
		std::sort(Ids.begin(), Ids.end());
		return Ids;
	}

	class FRandomEdits
	{
	public:
		explicit FRandomEdits(uint32 Seed)
			: Random(Seed)
		{
			for (int32 Index = 0; Index < 2; ++Index)
			{
				Test.AddBuilding(2);
			}
			for (int32 Index = 0; Index < 4; ++Index)
			{
				Test.AddPolyLine(3);
			}
			UBFTestProject* Project = Test.Project();
			// Each subscription's callback names the subscription and the target it was called with.
			int32 NumMade = 0;
			const auto Heard = [&NumMade] {
				return [Made = NumMade++](UBFBaseDataObject* Target) {
					if (HeardCalls != nullptr)
					{
						HeardCalls->push_back(std::to_string(Made) + " " + Target->GetObjectId().ToString());
					}
				};
			};
			// Hierarchical watches of a class and of one object, a class's own changes, the children of
			// a building, a subscription that lives as long as one polyline, and the descendants of a
			// building; then watches that reach no ancestor: of one object, below a building by class,
			// and the project's children.
			Makers.push_back({Project, [Callback = Heard()](FBFDataObjectChangeSubscriptionRequest& Request) {
								  Request.WithFilter().WithClassFilter<UBFTestPolyLine>().OnChangeTypes(0x161).SetCallback(Callback);
							  }});
			UBFTestBuilding* Watched = Project->Buildings[0];
			Makers.push_back({Project, [Callback = Heard(), Watched](FBFDataObjectChangeSubscriptionRequest& Request) {
								  Request.WithObjectFilter(Watched).OnChangeTypes(0x165).SetCallback(Callback);
							  }});
			Makers.push_back({Project, [Callback = Heard()](FBFDataObjectChangeSubscriptionRequest& Request) {
								  Request.WithFilter().WithClassFilter<UBFTestNode>().OnChangeTypes(0x21).SetCallback(Callback);
							  }});
			UBFTestBuilding* Parent = Project->Buildings[1];
			Makers.push_back({Project, [Callback = Heard(), Parent](FBFDataObjectChangeSubscriptionRequest& Request) {
								  Request.WithChildOfFilter(Parent).OnChangeTypes(0x65).SetCallback(Callback);
							  }});
			UBFTestPolyLine* Line = Project->PolyLines[1];
			Makers.push_back({Line, [Callback = Heard(), Line](FBFDataObjectChangeSubscriptionRequest& Request) {
								  Request.WithObjectFilter(Line).OnChangeTypes(0x161).SetCallback(Callback);
							  }});
			// Everything below a building, as its own watch, and the levels below the other one.
			Makers.push_back({Watched, [Callback = Heard()](FBFDataObjectChangeSubscriptionRequest& Request) {
								  Request.WithFilter().OnChangeTypes(0x121).SetCallback(Callback);
							  }});
			Makers.push_back({Project, [Callback = Heard(), Parent](FBFDataObjectChangeSubscriptionRequest& Request) {
								  Request.WithDescendantFilter(Parent).WithClassFilter<UBFTestLevel>().OnChangeTypes(0x45).SetCallback(Callback);
							  }});
			Makers.push_back({Watched, [Callback = Heard(), Watched](FBFDataObjectChangeSubscriptionRequest& Request) {
								  Request.WithObjectFilter(Watched).OnChangeTypes(0x5).SetCallback(Callback);
							  }});
			Makers.push_back({Project, [Callback = Heard(), Parent](FBFDataObjectChangeSubscriptionRequest& Request) {
								  Request.WithDescendantFilter(Parent).WithClassFilter<UBFTestLevel>().OnChangeTypes(0x9).SetCallback(Callback);
							  }});
			Makers.push_back({Project, [Callback = Heard(), Project](FBFDataObjectChangeSubscriptionRequest& Request) {
								  Request.WithChildOfFilter(Project).OnChangeTypes(0x4).SetCallback(Callback);
							  }});
			Subscribe(*Test.Broker());
			Test.Broker()->RequestSnapshotUpdate();
		}

		void Subscribe(UBFDataObjectChangeBroker& Broker) const
		{
			for (std::size_t Index = 0; Index < Makers.size(); ++Index)
			{
				UBFBaseDataObject* Lifetime = Makers[Index].Lifetime.Get();
				// A subscription whose lifetime object left the project went with it.
				if (Lifetime != nullptr
					&& (Lifetime == Test.Project() || Test.Project()->FindObjectByGuid(Lifetime->GetObjectId()) == Lifetime))
				{
					FBFDataObjectChangeSubscriptionRequest& Request = Broker.Subscribe(Lifetime, TestKey(static_cast<uint32>(Index + 1)));
					Makers[Index].Shape(Request);
					Request.Done();
				}
			}
		}

		// One random edit; returns what it did.
		std::string Edit()
		{
			UBFTestProject* Project = Test.Project();
			switch (Random() % 11)
			{
			case 10:
				// As objects bind their events again: every subscription made anew, alike.
				Subscribe(*Test.Broker());
				return "renew the subscriptions";
			case 9:
			{
				// As objects are made: each registered first, then linked without a word.
				UBFTestPolyLine* Line = NewObject<UBFTestPolyLine>(Project);
				Project->RegisterCreatedObject(Line);
				for (int32 Index = 0, Count = 1 + static_cast<int32>(Random() % 3); Index < Count; ++Index)
				{
					UBFTestNode* Node = NewObject<UBFTestNode>(Line);
					Project->RegisterCreatedObject(Node);
					Line->Nodes.push_back(Node);
				}
				Project->PolyLines.push_back(Line);
				// Within an action the broker looks for it at the action's end; else it is told.
				if (!bInAction)
				{
					Test.Broker()->RequestSnapshotUpdateOf(Project);
				}
				return "make a polyline, registering before linking";
			}
			case 0:
			case 8:
				Test.AddPolyLine(1 + static_cast<int32>(Random() % 3));
				return "add a polyline";
			case 1:
				if (UBFTestPolyLine* Line = PickPolyLine())
				{
					Test.AddNode(Line);
					Test.Broker()->RequestSnapshotUpdateOf(Line);
				}
				return "add a node";
			case 2:
				if (UBFTestPolyLine* Line = PickPolyLine())
				{
					std::erase(Project->PolyLines, Line);
					Line->MarkForDeletion();
				}
				return "remove a polyline";
			case 3:
				if (UBFTestPolyLine* Line = PickPolyLine(); Line != nullptr && !Line->Nodes.empty())
				{
					UBFTestNode* Node = Line->Nodes[Random() % Line->Nodes.size()];
					std::erase(Line->Nodes, Node);
					Node->MarkForDeletion();
				}
				return "remove a node";
			case 4:
				Test.AddLevel(Project->Buildings[Random() % Project->Buildings.size()]);
				return "add a level";
			case 5:
				if (UBFTestBuilding* Building = Project->Buildings[Random() % Project->Buildings.size()]; !Building->Levels.empty())
				{
					UBFTestLevel* Level = Building->Levels[Random() % Building->Levels.size()];
					std::erase(Building->Levels, Level);
					Level->MarkForDeletion();
				}
				return "remove a level";
			default:
				if (UBFTestPolyLine* Line = PickPolyLine())
				{
					Test.Broker()->PublishChange(
						Line->Nodes.empty() ? static_cast<UBFBaseDataObject*>(Line) : Line->Nodes.front().Get(), Geometry);
				}
				return "change a polyline";
			}
		}

		// As a paste or an undo makes them: in one batch, many polylines with nodes under the project,
		// nodes appended to lines there already and levels to both buildings, while some lines, a node
		// and a level go. Large enough to be logged beyond the registry log's first bound.
		std::string LargeBatch(int32 LevelsPerBuilding, ESharedNode Shared)
		{
			UBFTestProject* Project = Test.Project();
			UBFTestPolyLine* Existing = Project->PolyLines.empty() ? nullptr : Project->PolyLines.front().Get();
			const int32 NumLines = 1200 + static_cast<int32>(Random() % 200);
			std::vector<UBFTestPolyLine*> NewLines;
			for (int32 Index = 0; Index < NumLines; ++Index)
			{
				NewLines.push_back(Test.AddPolyLine(1 + static_cast<int32>(Random() % 4)));
			}
			UBFTestPolyLine* Late = NewLines[NewLines.size() - 2];
			if (Shared == ESharedNode::BetweenNewLines)
			{
				Late->Nodes.push_back(NewLines[1]->Nodes.front());
			}
			if (Shared == ESharedNode::WithAnExistingLine && Existing != nullptr && !Existing->Nodes.empty())
			{
				Late->Nodes.push_back(Existing->Nodes.front());
			}
			for (int32 Index = 0; Index < 40; ++Index)
			{
				if (UBFTestPolyLine* Line = PickPolyLine())
				{
					Test.AddNode(Line);
				}
			}
			for (UBFTestBuilding* Building : Project->Buildings)
			{
				for (int32 Index = 0; Index < LevelsPerBuilding; ++Index)
				{
					Test.AddLevel(Building);
				}
			}
			for (int32 Index = 0, Count = NumLines / 4; Index < Count; ++Index)
			{
				if (UBFTestPolyLine* Line = PickPolyLine())
				{
					std::erase(Project->PolyLines, Line);
					Line->MarkForDeletion();
				}
			}
			if (UBFTestPolyLine* Line = PickPolyLine(); Line != nullptr && !Line->Nodes.empty())
			{
				UBFTestNode* Node = Line->Nodes.back();
				Line->Nodes.pop_back();
				Node->MarkForDeletion();
			}
			if (UBFTestBuilding* Building = Project->Buildings[Random() % Project->Buildings.size()]; !Building->Levels.empty())
			{
				UBFTestLevel* Level = Building->Levels.front();
				std::erase(Building->Levels, Level);
				Level->MarkForDeletion();
			}
			return "a large batch of " + std::to_string(NumLines) + " lines";
		}

		FBFEventsTestProject Test;
		std::mt19937 Random;
		bool bInAction = false;

	private:
		UBFTestPolyLine* PickPolyLine()
		{
			const std::vector<TObjectPtr<UBFTestPolyLine>>& Lines = Test.Project()->PolyLines;
			return Lines.empty() ? nullptr : Lines[Random() % Lines.size()].Get();
		}

		std::vector<FSubscriptionMaker> Makers;
	};
}

TEST(IncrementalWatchIndex, RandomEditsKeepTheSnapshotAndIndexOfABuildFromNothing)
{
	struct FCase
	{
		const char* Name;
		uint32 Seed;
		// Out of 4 steps, how many are a batch of several edits rather than one edit outside a batch.
		uint32 BatchedSteps;
		// Each step is one user action (an event context), as the application makes its edits.
		bool bInActions;
		// Out of 4 steps, how many are one large batch; the steps are fewer then.
		uint32 LargeBatchSteps = 0;
		// The levels a large batch adds to each building: enough of them fill the building's and the
		// project's descendants side by side.
		int32 LevelsPerBuilding = 1;
		ESharedNode SharedNode = ESharedNode::None;
	};
	const std::vector<FCase> Cases = {
		{"single edits", 3, 0, false},
		{"batches", 5, 4, false},
		{"edits and batches mixed", 7, 2, false},
		{"single edits in actions", 13, 0, true},
		{"edits and batches mixed in actions", 11, 2, true},
		{"large batches among edits", 17, 1, false, 2},
		{"large batches among edits in actions", 19, 1, true, 2},
		{"large batches of many levels per building", 23, 1, false, 2, 2100},
		// Later batches remove lines that share a node, the one that made it or the other.
		{"large batches where two new lines share a node", 29, 1, false, 2, 1, ESharedNode::BetweenNewLines},
		{"large batches where a new line shares a node with an old one", 31, 1, false, 2, 1, ESharedNode::WithAnExistingLine},
		{"large batches where new lines share nodes, in actions", 37, 1, true, 2, 1, ESharedNode::BetweenNewLines},
	};
	for (const FCase& Case : Cases)
	{
		FRandomEdits Edits(Case.Seed);
		Edits.bInAction = Case.bInActions;
		UBFDataObjectChangeBroker* Broker = Edits.Test.Broker();
		const int32 MismatchesBefore = BFSnapshotRefreshCheck::NumMismatches();
		int32 LargeBatchesInPlace = 0;
		bool bHeardAny = false;
		for (int32 Step = 0; Step < (Case.LargeBatchSteps > 0 ? 16 : 60); ++Step)
		{
			std::string Done;
			{
				std::optional<FBFEventContext> Action;
				if (Case.bInActions)
				{
					Action.emplace("Editing");
				}
				if (Case.LargeBatchSteps > 0 && Edits.Random() % 4 < Case.LargeBatchSteps)
				{
					const int32 InPlaceBefore = Broker->GetRefreshCounts().InPlace;
					{
						const FBFChangeBrokerBatchScope Batch(Broker);
						Done = Edits.LargeBatch(Case.LevelsPerBuilding, Case.SharedNode);
					}
					LargeBatchesInPlace += Broker->GetRefreshCounts().InPlace > InPlaceBefore ? 1 : 0;
				}
				else if (Edits.Random() % 4 < Case.BatchedSteps)
				{
					const FBFChangeBrokerBatchScope Batch(Broker);
					for (uint32 Edit = 0, Count = 2 + Edits.Random() % 4; Edit < Count; ++Edit)
					{
						Done += Edits.Edit() + "; ";
					}
				}
				else
				{
					Done = Edits.Edit();
				}
			}
			ASSERT_EQ(Broker->GetBatchDepth(), 0);

			// A broker of the same data owner that walks the project and evaluates every subscription
			// against every object.
			UBFDataObjectChangeBroker* Fresh = NewObject<UBFDataObjectChangeBroker>(Edits.Test.Owner());
			{
				const FScopedConsoleVariable EveryPair("bf.Subscriptions.EvaluateOnlyPossibleMatches", "0");
				Edits.Subscribe(*Fresh);
				Fresh->RequestSnapshotUpdate();
			}
			ASSERT_EQ(DescribeSnapshot(*Broker), DescribeSnapshot(*Fresh)) << Case.Name << ", step " << Step << ": " << Done;
			ASSERT_EQ(DescribeSorted(*Broker), DescribeSorted(*Fresh)) << Case.Name << ", step " << Step << ": " << Done;
			// Every object of a small project, else a sample, changes in each kind through both brokers.
			std::vector<UBFBaseDataObject*> Changed;
			for (const auto& [Id, Node] : Broker->GetSnapshot().GetNodesById())
			{
				if (UBFBaseDataObject* Object = Node->WeakObject.Get())
				{
					Changed.push_back(Object);
				}
			}
			constexpr std::size_t MaxChanged = 48;
			if (Changed.size() > MaxChanged)
			{
				std::shuffle(Changed.begin(), Changed.end(), Edits.Random);
				Changed.resize(MaxChanged);
			}
			for (UBFBaseDataObject* Object : Changed)
			{
				const std::vector<std::string> Calls = DescribeCalls(*Broker, Object);
				ASSERT_EQ(Calls, DescribeCalls(*Fresh, Object))
					<< Case.Name << ", step " << Step << ": " << Done << "; a change of " << Object->GetObjectId().ToString();
				bHeardAny = bHeardAny || !Calls.empty();
			}
			Fresh->MarkAsGarbage();
		}
		EXPECT_GT(DescribeSorted(*Broker).size(), 10u) << Case.Name;
		EXPECT_TRUE(bHeardAny) << Case.Name;
		EXPECT_GT(Broker->GetRefreshCounts().InPlace, 0) << Case.Name;
		// Once the project has grown, a large batch is followed in place, not by a walk; among lines
		// that share nodes a batch may need a walk (one that takes away one of two such lines does).
		const int32 LeastInPlace = Case.LargeBatchSteps > 0 && Case.SharedNode == ESharedNode::None ? 2 : 0;
		EXPECT_GE(LargeBatchesInPlace, LeastInPlace) << Case.Name;
		EXPECT_EQ(BFSnapshotRefreshCheck::NumMismatches(), MismatchesBefore)
			<< Case.Name << ": " << BFSnapshotRefreshCheck::GetLastMismatch();
		EXPECT_TRUE(Edits.Test.TakeReports().empty()) << Case.Name;
	}
}
