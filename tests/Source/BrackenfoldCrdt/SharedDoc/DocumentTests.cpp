// The shared-state document's hand-over, observer, pump and shut-down, with a stand-in data owner.
#include "tests/Source/BrackenfoldCrdt/SharedDoc/SharedDocTest.h"

#include "Platform/Tasks/GameThread.h"
#include "Source/BrackenfoldCrdt/Public/BFSharedStateDataOwner.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace
{
	using namespace BFSharedDocTest;

	// Records what the document asks of it.
	class FStandInDataOwner final : public IBFSharedStateDataOwner
	{
	public:
		std::vector<FBFCrdtChangePath> TakeOutgoingChanges() override
		{
			++Takes;
			return std::move(Outgoing);
		}
		UObject* GetCurrentProject() override { return nullptr; }
		void SetCurrentProjectFromSharedDocument() override
		{
			++Rebuilds;
			ReadProject = FSharedStateDocument::Get()->ReadProjectSnapshot();
		}

		std::vector<FBFCrdtChangePath> Outgoing;
		int32 Takes = 0;
		int32 Rebuilds = 0;
		std::shared_ptr<FBFSchemaObject> ReadProject;
	};

	class SharedDocDocument : public FSharedDocTest
	{
	protected:
		FSharedStateDocument& Document() { return Module->Document; }

		// The page opens another document and makes it current; its handle waits to be adopted.
		void HandOver(const std::string& Id)
		{
			const std::size_t Before = PendingCount();
			Page->serve(Id);
			Page->set(Id, "_type", wefta::Any::string("project"));
			Page->announce(wefta::Any::string(Id));
			ASSERT_TRUE(wait_until([&] { return PendingCount() > Before; }));
		}

		std::size_t PendingCount()
		{
			FScopeLock Lock(&Document().HandoverLock);
			return Document().PendingHandles.size();
		}
	};

	TEST_F(SharedDocDocument, ThreeHandOversBetweenTwoTicksAdoptTheLast)
	{
		FStandInDataOwner Owner;
		Owner.Outgoing.emplace_back();
		{
			FScopeLock Lock(&Document().IncomingLock);
			Document().IncomingPaths.push_back({FBFCrdtPathSegment::MakeKey("old")});
		}
		HandOver("second");
		HandOver("third");
		HandOver("fourth");
		ASSERT_EQ(PendingCount(), 3u);
		CrdtDocumentHandle* Last = nullptr;
		{
			FScopeLock Lock(&Document().HandoverLock);
			Last = Document().PendingHandles.back();
		}

		ASSERT_TRUE(Document().AdoptPendingDocument(&Owner));
		EXPECT_EQ(Document().CurrentHandle, Last);
		EXPECT_EQ(Document().Doc, Last->doc);
		EXPECT_EQ(PendingCount(), 0u);
		EXPECT_TRUE(Owner.Outgoing.empty()) << "the old document's outgoing changes are dropped";
		EXPECT_EQ(Owner.Rebuilds, 1);
		ASSERT_TRUE(Owner.ReadProject);
		EXPECT_EQ(Owner.ReadProject->GetTypeName(), "project");
		EXPECT_TRUE(Document().TakeIncomingPaths().empty());
		EXPECT_FALSE(Document().IsBusy());
		EXPECT_FALSE(Document().AdoptPendingDocument(&Owner)) << "nothing pending";
		EXPECT_EQ(Document().LockReason.load(), 0);
	}

	TEST_F(SharedDocDocument, ObserverQueuesThePagesChangesButNotOurOwn)
	{
		FStandInDataOwner Owner;
		HandOver("observed");
		ASSERT_TRUE(Document().AdoptPendingDocument(&Owner));
		Document().TakeIncomingPaths();

		// Our own write, as the outgoing phase makes it.
		Document().bLocalWriteInProgress = true;
		auto Building = BFSchema::building::Create();
		BFSchema::project Project;
		Project.BuildingDesigns.Add(Building);
		WritePlain(Project);
		Document().bLocalWriteInProgress = false;
		EXPECT_TRUE(Document().TakeIncomingPaths().empty());

		// A key of the root map itself has an empty path; a change inside the building does not.
		{
			FBFCrdtTransaction Transaction(true);
			const CrdtInput Stamp = crdt_input_float(5.0);
			crdt_map_insert(Root(), Transaction.Get(), "_lastSaveTimestamp", &Stamp);
		}
		EXPECT_TRUE(Document().TakeIncomingPaths().empty());
		Building->Name = "renamed";
		WriteDiff(Project);
		const auto Paths = Document().TakeIncomingPaths();
		ASSERT_EQ(Paths.size(), 1u);
		const std::vector<FBFCrdtPathSegment> Expected = {FBFCrdtPathSegment::MakeKey("buildingDesigns"),
			FBFCrdtPathSegment::MakeKey(Building->Id.ToString())};
		EXPECT_EQ(Paths[0], Expected);
	}

	TEST_F(SharedDocDocument, PumpAppliesThePagesEdits)
	{
		Page->set(DocumentId, "fromPage", wefta::Any::string("hello"));
		ASSERT_TRUE(wait_until([&]
			{
				Document().PumpInline();
				FBFCrdtTransaction Transaction(false);
				CrdtOutput* Stored = crdt_map_get(Root(), Transaction.Get(), "fromPage");
				const bool bFound = Stored != nullptr;
				crdt_output_destroy(Stored);
				return bFound;
			}));
		EXPECT_EQ(Document().LockReason.load(), 0);
	}

	TEST_F(SharedDocDocument, ShutdownRunsWaitingGameThreadPiecesAndFreesEveryHandle)
	{
		HandOver("pending");
		// A phase that waits for its own game-thread piece.
		Document().Phase = EBFSharedStateDocumentPhase::Incoming;
		EnqueueGameThreadTask([this] { Document().Phase = EBFSharedStateDocumentPhase::Idle; });
		Document().Shutdown();
		EXPECT_TRUE(Document().IsShuttingDown());
		EXPECT_TRUE(Document().IsBusy());
		EXPECT_EQ(Document().CurrentHandle, nullptr);
		EXPECT_EQ(PendingCount(), 0u);

		// Handed over after the shut-down: never adopted, freed with the module.
		HandOver("late");
		EXPECT_FALSE(Document().AdoptPendingDocument(nullptr));
		EXPECT_TRUE(Document().IsShuttingDown());
		Document().FreePendingHandles();
		EXPECT_EQ(PendingCount(), 0u);
	}

	TEST_F(SharedDocDocument, ReadProjectSnapshotWithoutADocumentReportsAndReturns)
	{
		Document().Shutdown();
		FReports::Take();
		EXPECT_EQ(Document().ReadProjectSnapshot(), nullptr);
		EXPECT_EQ(FReports::Take().size(), 1u);
	}
}
