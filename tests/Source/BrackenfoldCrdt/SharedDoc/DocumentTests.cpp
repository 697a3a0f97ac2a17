// The shared-state document's observer, inline pump and project snapshot.
#include "tests/Source/BrackenfoldCrdt/SharedDoc/SharedDocTest.h"

#include "tests/Source/BrackenfoldCrdt/SharedDoc/StandInDataOwner.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace
{
	using namespace BFSharedDocTest;

	using SharedDocDocument = FSharedDocTest;

	// Follows changes into the document's queue of paths, which the observer fills and
	// TakeIncomingPaths empties. A write made while bLocalWriteInProgress is set leaves the queue
	// empty, while the same kind of write without the flag counts as the page's. The other tests
	// let a real edit of the page in through PumpInline and ask for a project snapshot after
	// Shutdown.
	TEST_F(SharedDocDocument, ObserverQueuesThePagesChangesButNotOurOwn)
	{
		UStandInDataOwner* Owner = NewObject<UStandInDataOwner>();
		HandOver("observed");
		ASSERT_TRUE(Document().AdoptPendingDocument(Owner));
		// Empties the queue, so that paths left by the adoption cannot be mistaken for those of
		// the steps below.
		Document().TakeIncomingPaths();

		// Our own write, as the outgoing phase makes it.
		Document().bLocalWriteInProgress = true;
		auto Building = BFSchema::building::Create();
		BFSchema::project Project;
		Project.BuildingDesigns.Add(Building);
		WritePlain(Project);
		Document().bLocalWriteInProgress = false;
		EXPECT_TRUE(Document().TakeIncomingPaths().empty());

		// A key of the root map itself is a path of that one key; a change inside the building is
		// the path down to it.
		{
			FBFCrdtTransaction Transaction(true);
			const CrdtInput Stamp = crdt_input_float(5.0);
			crdt_map_insert(Root(), Transaction.Get(), "_lastSaveTimestamp", &Stamp);
		}
		EXPECT_EQ(Document().TakeIncomingPaths(), std::vector<std::vector<FBFCrdtPathSegment>>{{FBFCrdtPathSegment::MakeKey("_lastSaveTimestamp")}});
		// Matches the stamp just stored as 5.0. Otherwise the diff write would change that root
		// key too and queue a second path.
		Project.LastSaveTimestamp = 5;
		Building->Name = "renamed";
		WriteDiff(Project);
		const auto Paths = Document().TakeIncomingPaths();
		ASSERT_EQ(Paths.size(), 1u);
		// The path stops at the building's map and does not name the changed key \"name\", unlike
		// a change of the root map, whose path is the key itself.
		const std::vector<FBFCrdtPathSegment> Expected = {FBFCrdtPathSegment::MakeKey("buildingDesigns"),
			FBFCrdtPathSegment::MakeKey(Building->Id.ToString())};
		EXPECT_EQ(Paths[0], Expected);
	}

	TEST_F(SharedDocDocument, PumpAppliesThePagesEdits)
	{
		Page->set(DocumentId, "fromPage", wefta::Any::string("hello"));
		ASSERT_TRUE(wait_until([&]
			{
				// Each round pumps before it looks, since the edit cannot show up in the root map
				// until it has been pumped in.
				Document().PumpInline();
				FBFCrdtTransaction Transaction(false);
				CrdtOutput* Stored = crdt_map_get(Root(), Transaction.Get(), "fromPage");
				const bool bFound = Stored != nullptr;
				crdt_output_destroy(Stored);
				return bFound;
			}));
		EXPECT_EQ(Document().LockReason.load(), 0);
	}

	TEST_F(SharedDocDocument, ReadProjectSnapshotWithoutADocumentReportsAndReturns)
	{
		Document().Shutdown();
		// Clears earlier reports, so the single one counted below comes from the snapshot call.
		FReports::Take();
		EXPECT_EQ(Document().ReadProjectSnapshot(), nullptr);
		EXPECT_EQ(FReports::Take().size(), 1u);
	}
}
