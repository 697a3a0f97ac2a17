// The whole road of a data project into the shared document: the scripted project written by
// WriteProject, diff-written into the document the page peer shares through the relay, read back
// as a snapshot and compared with the golden form; writing it again unchanged sends nothing.
#include "Source/Brackenfold/Data/BFCrdtMapping.h"

#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaJson.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "tests/Source/BrackenfoldCrdt/SharedDoc/SharedDocTest.h"
#include "tests/Support/DataSampleProject.h"
#include "tests/Support/ModelTestFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// The data world of the model tests, held inside a shared-document test.
struct FModelWorld final : FBFModelTestFixture
{
	void TestBody() override {}
	using FBFModelTestFixture::Owner;
	using FBFModelTestFixture::Project;
};

std::string ReadFile(const std::filesystem::path& Path)
{
	std::ifstream Stream(Path);
	std::stringstream Text;
	Text << Stream.rdbuf();
	return Text.str();
}

class ProjectRoad : public BFSharedDocTest::FSharedDocTest
{
protected:
	void SetUp() override
	{
		FSharedDocTest::SetUp();
		World = std::make_unique<FModelWorld>();
		BFDataSample::MakeScriptedProject(*World->Project());
		World->Owner()->CurrentProjectFilePath = "C:/Projects/Tower.korvexal";
		// A selection: the bay and one product instance of the first level.
		UBFSelectionData* Selection = World->Owner()->GetToolsManager()->SelectionData;
		UBFKeyPlanData* KeyPlan = World->Project()->BuildingDesigns.front()->GetKeyPlans().front();
		FBFSelectionKey Bay;
		Bay.MainObject = Cast<UBFBaseDataObject>(KeyPlan->KeyplanItems.GetAllItems()[1].Get());
		Selection->AddSelectedDriverObject(Bay, /*bWithExtendedKeys=*/false);
		const UBFLevelData* First = World->Project()->BuildingDesigns.front()->GetLevels().front();
		Selection->AddSelectedProductObject(FBFProductInstanceKey{First->CalculatedStructuralPlan->Instances.GetOrderedStructIds()[0], First->GetObjectId()});
	}

	void TearDown() override
	{
		World.reset();
		FSharedDocTest::TearDown();
	}

	// The document's project as the page would show it, in a stable text: the build number, which
	// changes from build to build, is replaced.
	std::string SnapshotText()
	{
		std::shared_ptr<FBFSchemaObject> Read = this->Read();
		EXPECT_NE(Read, nullptr);
		auto Project = std::static_pointer_cast<BFSchema::project>(Read);
		EXPECT_TRUE(Project->CadBuildNumber.has_value());
		Project->CadBuildNumber = "<build>";
		// Selection key ids come from object identities, which differ from run to run.
		BFSchema::selectionState& Selection = *Project->AppState->CurrentSelection;
		EXPECT_EQ(Selection.SelectedDrivers.size(), 1u);
		EXPECT_EQ(Selection.SelectedProductInstances.size(), 1u);
		for (const auto& Key : Selection.SelectedDrivers)
		{
			Key->Id = FGuid();
		}
		for (const auto& Key : Selection.SelectedProductInstances)
		{
			Key->Id = FGuid();
		}
		const std::string Condensed = BFJsonUtils::ObjectToString(BFSchema::ToJsonObject(Project));
		return nlohmann::ordered_json::parse(Condensed).dump(1, '\t') + "\n";
	}

	std::unique_ptr<FModelWorld> World;
};
}

TEST_F(ProjectRoad, TheScriptedProjectReachesThePageAndAnUnchangedWriteSendsNothing)
{
	const auto Written = FBFCrdtMapping::WriteProject(*World->Project());
	WriteDiff(*Written);
	const std::string BuildingKey = World->Project()->BuildingDesigns.front()->GetObjectId().ToString();
	ASSERT_TRUE(wait_until([&] {
		const wefta::Any Page = this->Page->caller_facing_json(BFSharedDocTest::DocumentId);
		const wefta::Any* Buildings = Page.find("buildingDesigns");
		return Buildings != nullptr && Buildings->find(BuildingKey) != nullptr;
	}));

	const std::string Actual = SnapshotText();
	const std::filesystem::path Golden = std::filesystem::path(BF_MAPPING_GOLDEN_DIR) / "ScriptedProject.json";
	const std::filesystem::path Output = std::filesystem::path(BF_TEST_OUTPUT_DIR) / "mapping" / "ScriptedProject.json";
	std::filesystem::create_directories(Output.parent_path());
	std::ofstream(Output) << Actual;
	EXPECT_TRUE(Actual == ReadFile(Golden)) << "the snapshot differs from " << Golden << "; it is in " << Output;

	// Unchanged: the second write changes nothing in the document, so the page hears nothing.
	const int32 UpdatesBefore = Page->updates_seen(BFSharedDocTest::DocumentId);
	{
		FEventCounter Events(Root());
		WriteDiff(*FBFCrdtMapping::WriteProject(*World->Project()));
		EXPECT_EQ(Events.Events, 0u);
	}
	// A marker written after it is the next update the page sees.
	{
		FBFCrdtTransaction Transaction(true);
		const CrdtInput Marker = crdt_input_string("after");
		crdt_map_insert(Root(), Transaction.Get(), "_marker", &Marker);
	}
	ASSERT_TRUE(wait_until([&] { return this->Page->caller_facing_json(BFSharedDocTest::DocumentId).find("_marker") != nullptr; }));
	EXPECT_EQ(Page->updates_seen(BFSharedDocTest::DocumentId), UpdatesBefore + 1);
}

TEST_F(ProjectRoad, AChangedLevelNameIsTheOnlyChange)
{
	WriteDiff(*FBFCrdtMapping::WriteProject(*World->Project()));
	World->Project()->BuildingDesigns.front()->GetLevels()[1]->LevelName = "Mezzanine";
	FEventCounter Events(Root());
	WriteDiff(*FBFCrdtMapping::WriteProject(*World->Project()));
	EXPECT_EQ(Events.Events, 1u);
	const auto Read = std::static_pointer_cast<BFSchema::project>(this->Read());
	EXPECT_EQ(Read->BuildingDesigns.Find(World->Project()->BuildingDesigns.front()->GetObjectId())->Levels[1]->Name, "Mezzanine");
}
