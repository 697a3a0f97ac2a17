// The incoming phase over the relay: the page's edits become changed objects that the data owner
// resolves against its project, with a snapshot of the whole document.
#include "tests/Source/BrackenfoldCrdt/SharedDoc/PhaseTest.h"

#include "CrdtLib/wefta/types/TextRef.h"

namespace
{
	using namespace BFSharedDocTest;

	// Checks how the page's edits turn into the changed paths that the data owner receives. An
	// edit queues raw paths while it is pumped in; the phase cuts each back to the deepest object
	// the document has on it, merges equal ones, and the owner resolves the result against its own
	// project. Segments therefore lead to the object in the document, and RelativeSegments hold
	// what remains below the object the project knows. ReceiveIncoming joins pumping and phase,
	// while some tests look at the queue before the phase empties it.
	class SharedDocIncoming : public FPhaseTest
	{
	protected:
		// Pumps until the page's edits have queued Count paths, then runs the incoming phase.
		void ReceiveIncoming(std::size_t Count)
		{
			// Waiting for the full count keeps the phase from running when only some of the edits
			// have arrived.
			ASSERT_TRUE(PumpUntilIncoming(Count));
			Document().StepCounter = 0;
			Step();
			// The counter moving on to 1 confirms that the incoming phase was the one that ran.
			EXPECT_EQ(Document().StepCounter, 1);
		}

		std::vector<FBFCrdtPathSegment> Keys(std::initializer_list<std::string> Names)
		{
			std::vector<FBFCrdtPathSegment> Segments;
			for (const std::string& Name : Names)
			{
				// Makes map keys only; a place in an array needs an index segment, which AtLevel
				// below adds itself.
				Segments.push_back(FBFCrdtPathSegment::MakeKey(Name));
			}
			return Segments;
		}
	};

	TEST_P(SharedDocIncoming, TwoEditsOfOneMapGiveOneChangedPath)
	{
		const auto Building = Owner->AddBuilding("B");
		WriteOwnersProject();
		EditPageBuilding(Building->Id, [](wefta::WriteTransaction& Txn, const wefta::MapRef& Map) { Map.insert_any(Txn, "name", wefta::Any::string("page name")); });
		EditPageBuilding(Building->Id, [](wefta::WriteTransaction& Txn, const wefta::MapRef& Map) { Map.insert_any(Txn, "description", wefta::Any::string("page text")); });
		// Two raw paths are queued, both ending at the building's map because the changed key is
		// not part of them. Being equal, they reach the owner as one.
		ReceiveIncoming(2);

		ASSERT_EQ(Owner->Incoming.size(), 1u);
		const FStandInIncoming& Received = Owner->Incoming[0];
		ASSERT_EQ(Received.Paths.size(), 1u);
		const FBFChangedPath& Changed = Received.Paths[0];
		EXPECT_EQ(Changed.ObjectId, Building->Id);
		EXPECT_EQ(Changed.Segments, Keys({"buildingDesigns", Building->Id.ToString()}));
		EXPECT_EQ(Changed.ResolvedObjectId, std::optional<FGuid>(Building->Id));
		// Nothing remains below the resolved object, since the project knows the building itself.
		EXPECT_TRUE(Changed.RelativeSegments.empty());
		EXPECT_TRUE(Received.bHadSnapshot);
		EXPECT_EQ(Document().LockReason.load(), 0);
	}

	TEST_P(SharedDocIncoming, ASnapshotHoldsThePagesEdit)
	{
		const auto Building = Owner->AddBuilding("B");
		WriteOwnersProject();
		EditPageBuilding(Building->Id, [](wefta::WriteTransaction& Txn, const wefta::MapRef& Map) { Map.insert_any(Txn, "name", wefta::Any::string("page name")); });
		ReceiveIncoming(1);
		ASSERT_TRUE(Document().Snapshot);
		const auto Read = std::dynamic_pointer_cast<BFSchema::building>(Document().Snapshot->FindObjectById(Building->Id));
		ASSERT_TRUE(Read);
		EXPECT_EQ(Read->Name, "page name");
		EXPECT_EQ(Read->Levels.size(), 2u) << "the building is read whole";
		EXPECT_EQ(Document().Snapshot->Root, nullptr) << "a change inside a building reads the building, not the project";
	}

