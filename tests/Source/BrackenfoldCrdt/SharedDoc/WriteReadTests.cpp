// Writing schema objects into the shared document and reading them back.
#include "tests/Source/BrackenfoldCrdt/BFSchemaFillingArchive.h"
#include "tests/Source/BrackenfoldCrdt/BFSchemaTestUtils.h"
#include "tests/Source/BrackenfoldCrdt/SharedDoc/SharedDocTest.h"
#include "tests/Support/SchemaSampleProject.h"

#include "Source/BrackenfoldCrdt/Private/Crdt/BFCrdtCalls.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaJson.h"

namespace
{
	using namespace BFSharedDocTest;
	using BFSchemaTest::ToText;

	class SharedDocWriteRead : public FSharedDocTest
	{
	};

	// Each call makes fresh level GUIDs, so two projects from here never have the same text. The
	// tests therefore compare a read-back with the very object they wrote. The placement items,
	// the two references and the non-ASCII name put nested lists, arrays and multi-byte text
	// through the round trip.
	std::shared_ptr<BFSchema::project> SmallProject()
	{
		auto Project = BFSchemaSample::MakeProject({2, 3, 4, 3});
		auto Option = BFSchema::designOption::Create();
		Option->Name = "Option Ä";
		auto Placement = BFSchema::buildingPlacement::Create();
		Placement->Name = "placed";
		Placement->ReferenceLevels = {FBFSchemaWeakRef(FGuid::NewGuid(), "level"), FBFSchemaWeakRef(FGuid::NewGuid(), "level")};
		Option->Canvas->CanvasItems.Get<BFSchema::buildingPlacement>().Add(Placement);
		Option->Canvas->CanvasItems.Get<BFSchema::sitePlacement>().Add(BFSchema::sitePlacement::Create());
		Project->DesignOptions.push_back(Option);
		Project->CurrentFilename = "plan.bf";
		return Project;
	}

	TEST_F(SharedDocWriteRead, NewProjectWrittenPlainReadsBackToTheSameJsonForm)
	{
		const std::shared_ptr<BFSchema::project> Project = SmallProject();
		WritePlain(*Project);

		FBFSchemaReadReport Report;
		const std::shared_ptr<FBFSchemaObject> ReadBack = Read(nullptr, &Report);
		ASSERT_TRUE(ReadBack);
		EXPECT_EQ(ReadBack->GetTypeName(), "project");
		// Comparing the text covers the nested objects as well, where comparing pointers would
		// only show that the reader built a new tree.
		EXPECT_EQ(ToText(ReadBack), ToText(std::shared_ptr<FBFSchemaObject>(Project)));
		EXPECT_TRUE(Report.IsClean()) << Report.ToString();
	}

	TEST_F(SharedDocWriteRead, SecondDiffWriteOfTheSameObjectChangesNothing)
	{
		const std::shared_ptr<BFSchema::project> Project = SmallProject();
		WritePlain(*Project);

		// The counter starts after the plain write, so it sees only the events of the diff write.
		const FEventCounter Counter(Root());
		WriteDiff(*Project);
		EXPECT_EQ(Counter.Events, 0u);
	}

	TEST_F(SharedDocWriteRead, DiffWriteOfAChangedFieldReachesThePage)
	{
		const std::shared_ptr<BFSchema::project> Project = SmallProject();
		WritePlain(*Project);
		Project->DesignOptions[0]->Name = "renamed";
		{
			const FEventCounter Counter(Root());
			WriteDiff(*Project);
			// One changed field, two levels below the root, gives exactly one event.
			EXPECT_EQ(Counter.Events, 1u);
		}
		// The page receives the change some time after the write, so the test polls. Until the
		// page's JSON has designOptions the lookup gives null, which counts as "not yet" and not
		// as a failure.
		EXPECT_TRUE(wait_until([&]
			{
				const wefta::Any Page_ = Page->caller_facing_json(DocumentId);
				const wefta::Any* Options = Page_.find("designOptions");
				return Options != nullptr && wefta::any::to_json_text(*Options).find("renamed") != std::string::npos;
			}));
	}

	TEST_F(SharedDocWriteRead, EveryTypeComesBackFromTheDocumentWithEveryFieldItWrites)
	{
		for (const BFSchema::FBFSchemaTypeInfo& Type : BFSchema::GetSchemaTypeTable())
		{
			const std::string Name(Type.TypeName);
			SCOPED_TRACE(Name);
			const std::shared_ptr<FBFSchemaObject> Object = Type.Create();
			BFSchemaTest::FFillingArchive Filling;
			// Filling the fields first matters: a field left at its default could be lost in the
			// write and still compare equal.
			Object->VisitFields(Filling);
			{
				// The inner block ends this transaction before the new map is looked up and
				// written to.
				FBFCrdtTransaction Transaction(true);
				BFCrdtCalls::PutEmptyMap(Root(), Transaction, Name.c_str());
			}
			// The type's name is its key under the root, so each type is written into an empty map
			// of its own.
			CrdtBranch* Map = NestedMap(Name.c_str());
			ASSERT_NE(Map, nullptr);
			WritePlain(*Object, Map);

			FBFSchemaReadReport Report;
			const std::shared_ptr<FBFSchemaObject> ReadBack = Read(Map, &Report);
			ASSERT_NE(ReadBack, nullptr);
			EXPECT_TRUE(Report.IsClean()) << Report.ToString();
			EXPECT_EQ(ReadBack->GetTypeId(), Type.TypeId);
			EXPECT_EQ(ToText(ReadBack), ToText(Object));
		}
	}
}
