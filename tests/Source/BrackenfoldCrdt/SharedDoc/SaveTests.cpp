// Saving the shared document: the synchronous save writes what is pending and the project record;
// the bytes reach the game thread whole, or the failure is said.
#include "tests/Source/BrackenfoldCrdt/SharedDoc/PhaseTest.h"
#include "tests/Support/SchemaSampleProject.h"

#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/types/MapRef.h"

namespace
{
	using namespace BFSharedDocTest;

	// Keeps a copy of each block of bytes the module delivers, empty ones included, so a test can
	// tell a failed save from one that never answered.
	class SharedDocSave : public FPhaseTest
	{
	protected:
		void SetUp() override
		{
			FPhaseTest::SetUp();
			// Bound after the base set-up, because Module is null until that has loaded the
			// module.
			Module->OnDocumentBytesReady.BindLambda([this](const std::vector<uint8>& Bytes) { Delivered.push_back(Bytes); });
		}

		// Count is the total since the test began, not the number of new deliveries. The queued
		// game-thread tasks run inside each poll because this thread is the game thread: a wait
		// that only slept would never see the delivery.
		bool WaitForDelivery(std::size_t Count)
		{
			return wait_until([&]
				{
					ProcessGameThreadTasks();
					return Delivered.size() >= Count;
				});
		}

		std::vector<std::vector<uint8>> Delivered;
	};

	TEST_P(SharedDocSave, PendingStepsRunBeforeTheRecordIsWritten)
	{
		const auto Building = Owner->AddBuilding("B");
		WriteOwnersProject();
		// The queued change writes a name the record then overwrites: the last writer shows.
		int32 QueuedWrites = 0;
		FBFCrdtChangePath Queued = Owner->ProjectPath();
		Queued.AddKeyAndId("buildingDesigns", Building->Id,
			[&]
			{
				++QueuedWrites;
				// The writer changes a copy, so the owner's building keeps its own name for the
				// record. The copy has the same id and therefore lands on the same entry of
				// buildingDesigns.
				auto Changed = std::make_shared<BFSchema::building>(*Building);
				Changed->Name = "from the queued change";
				return std::shared_ptr<FBFSchemaObject>(Changed);
			},
			[](UObject*) { return true; });
		Owner->Outgoing = {Queued};
		QueueIncoming({FBFCrdtPathSegment::MakeKey("buildingDesigns")});

		// An active user's save: the queued change is written whatever the delay.
		Building->Name = "from the record";
		// The stamp is what the wait below looks for on the page.
		Owner->Project->LastSaveTimestamp = 1700000000;
		Document().SaveSynchronously(Owner->Project, Owner);
		// The checks up to the wait need no pumping or settling, since the save has finished its
		// work when it returns.
		EXPECT_FALSE(Document().IsBusy());
		EXPECT_EQ(Owner->Incoming.size(), 1u) << "the waiting incoming paths are applied";
		EXPECT_EQ(QueuedWrites, 1);
		EXPECT_TRUE(Owner->Outgoing.empty());
		EXPECT_FALSE(Document().HasIncomingPaths()) << "our own writes";
		// The page is a peer behind the relay, so the record reaches it some time after the save
		// has returned.
		ASSERT_TRUE(wait_until([&]
			{
				const wefta::Any Root = PageRoot();
				const wefta::Any* Stamp = Root.find("_lastSaveTimestamp");
				return Stamp != nullptr && Stamp->as_number() == 1700000000.0;
			}));
		const wefta::Any Root = PageRoot();
		const wefta::Any* Name = PageBuilding(Root, Building->Id)->find("name");
		ASSERT_NE(Name, nullptr);
		EXPECT_EQ(Name->as_string(), "from the record");
		EXPECT_EQ(Document().LockReason.load(), 0);
		EXPECT_TRUE(FReports::Take().empty());
	}