	TEST_P(SharedDocIncoming, AnEditInsideABuildingTheProjectDoesNotKnowResolvesToTheProject)
	{
		WriteOwnersProject();
		const FGuid Unknown = FGuid::NewGuid();
		Page->edit(DocumentId,
			[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root)
			{
				const wefta::MapRef Buildings(Root.get("buildingDesigns")->as_branch());
				Buildings.insert_new_map(Txn, Unknown.ToString(),
					{{wefta::SharedString("_id"), wefta::Any::string(Unknown.ToString())}, {wefta::SharedString("_type"), wefta::Any::string("building")}});
			});
		// Received separately, so that the rename below is a change inside a building the document
		// already has.
		ReceiveIncoming(1);
		EditPageBuilding(Unknown, [](wefta::WriteTransaction& Txn, const wefta::MapRef& Map) { Map.insert_any(Txn, "name", wefta::Any::string("new")); });
		ReceiveIncoming(1);

		ASSERT_EQ(Owner->Incoming.size(), 2u);
		ASSERT_EQ(Owner->Incoming[1].Paths.size(), 1u);
		const FBFChangedPath& Changed = Owner->Incoming[1].Paths[0];
		EXPECT_EQ(Changed.ObjectId, Unknown);
		// The document has the building, so the path is not cut back. The owner's project never
		// gained it, so resolving stops at the project and both segments are left over.
		EXPECT_EQ(Changed.ResolvedObjectId, std::optional<FGuid>(Owner->Project->Id));
		EXPECT_EQ(Changed.RelativeSegments, Keys({"buildingDesigns", Unknown.ToString()}));
	}

	TEST_P(SharedDocIncoming, ATextEditQueuesNothing)
	{
		const auto Building = Owner->AddBuilding("B");
		WriteOwnersProject();
		EditPageBuilding(Building->Id, [](wefta::WriteTransaction& Txn, const wefta::MapRef& Map) { Map.insert(Txn, "notes", wefta::InsertableValue::text({})); });
		ASSERT_TRUE(PumpUntilIncoming(1));
		// Adding the text changed the building's map and queued a path. It is removed so that only
		// the typing is tested.
		Document().TakeIncomingPaths();

		EditPageBuilding(Building->Id,
			[](wefta::WriteTransaction& Txn, const wefta::MapRef& Map) { wefta::TextRef(Map.get("notes")->as_branch()).insert(Txn, 0, "typed"); });
		// A key of the root map, sent after the text edit: the only path queued is its own.
		Page->set(DocumentId, "_sentinel", wefta::Any::string("after"));
		// Waiting for the later key gives the text edit its chance to queue a path; checking at
		// once could pass before it had even arrived.
		ASSERT_TRUE(PumpUntilIncoming(1));
		EXPECT_EQ(Document().TakeIncomingPaths(), std::vector<std::vector<FBFCrdtPathSegment>>{Keys({"_sentinel"})});
	}

