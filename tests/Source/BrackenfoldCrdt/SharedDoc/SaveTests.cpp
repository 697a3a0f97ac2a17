// Saving the shared document: its bytes reach the game thread whole, or the failure is said.
#include "tests/Source/BrackenfoldCrdt/SharedDoc/SharedDocTest.h"
#include "tests/Support/SchemaSampleProject.h"

#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/types/MapRef.h"
#include "Platform/Tasks/GameThread.h"

namespace
{
	using namespace BFSharedDocTest;

	class SharedDocSave : public FSharedDocTest
	{
	protected:
		void SetUp() override
		{
			FSharedDocTest::SetUp();
			Module->OnDocumentBytesReady.BindLambda([this](const std::vector<uint8>& Bytes) { Delivered.push_back(Bytes); });
		}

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

	TEST_F(SharedDocSave, BytesArriveWholeAndOpenAsThePagesDocument)
	{
		WritePlain(*BFSchemaSample::MakeProject({2, 4, 30, 4}));
		ASSERT_TRUE(wait_until([&] { return Page->caller_facing_json(DocumentId).find("buildingDesigns") != nullptr; }));
		Module->SaveDocument(1700000000);
		Page->set(DocumentId, "_lastSaveTimestamp", wefta::Any::number(1700000000));
		ASSERT_TRUE(WaitForDelivery(1));
		ASSERT_FALSE(Delivered[0].empty());

		wefta::Doc Restored;
		ASSERT_TRUE(wefta::doc::apply_update_v1(Restored, Delivered[0]));
		wefta::ReadTransaction Txn = wefta::doc::begin_read(Restored);
		const wefta::Any Saved = wefta::MapRef(PagePeer::root_of(Restored)).to_json(Txn);
		EXPECT_TRUE(wefta::any::eq(Saved, Page->caller_facing_json(DocumentId)));
		EXPECT_EQ(Module->Document.SavesWaiting.load(), 0);
	}

	TEST_F(SharedDocSave, EmptyBytesAreAFailedSaveDeliveredEmpty)
	{
		FBrackenfoldCrdtModule::OnDocumentBytes(nullptr, 0);
		ASSERT_TRUE(WaitForDelivery(1));
		EXPECT_TRUE(Delivered[0].empty());
		EXPECT_EQ(FReports::Take().size(), 1u);
	}

	TEST_F(SharedDocSave, SaveStillWaitingWhenItsHandleIsFreedIsNotSaved)
	{
		Module->SaveDocument(4000000000u);
		Module->Document.Shutdown();
		ASSERT_TRUE(WaitForDelivery(1));
		EXPECT_TRUE(Delivered[0].empty());
		EXPECT_EQ(FReports::Take().size(), 1u);

		// Without a document a save asks nothing.
		Module->SaveDocument(4000000001u);
		EXPECT_EQ(Module->Document.SavesWaiting.load(), 0);
		ProcessGameThreadTasks();
		EXPECT_EQ(Delivered.size(), 1u);
	}
}