	TEST_P(SharedDocSave, BytesArriveWholeAndOpenAsThePagesDocument)
	{
		// The second size makes the bytes run to megabytes, where a delivery that was cut short
		// would show in the size and in the comparison.
		const struct
		{
			const char* Name;
			BFSchemaSample::FProjectSize Size;
			std::size_t AtLeastBytes;
		} Cases[] = {
			{"small", {1, 2, 5, 4}, 1000},
			{"several MB", {3, 10, 90, 4}, 2'500'000},
		};
		uint32 Stamp = 1700000000;
		for (const auto& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			const auto Project = BFSchemaSample::MakeProject(Case.Size);
			// Raised before use, so the cases save 1700000001 and 1700000002. The wait below
			// cannot be satisfied by the stamp the previous case left on the page.
			Project->LastSaveTimestamp = static_cast<int32>(++Stamp);
			Document().SaveSynchronously(Project, Owner);
			// The page answers the save request once it has the record.
			ASSERT_TRUE(wait_until([&]
				{
					const wefta::Any Root = PageRoot();
					const wefta::Any* Saved = Root.find("_lastSaveTimestamp");
					return Saved != nullptr && Saved->as_number() == Stamp;
				}, std::chrono::seconds(60)));
			Module->SaveDocument(Stamp);
			Page->set(DocumentId, "_lastSaveTimestamp", wefta::Any::number(Stamp));
			// Earlier deliveries stay in the list, so each case waits for one more than it holds
			// at this point.
			ASSERT_TRUE(WaitForDelivery(Delivered.size() + 1));
			// The reference holds only while nothing is appended to Delivered; no game-thread
			// tasks run between here and the end of the case.
			const std::vector<uint8>& Bytes = Delivered.back();
			EXPECT_GE(Bytes.size(), Case.AtLeastBytes);

			wefta::Doc Restored;
			// The bytes are applied to an empty document, so they must carry the whole state and
			// not just the latest change.
			ASSERT_TRUE(wefta::doc::apply_update_v1(Restored, Bytes));
			wefta::ReadTransaction Txn = wefta::doc::begin_read(Restored);
			const wefta::Any Saved = wefta::MapRef(PagePeer::root_of(Restored)).to_json(Txn);
			EXPECT_TRUE(wefta::any::eq(Saved, Page->caller_facing_json(DocumentId)));
			ASSERT_NE(Saved.find("buildingDesigns"), nullptr);
			EXPECT_GE(Saved.find("buildingDesigns")->as_map().size(), static_cast<std::size_t>(Case.Size.Buildings));
		}
		EXPECT_EQ(Document().SavesWaiting.load(), 0);
	}

	TEST_P(SharedDocSave, EmptyBytesAreAFailedSaveDeliveredEmpty)
	{
		FBrackenfoldCrdtModule::OnDocumentBytes(nullptr, 0);
		ASSERT_TRUE(WaitForDelivery(1));
		EXPECT_TRUE(Delivered[0].empty());
		EXPECT_EQ(FReports::Take().size(), 1u);
	}

	TEST_P(SharedDocSave, SaveStillWaitingWhenItsHandleIsFreedIsNotSaved)
	{
		// No page sets this stamp, so the save is still waiting when the shut-down comes. The
		// value is above the int32 maximum of 2147483647 but fits the unsigned parameter.
		Module->SaveDocument(4000000000u);
		Document().Shutdown();
		ASSERT_TRUE(WaitForDelivery(1));
		EXPECT_TRUE(Delivered[0].empty());
		EXPECT_EQ(FReports::Take().size(), 1u);

		// Without a document a save asks nothing.
		Module->SaveDocument(4000000001u);
		EXPECT_EQ(Document().SavesWaiting.load(), 0);
		// Gives a delivery that was wrongly queued the chance to arrive before the count is
		// checked.
		ProcessGameThreadTasks();
		EXPECT_EQ(Delivered.size(), 1u);
	}

	TEST_P(SharedDocSave, ASynchronousSaveWithoutADocumentReportsAndReturns)
	{
		Document().Shutdown();
		// Drops whatever the shut-down reported, so the one report counted below belongs to the
		// save.
		FReports::Take();
		Document().SaveSynchronously(BFSchema::project::Create(), Owner);
		EXPECT_EQ(FReports::Take().size(), 1u);
		// The save gave up before it asked the owner for outgoing changes, so none were taken and
		// lost.
		EXPECT_EQ(Owner->Takes, 0);
	}

	INSTANTIATE_TEST_SUITE_P(BothThreadModes, SharedDocSave, testing::Values(EThreadMode::OffGameThread, EThreadMode::Inline), ThreadModeName);
}