	TEST_P(SharedDocIncoming, EveryRootKeyThePageChangesIsAPathThatResolvesToTheProject)
	{
		WriteOwnersProject();
		const FGuid Building = FGuid::NewGuid();
		Page->edit(DocumentId,
			[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root)
			{
				// A new map in place of the native one, as a page that writes the key first does.
				const wefta::MapRef Buildings = Root.insert_new_map(Txn, "buildingDesigns", {});
				Buildings.insert_new_map(Txn, Building.ToString(),
					{{wefta::SharedString("_id"), wefta::Any::string(Building.ToString())}, {wefta::SharedString("_type"), wefta::Any::string("building")}});
				Root.insert_any(Txn, "metrics", wefta::Any::string("page"));
			});
		// One transaction that changes two root keys queues two paths, one for each key. The
		// building put inside the new map adds none of its own.
		ASSERT_TRUE(PumpUntilIncoming(2));
		{
			// The queue is read in place, because taking the paths would leave the phase below
			// with nothing; direct access needs the lock.
			FScopeLock Lock(&Document().IncomingLock);
			EXPECT_EQ(Document().IncomingPaths, (std::vector<std::vector<FBFCrdtPathSegment>>{Keys({"buildingDesigns"}), Keys({"metrics"})}));
		}
		Document().StepCounter = 0;
		Step();

		ASSERT_EQ(Owner->Incoming.size(), 1u);
		ASSERT_EQ(Owner->Incoming[0].Paths.size(), 1u) << "both are changes of the project's own map";
		const FBFChangedPath& Changed = Owner->Incoming[0].Paths[0];
		EXPECT_EQ(Changed.ObjectId, Owner->Project->Id);
		// No segments means the root map itself, which is where both keys were cut back to.
		EXPECT_TRUE(Changed.Segments.empty());
		EXPECT_EQ(Changed.ResolvedObjectId, std::optional<FGuid>(Owner->Project->Id));
		ASSERT_TRUE(Document().Snapshot);
		EXPECT_NE(Document().Snapshot->FindObjectById(Building), nullptr) << "the snapshot holds the page's new building";
	}

	TEST_P(SharedDocIncoming, PathsAreCutBackToTheDeepestObjectOnThem)
	{
		const auto Building = Owner->AddBuilding("B");
		WriteOwnersProject();
		const std::string B = Building->Id.ToString();
		const auto AtLevel = [&](int32 Index)
		{
			std::vector<FBFCrdtPathSegment> Path = Keys({"buildingDesigns", B, "levels"});
			Path.push_back(FBFCrdtPathSegment::MakeIndex(Index));
			return Path;
		};
		// Expected results after cutting back. A level's path has four segments, three keys and an
		// index. Index 7 is beyond the building's two levels and the list is no object, so both
		// end at the building with two segments; an unknown building leaves only the project with
		// none.
		const struct
		{
			const char* Name;
			std::vector<FBFCrdtPathSegment> Path;
			FGuid Object;
			std::size_t Segments;
		} Cases[] = {
			{"a level's own map", AtLevel(1), Building->Levels[1]->Id, 4},
			{"a level the document no longer has", AtLevel(7), Building->Id, 2},
			{"the building's list of levels", Keys({"buildingDesigns", B, "levels"}), Building->Id, 2},
			{"a building the document does not have", Keys({"buildingDesigns", FGuid::NewGuid().ToString(), "name"}), Owner->Project->Id, 0},
		};
		for (const auto& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			// The path goes straight into the queue, with no edit behind it, so it can name places
			// that the document does not have.
			QueueIncoming(Case.Path);
			// The owner's list grows from case to case, so the check counts from its present size.
			const std::size_t Before = Owner->Incoming.size();
			Document().StepCounter = 0;
			Step();
			ASSERT_EQ(Owner->Incoming.size(), Before + 1);
			ASSERT_EQ(Owner->Incoming.back().Paths.size(), 1u);
			const FBFChangedPath& Changed = Owner->Incoming.back().Paths[0];
			EXPECT_EQ(Changed.ObjectId, Case.Object);
			EXPECT_EQ(Changed.Segments.size(), Case.Segments);
			EXPECT_EQ(Changed.ResolvedObjectId, std::optional<FGuid>(Case.Object));
			// Cutting back happens before resolving, so what was cut off does not turn up here.
			// Leftover segments arise only for an object that the document has and the project
			// lacks.
			EXPECT_TRUE(Changed.RelativeSegments.empty());
		}
	}

	INSTANTIATE_TEST_SUITE_P(BothThreadModes, SharedDocIncoming, testing::Values(EThreadMode::OffGameThread, EThreadMode::Inline), ThreadModeName);
}
