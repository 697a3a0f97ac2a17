// Lines of a kind no role class stands for, and the derived deck boundary, through the program's
// open of a document and the write of the opened project.
#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Source/BrackenfoldCrdt/BFSchemaTestUtils.h"
#include "tests/Support/ModelTestFixture.h"

namespace
{
	using namespace BFSchema;
	using BFSchemaTest::ToText;

	std::shared_ptr<polyline> MakeLine(EPolylineRole Role, bool bClosed, int32 Priority)
	{
		auto Line = polyline::Create();
		Line->Role = Role;
		Line->bIsClosed = bClosed;
		Line->Priority = Priority;
		for (const FVector2D Point : {FVector2D(0, 0), FVector2D(800, 0), FVector2D(800, 600), FVector2D(0, 600)})
		{
			auto Node = node::Create();
			Node->Coords = Point;
			Line->Nodes.push_back(std::move(Node));
		}
		return Line;
	}

	class LineKindsWriteBackTest : public FBFModelTestFixture
	{
	protected:
		// A saved document of one building whose one level shows a key plan holding the lines.
		std::shared_ptr<project> DocumentWith(const std::vector<std::shared_ptr<polyline>>& Lines)
		{
			auto Document = project::Create();
			auto Building = building::Create();
			Building->Name = "Tower";
			auto KeyPlan = keyPlan::Create();
			KeyPlan->Name = "Plan";
			for (const std::shared_ptr<polyline>& Line : Lines)
			{
				KeyPlan->CanvasItems.Add(Line);
			}
			auto Level = level::Create();
			Level->Name = "Level 1";
			Level->KeyPlan = FBFSchemaWeakRef(KeyPlan->Id, "keyPlan");
			Building->KeyPlans.Add(KeyPlan);
			Building->Levels.push_back(std::move(Level));
			Document->BuildingDesigns.Add(Building);
			Document->LastSaveTimestamp = 1700000000;
			Document->AppState->LowestPriority = 0;
			Document->AppState->HighestPriority = static_cast<int32>(Lines.size());
			auto Option = designOption::Create();
			Option->Name = "Scheme";
			Document->DesignOptions.push_back(std::move(Option));
			return Document;
		}

		std::shared_ptr<project> OpenAndWrite(const std::shared_ptr<project>& Document)
		{
			Owner()->SetCurrentProjectFromProjectObject(Document);
			return FBFCrdtMapping::WriteProject(*Project());
		}

		static const keyPlan& OnlyKeyPlan(const project& Written)
		{
			return *Written.BuildingDesigns.Objects.begin()->Value->KeyPlans.Objects.begin()->Value;
		}
	};

	// A core, open or closed, with what the page keeps on it: the assembly, the point orientation and
	// heading, the overlay.
	std::shared_ptr<polyline> MakeCore(bool bClosed, int32 Priority)
	{
		auto Line = MakeLine(EPolylineRole::Core, bClosed, Priority);
		Line->Assembly->Name = "Stair core";
		Line->Assembly->AssemblyType = EAssemblyType::Wall;
		Line->PointOrientationIndex = 3;
		Line->PointHeading = FVector2D(1, 0);
		Line->Overlay = polylineOverlay::Create();
		Line->Overlay->Height = 120.0f;
		return Line;
	}

	TEST_F(LineKindsWriteBackTest, ACoreOpensWithoutARoleClassAndWritesBackAsTheDocumentHeldIt)
	{
		const std::vector<std::shared_ptr<polyline>> Cores = {MakeCore(true, 1), MakeCore(false, 2)};
		const std::shared_ptr<project> Written = OpenAndWrite(DocumentWith(Cores));
		for (const std::shared_ptr<polyline>& Core : Cores)
		{
			SCOPED_TRACE(Core->bIsClosed ? "closed" : "open");
			const UBFPolyLineData* Opened = Project()->FindObjectByGuid<UBFPolyLineData>(Core->Id);
			ASSERT_NE(Opened, nullptr);
			EXPECT_EQ(Opened->GetRoleComponent(), nullptr);
			EXPECT_EQ(Opened->GetAttributes(), EBFPolylineAttributes::Unset);
			const std::shared_ptr<polyline>* Back = OnlyKeyPlan(*Written).CanvasItems.Objects.Find(Core->Id);
			ASSERT_NE(Back, nullptr);
			EXPECT_EQ(ToText(std::shared_ptr<FBFSchemaObject>(*Back)), ToText(std::shared_ptr<FBFSchemaObject>(Core)));
		}
		EXPECT_TRUE(TakeReports().empty());

		// The written document, opened again, writes the same lines.
		const std::shared_ptr<project> Again = OpenAndWrite(Written);
		EXPECT_EQ(ToText(std::shared_ptr<FBFSchemaObject>(Again->BuildingDesigns.Objects.begin()->Value->KeyPlans.Objects.begin()->Value)),
			ToText(std::shared_ptr<FBFSchemaObject>(Written->BuildingDesigns.Objects.begin()->Value->KeyPlans.Objects.begin()->Value)));
		EXPECT_TRUE(TakeReports().empty());
	}

	// The deck boundary is the plan's own line, made from its outlines by the building-area analysis:
	// it is read with its role and never written, however the document held it.
	TEST_F(LineKindsWriteBackTest, ADeckBoundaryOpenOrClosedIsReadAndLeftOutOfTheWrite)
	{
		const std::vector<std::shared_ptr<polyline>> Boundaries = {
			MakeLine(EPolylineRole::DeckBoundary, false, 1), MakeLine(EPolylineRole::DeckBoundary, true, 2)};
		const std::shared_ptr<project> Written = OpenAndWrite(DocumentWith(Boundaries));
		for (const std::shared_ptr<polyline>& Boundary : Boundaries)
		{
			SCOPED_TRACE(Boundary->bIsClosed ? "closed" : "open");
			const UBFPolyLineData* Opened = Project()->FindObjectByGuid<UBFPolyLineData>(Boundary->Id);
			ASSERT_NE(Opened, nullptr);
			ASSERT_NE(Opened->GetRoleComponent(), nullptr);
			EXPECT_EQ(Opened->GetRoleComponent()->GetRoleType(), EBFPolylineRoleType::DeckBoundary);
			EXPECT_EQ(Opened->IsClosed(), Boundary->bIsClosed);
			EXPECT_TRUE(EnumHasAnyFlags(Opened->GetAttributes(), EBFPolylineAttributes::DoNotSerialize));
		}
		EXPECT_EQ(OnlyKeyPlan(*Written).CanvasItems.Num(), 0);
	}
}
