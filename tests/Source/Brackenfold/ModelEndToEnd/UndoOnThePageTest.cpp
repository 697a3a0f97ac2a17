// Undo and redo on the road an edit takes in the application: the edit records its step in the
// history first, as its tool does (a key-plan step, a project step, or the step the paste, the
// property panel and the weld record for the objects they change), the data owner's changes reach
// the page's document through the relay, and the history action's undo and redo walk them back and
// forth. After each undo the project and the page's document are those of a copy taken before the
// edit, compared whole; the undo writes to the document only the records it restores, and the page
// sees only those change.
#include "tests/Source/Brackenfold/ModelEndToEnd/PageWorld.h"

#include "Platform/Framework/Desktop/InProcessClipboard.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFHistoryStep.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Structures/BFClipboard.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Tools/BFMoveTool.h"
#include "Source/Brackenfold/Tools/BFTool.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
	using wefta::Any;
	using FRecords = std::map<std::string, std::string>;

	constexpr int32 NumLines = 40;

	class UndoOnThePage : public BFPageWorld::FPageWorldTest
	{
	protected:
		void SetUp() override
		{
			FPageWorldTest::SetUp();
			StartWorldOn("project-1");
			UBFBuildingData* Building = AddNativeBuilding();
			BuildingId = Building->GetObjectId();
			KeyPlanId = Building->GetKeyPlans().front()->GetObjectId();
			{
				const FBFEventContext Drawing("Drawing the plan");
				for (int32 Index = 0; Index < NumLines; ++Index)
				{
					const double X = 300.0 * Index;
					UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(
						KeyPlan(), UBFSpatialPolylineRole::StaticClass(), false, {{X, 1000.0}, {X + 200.0, 1000.0}, {X + 200.0, 1250.0}});
					KeyPlan()->AddBoundItem(Polyline);
					LineIds.push_back(Polyline->GetObjectId());
				}
			}
			// The level in focus, where a paste goes.
			UBFDesignCanvas* Canvas = ProjectData()->DesignOptions.front()->Canvas;
			UBFBuildingPlacementData* Placement = Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>().front();
			ASSERT_TRUE(World->Owner()->GetToolsManager()->FocusManager->SetNewFocusChain(
				ProjectData(), {ProjectData()->DesignOptions.front(), Placement, Building->GetLevels().front()}));
			Settle();
			// Besides the key plan's boundary and the building's bay.
			ASSERT_EQ(PageLines(PageDocument()).size(), static_cast<size_t>(NumLines + 2));
		}

	public:
		UBFProjectData* ProjectData() const { return World->Project(); }
		UBFBuildingData* Building() const { return World->Project()->FindObjectByGuid<UBFBuildingData>(BuildingId); }
		UBFKeyPlanData* KeyPlan() const { return World->Project()->FindObjectByGuid<UBFKeyPlanData>(KeyPlanId); }
		UBFProjectHistoryData* History() const { return World->Owner()->ProjectHistory; }
		UBFPolyLineData* Line(int32 Index) const
		{
			return World->Project()->FindObjectByGuid<UBFPolyLineData>(LineIds[static_cast<size_t>(Index)]);
		}

		// Every change has reached the page.
		void Settle()
		{
			ASSERT_TRUE(TickUntil([&] { return World->Owner()->GetOutgoingChanges().empty(); }));
			for (int32 Index = 0; Index < 10; ++Index)
			{
				World->Tick();
				std::this_thread::sleep_for(std::chrono::milliseconds(5));
			}
		}

		// A step as the move tool records it at mouse-down, or as a step beyond the key plan.
		void RecordStep(bool bKeyPlanStep)
		{
			History()->SaveStateBeforeModification(
				"Edit", UBFMoveTool::StaticClass(), World->Project(), bKeyPlanStep ? KeyPlan() : nullptr, true);
		}

		// The polylines copied and pasted back into the focused level, as the paste shortcut does it:
		// the ids of the new ones.
		std::set<FGuid> CopyAndPaste(const std::vector<int32>& Indices)
		{
			UBFToolsManagerComponent* Tools = World->Owner()->GetToolsManager();
			UBFDesignCanvas* Canvas = ProjectData()->DesignOptions.front()->Canvas;
			UBFBuildingPlacementData* Placement = Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>().front();
			UBFLevelData* Level = Building()->GetLevels().front();
			std::vector<FBFSelectionKey> Keys;
			for (int32 Index : Indices)
			{
				FBFSelectionKey& Key = Keys.emplace_back();
				Key.MainObject = Line(Index);
				Key.KeyType = EBFSelectionKeyType::Object;
				Key.ParentHierarchy = {KeyPlan(), Level, Placement, Canvas};
			}
			FInProcessClipboard SystemClipboard;
			TScopedDesktopService<IClipboard> ClipboardScope(SystemClipboard);
			FBFClipboard Clipboard;
			Tools->SelectionData->SetObjectsSelected(Keys);
			Clipboard.CopySelection(Tools->SelectionData);
			std::set<FGuid> Pasted;
			for (const FBFDataObjectKey& Key : Clipboard.Paste(Tools, ProjectData()).Created)
			{
				Pasted.insert(Key.GetGuid());
			}
			EXPECT_EQ(Pasted.size(), Indices.size());
			return Pasted;
		}

		// The history action, with what it left for the document before the page takes it: the ids
		// of the objects the queued paths write.
		std::set<FGuid> HistoryAction(bool bUndo)
		{
			{
				const FBFEventContext Context("History Action");
				EXPECT_TRUE(bUndo ? BFHistoryStep::Undo(*World->Owner()) : BFHistoryStep::Redo(*World->Owner()));
			}
			std::set<FGuid> Written;
			for (const FBFCrdtChangePath& Path : World->Owner()->GetOutgoingChanges())
			{
				const std::shared_ptr<FBFSchemaObject> Object =
					Path.Writers.empty() || !Path.Writers.back() ? nullptr : Path.Writers.back()();
				Written.insert(Object != nullptr ? Object->Id : FGuid());
			}
			Settle();
			return Written;
		}

		Any PageDocument() const { return Page->caller_facing_json("project-1"); }

		// The key plan's polyline records in the page's copy, by id.
		FRecords PageLines(const Any& Root) const
		{
			FRecords Records;
			const Any* Buildings = Root.find("buildingDesigns");
			const Any* Building = Buildings != nullptr ? Buildings->find(BuildingId.ToString()) : nullptr;
			const Any* Plans = Building != nullptr ? Building->find("keyPlans") : nullptr;
			const Any* Plan = Plans != nullptr ? Plans->find(KeyPlanId.ToString()) : nullptr;
			const Any* Items = Plan != nullptr ? Plan->find("canvasItems") : nullptr;
			if (Items != nullptr && Items->is(wefta::AnyKind::Map))
			{
				for (const wefta::AnyEntry& Entry : Items->as_map())
				{
					Records[std::string(Entry.first.view())] = wefta::any::to_json_text(Entry.second);
				}
			}
			return Records;
		}

		// The project whole: the forms of its design options, buildings and sites, and the document
		// form its writer makes.
		std::string Project() const
		{
			UBFProjectData* Project = World->Project();
			std::string Forms = BFPageWorld::DataObjectForms(*Project);
			std::shared_ptr<BFSchema::project> Object = FBFCrdtMapping::WriteProject(*Project);
			Object->CadBuildNumber.reset();
			return Forms + BFJsonUtils::ObjectToString(BFSchema::ToJsonObject(Object));
		}

		// The text without what a step that puts a copy of the project in place does not give back:
		// the app state's camera views (it starts with the default views), and in the page's copy the
		// range of polyline priorities (the copy's first write leaves a range it renumbered).
		static std::string WithoutCopyResets(std::string Text)
		{
			const std::string Views = "\"cameraViews\":";
			if (const std::size_t At = Text.find(Views); At != std::string::npos)
			{
				std::size_t End = At + Views.size();
				int32 Depth = 0;
				do
				{
					Depth += Text[End] == '{' ? 1 : Text[End] == '}' ? -1 : 0;
					++End;
				} while (End < Text.size() && Depth > 0);
				Text.erase(At, End - At);
			}
			for (const std::string Range : {"\"lowestPriority\":", "\"highestPriority\":"})
			{
				if (const std::size_t At = Text.find(Range); At != std::string::npos)
				{
					Text.erase(At, Text.find(',', At) - At);
				}
			}
			return Text;
		}

		// Where two texts part, with some of each.
		static std::string Parting(const std::string& A, const std::string& B)
		{
			std::size_t At = 0;
			while (At < A.size() && At < B.size() && A[At] == B[At])
			{
				++At;
			}
			const std::size_t From = At > 150 ? At - 150 : 0;
			return "\n  is:  ..." + A.substr(From, 400) + "\n  was: ..." + B.substr(From, 400);
		}

		// The project and the page's document are those taken then, compared whole; after a project
		// step without what a copy of the project resets.
		testing::AssertionResult Holds(const std::string& ProjectThen, const Any& DocumentThen, bool bExact) const
		{
			const std::string ProjectNow = Project();
			if (bExact ? ProjectNow != ProjectThen : WithoutCopyResets(ProjectNow) != WithoutCopyResets(ProjectThen))
			{
				return testing::AssertionFailure() << "the project" << Parting(ProjectNow, ProjectThen);
			}
			const Any DocumentNow = PageDocument();
			const std::string Now = wefta::any::to_json_text(DocumentNow);
			const std::string Then = wefta::any::to_json_text(DocumentThen);
			if (bExact ? !wefta::any::eq(DocumentNow, DocumentThen) : WithoutCopyResets(Now) != WithoutCopyResets(Then))
			{
				return testing::AssertionFailure() << "the page's document" << Parting(Now, Then);
			}
			return testing::AssertionSuccess();
		}

		static std::set<std::string> Differing(const FRecords& A, const FRecords& B)
		{
			std::set<std::string> Keys;
			for (const auto& [Key, Text] : A)
			{
				const auto Found = B.find(Key);
				if (Found == B.end() || Found->second != Text)
				{
					Keys.insert(Key);
				}
			}
			for (const auto& [Key, Text] : B)
			{
				if (A.find(Key) == A.end())
				{
					Keys.insert(Key);
				}
			}
			return Keys;
		}

		FGuid BuildingId;
		FGuid KeyPlanId;
		std::vector<FGuid> LineIds;
	};

	// Who records the edit's step: the test, before it, as a key-plan or a project step; or the edit.
	enum class EStep
	{
		KeyPlan,
		Project,
		Own
	};

	struct FEditCase
	{
		const char* Name;
		EStep Step;
		// Makes the edit and answers the ids of the polylines it changed, added or deleted.
		std::function<std::set<FGuid>(UndoOnThePage&)> Edit;
	};
}

TEST_F(UndoOnThePage, EachUndoGivesBackTheProjectAndTheDocumentAndWritesOnlyWhatItRestores)
{
	const FEditCase Cases[] = {
		{"a move of half the plan", EStep::KeyPlan,
			[](UndoOnThePage& Test) {
				std::set<FGuid> Moved;
				for (int32 Index = 0; Index < NumLines; Index += 2)
				{
					const FBFEventContext Move("Performing Move");
					EXPECT_TRUE(Test.Line(Index)->OffsetObjectPosition(FVector(35.0, -20.0, 0.0)));
					Moved.insert(Test.Line(Index)->GetObjectId());
				}
				return Moved;
			}},
		{"added polylines", EStep::KeyPlan,
			[](UndoOnThePage& Test) {
				std::set<FGuid> Added;
				const FBFEventContext Drawing("Drawing a polyline");
				for (int32 Index = 0; Index < 3; ++Index)
				{
					UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(Test.KeyPlan(), UBFSpatialPolylineRole::StaticClass(),
						false, {{100.0 * Index, 3000.0}, {100.0 * Index + 50.0, 3100.0}});
					Test.KeyPlan()->AddBoundItem(Polyline);
					Added.insert(Polyline->GetObjectId());
				}
				return Added;
			}},
		{"deleted polylines", EStep::KeyPlan,
			[](UndoOnThePage& Test) {
				std::set<FGuid> Deleted;
				const FBFEventContext Deleting("Deleting selected objects");
				for (int32 Index : {3, 7, 8})
				{
					UBFPolyLineData* Polyline = Test.Line(Index);
					Deleted.insert(Polyline->GetObjectId());
					Test.KeyPlan()->HandlePolyLineDeleteRequested(Polyline);
				}
				return Deleted;
			}},
		{"a paste", EStep::Own, [](UndoOnThePage& Test) { return Test.CopyAndPaste({10, 11, 12, 13, 14}); }},
		{"a role change from the property panel", EStep::Own,
			[](UndoOnThePage& Test) {
				UBFPolyLineData* Polyline = Test.Line(6);
				const FBFEventContext Editing("PropertyUpdate");
				Test.History()->SaveStateBeforeChanging("Set Role", nullptr, Test.ProjectData(), {Polyline});
				std::shared_ptr<BFSchema::polyline> Record = Polyline->WriteCrdtObject();
				Record->Role = BFSchema::EPolylineRole::Guide;
				Polyline->ApplyCrdtShape(*Record, Test.ProjectData());
				return std::set<FGuid>{Polyline->GetObjectId()};
			}},
		{"a weld", EStep::Own,
			[](UndoOnThePage& Test) {
				UBFPolyLineData* Polyline = Test.Line(9);
				const FBFEventContext Welding("Welding");
				Test.History()->SaveStateBeforeChanging("Wedling", UBFTool::StaticClass(), Test.ProjectData(), {Polyline});
				Polyline->SetClosed(true);
				return std::set<FGuid>{Polyline->GetObjectId()};
			}},
		// Steps beyond the key plan last: the analysis of a project copy put in place reports on
		// polylines it did not change, whose images a key-plan undo after it no longer trusts.
		{"a role change", EStep::Project,
			[](UndoOnThePage& Test) {
				UBFPolyLineData* Polyline = Test.Line(5);
				std::shared_ptr<BFSchema::polyline> Record = Polyline->WriteCrdtObject();
				Record->Role = BFSchema::EPolylineRole::Guide;
				const FBFEventContext Editing("PropertyUpdate");
				Polyline->ApplyCrdtShape(*Record, Test.ProjectData());
				return std::set<FGuid>{Polyline->GetObjectId()};
			}},
		{"a level's key plan replaced", EStep::Project,
			[](UndoOnThePage& Test) {
				const FBFEventContext Editing("PropertyUpdate");
				UBFKeyPlanData* Replacement = UBFKeyPlanData::CreateKeyPlan(Test.ProjectData(), Test.Building(), "Replacement");
				Test.Building()->AddKeyPlan(Replacement);
				Test.Building()->GetLevels().front()->SetKeyPlan(Replacement, /*bForce=*/false);
				return std::set<FGuid>{};
			}},
	};
	for (const FEditCase& Case : Cases)
	{
		// A move before: the step under test follows another key-plan step, as every move after the
		// first does.
		RecordStep(/*bKeyPlanStep=*/true);
		{
			const FBFEventContext Move("Performing Move");
			ASSERT_TRUE(Line(0)->OffsetObjectPosition(FVector(0.0, 15.0, 0.0)));
		}
		Settle();
		const std::string ProjectBefore = Project();
		const Any DocumentBefore = PageDocument();

		if (Case.Step != EStep::Own)
		{
			RecordStep(Case.Step == EStep::KeyPlan);
		}
		// Only a step beyond the key plan puts a copy of the project in place.
		const bool bExact = Case.Step != EStep::Project;
		const std::set<FGuid> Touched = Case.Edit(*this);
		Settle();
		const std::string ProjectEdited = Project();
		const Any DocumentEdited = PageDocument();
		ASSERT_NE(ProjectEdited, ProjectBefore) << Case.Name;
		// What the page saw the edit change: the edit's own polylines and what followed from them.
		const std::set<std::string> TouchedKeys = Differing(PageLines(DocumentBefore), PageLines(DocumentEdited));
		for (const FGuid& Id : Touched)
		{
			EXPECT_EQ(TouchedKeys.count(Id.ToString()), 1u) << Case.Name << ": " << Id.ToString();
		}

		// A polyline the edit left alone.
		int32 Untouched = 1;
		while (TouchedKeys.count(LineIds[static_cast<size_t>(Untouched)].ToString()) > 0)
		{
			++Untouched;
		}
		const UBFPolyLineData* UntouchedLine = Line(Untouched);
		const std::set<FGuid> WrittenByUndo = HistoryAction(/*bUndo=*/true);
		EXPECT_TRUE(Holds(ProjectBefore, DocumentBefore, bExact)) << Case.Name;
		if (bExact)
		{
			EXPECT_EQ(Line(Untouched), UntouchedLine) << Case.Name << ": the undo keeps what it does not restore";
			EXPECT_EQ(Differing(PageLines(DocumentEdited), PageLines(PageDocument())), TouchedKeys) << Case.Name;
			// Of the key plan's polylines, the undo writes those it restores and no other.
			for (const FGuid& Id : WrittenByUndo)
			{
				const bool bLine = PageLines(DocumentBefore).count(Id.ToString()) > 0 || PageLines(DocumentEdited).count(Id.ToString()) > 0;
				EXPECT_TRUE(!bLine || TouchedKeys.count(Id.ToString()) > 0) << Case.Name << ": " << Id.ToString();
			}
		}

		HistoryAction(/*bUndo=*/false);
		EXPECT_TRUE(Holds(ProjectEdited, DocumentEdited, bExact)) << Case.Name << ", redone";

		HistoryAction(/*bUndo=*/true);
		EXPECT_TRUE(Holds(ProjectBefore, DocumentBefore, bExact)) << Case.Name << ", undone again";
	}
}
