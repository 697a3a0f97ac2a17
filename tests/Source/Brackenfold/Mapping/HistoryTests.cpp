// Undo and redo through the history's snapshots, run as the history action handler runs them, and
// the key-plan restore of an entry that holds only a key plan.
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"

#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFHistoryStep.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFKeyPlanSnapshot.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Support/DataSampleProject.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace
{
	class History : public FBFModelTestFixture
	{
	protected:
		History()
		{
			BFDataSample::MakeScriptedProject(*Project());
			SharedKeyPlanId = Building()->GetKeyPlans().front()->GetObjectId();
		}

		UBFProjectHistoryData* Stacks() const { return Owner()->ProjectHistory; }
		UBFBuildingData* Building() const { return Project()->BuildingDesigns.front(); }
		UBFKeyPlanData* SharedKeyPlan() const
		{
			for (UBFKeyPlanData* KeyPlan : Building()->GetKeyPlans())
			{
				if (KeyPlan->GetObjectId() == SharedKeyPlanId)
				{
					return KeyPlan;
				}
			}
			return nullptr;
		}

		// An edit as a tool makes it: the entry first, then the change.
		void EditDescription(const std::string& Text)
		{
			Stacks()->SaveStateBeforeModification("Edit description", nullptr, Project(), nullptr, /*bNewEdit=*/true);
			Building()->BuildingDescription = Text;
		}

		void EditKeyPlanName(const std::string& Text)
		{
			Stacks()->SaveStateBeforeModification("Rename key plan", nullptr, Project(), SharedKeyPlan(), /*bNewEdit=*/true);
			SharedKeyPlan()->Name = Text;
		}

		// The history action's undo and redo.
		void Undo()
		{
			FBFEventContext Context("History Action");
			BFHistoryStep::Undo(*Owner());
		}

		void Redo()
		{
			FBFEventContext Context("History Action");
			BFHistoryStep::Redo(*Owner());
		}

		std::pair<std::string, std::string> State() const { return {Building()->BuildingDescription, SharedKeyPlan()->Name}; }

		FGuid SharedKeyPlanId;
	};
}

TEST_F(History, ThreeEditsThreeUndosThreeRedos)
{
	using FState = std::pair<std::string, std::string>;
	const FState Start = State();
	EditDescription("Tower B");
	EditKeyPlanName("Typical B");
	EditKeyPlanName("Typical C");
	const FState Edited{"Tower B", "Typical C"};
	ASSERT_EQ(State(), Edited);
	// The second key-plan edit keeps only the key plan; the first keeps both.
	ASSERT_EQ(Stacks()->HistoryStack.size(), 3u);
	EXPECT_EQ(Stacks()->HistoryStack[2].EntryProjectData, nullptr);
	EXPECT_NE(Stacks()->HistoryStack[1].EntryProjectData, nullptr);
	EXPECT_NE(Stacks()->HistoryStack[1].EntryKeyplanData, nullptr);

	// The file was saved after the last edit: from here on every undo and redo is an unsaved change.
	Project()->bDirty = false;
	const FState Expected[] = {{"Tower B", "Typical B"}, {"Tower B", "Typical"}, Start};
	for (const FState& Step : Expected)
	{
		Undo();
		EXPECT_EQ(State(), Step);
		EXPECT_TRUE(Project()->bDirty);
	}
	EXPECT_FALSE(Stacks()->CanUndo());
	Undo();
	EXPECT_EQ(State(), Start) << "nothing left to undo";
	EXPECT_EQ(Stacks()->RedoStack.size(), 3u);

	const FState Forward[] = {{"Tower B", "Typical"}, {"Tower B", "Typical B"}, Edited};
	for (const FState& Step : Forward)
	{
		Redo();
		EXPECT_EQ(State(), Step);
		EXPECT_TRUE(Project()->bDirty);
	}
	EXPECT_TRUE(Stacks()->RedoStack.empty());
	Undo();
	EXPECT_EQ(State(), Expected[0]);
}

// Steps on two key plans in turn and one beyond them: each undo and each redo comes to the state
// the edits passed through, whichever key plan the steps around it hold.
TEST_F(History, StepsOnKeyPlansInTurnUndoAndRedoThroughEveryState)
{
	UBFKeyPlanData* Podium = UBFKeyPlanData::CreateKeyPlan(Project(), Building(), "Podium");
	Building()->AddKeyPlan(Podium);
	const FGuid PodiumId = Podium->GetObjectId();
	const auto Rename = [this](const FGuid& Id, const std::string& Name) {
		UBFKeyPlanData* KeyPlan = Project()->FindObjectByGuid<UBFKeyPlanData>(Id);
		Stacks()->SaveStateBeforeModification("Rename key plan", nullptr, Project(), KeyPlan, /*bNewEdit=*/true);
		KeyPlan->Name = Name;
	};
	using FState = std::tuple<std::string, std::string, std::string>;
	const auto Now = [&] {
		return FState{Building()->BuildingDescription, SharedKeyPlan()->Name, Project()->FindObjectByGuid<UBFKeyPlanData>(PodiumId)->Name};
	};
	std::vector<FState> States{Now()};
	const std::function<void()> Edits[] = {
		[&] { Rename(SharedKeyPlanId, "Typical B"); },
		[&] { Rename(PodiumId, "Podium B"); },
		[&] { Rename(SharedKeyPlanId, "Typical C"); },
		[&] { EditDescription("Tower B"); },
		[&] { Rename(PodiumId, "Podium C"); },
		[&] { Rename(SharedKeyPlanId, "Typical D"); },
	};
	for (const std::function<void()>& Edit : Edits)
	{
		Edit();
		States.push_back(Now());
	}
	EXPECT_EQ(Stacks()->HistoryStack.front().EntryProjectData, nullptr) << "the first step holds its key plan alone";
	for (size_t Step = States.size() - 1; Step-- > 0;)
	{
		Undo();
		EXPECT_EQ(Now(), States[Step]) << "undone to state " << Step;
	}
	for (size_t Step = 1; Step < States.size(); ++Step)
	{
		Redo();
		EXPECT_EQ(Now(), States[Step]) << "redone to state " << Step;
	}
}

TEST_F(History, TheRedoStackKeepsTheNewest256)
{
	for (int32 Index = 0; Index < 256; ++Index)
	{
		Stacks()->SaveStateBeforeModification("Edit " + std::to_string(Index), nullptr, nullptr, SharedKeyPlan(), false);
	}
	FBFProjectHistoryEntry Entry;
	while (Stacks()->PopLastHistoryEntry(/*bPushToRedo=*/true, Entry))
	{
	}
	ASSERT_EQ(Stacks()->RedoStack.size(), 256u);
	EXPECT_EQ(Stacks()->RedoStack.front().Description, "Edit 255");
	// One more entry undone drops the oldest redo entry, never the newest.
	Stacks()->SaveStateBeforeModification("Extra", nullptr, nullptr, SharedKeyPlan(), false);
	ASSERT_TRUE(Stacks()->PopLastHistoryEntry(/*bPushToRedo=*/true, Entry));
	ASSERT_EQ(Stacks()->RedoStack.size(), 256u);
	EXPECT_EQ(Stacks()->RedoStack.front().Description, "Edit 254");
	EXPECT_EQ(Stacks()->RedoStack.back().Description, "Extra");
}

TEST_F(History, AKeyPlanRestoreKeepsTheKeyPlanAndTouchesOnlyTheChildrenThatChanged)
{
	Stacks()->SaveStateBeforeModification("Rename key plan", nullptr, nullptr, SharedKeyPlan(), true);
	const FBFProjectHistoryEntry Entry = Stacks()->HistoryStack.back();
	UBFKeyPlanData* KeyPlan = SharedKeyPlan();
	const std::vector<TObjectPtr<UBFBaseDataObject>> Before = KeyPlan->KeyplanItems.GetAllItems();
	ASSERT_GE(Before.size(), 2u);
	KeyPlan->Name = "Renamed";
	UBFPolyLineData* Moved = Cast<UBFPolyLineData>(Before[0].Get());
	ASSERT_NE(Moved, nullptr);
	ASSERT_TRUE(Moved->OffsetObjectPosition(FVector(40.0, 0.0, 0.0)));
	const FVector2D MovedFirst = Moved->GetNodes().front()->GetNodeCoords();
	const FVector2D StartFirst = MovedFirst - FVector2D(40.0, 0.0);
	Project()->bDirty = false;
	UBFSelectionData* Selection = Owner()->GetToolsManager()->SelectionData;
	FBFSelectionKey Selected;
	Selected.MainObject = Moved;
	const FGuid SelectedId = Moved->GetObjectId();
	Selection->AddSelectedDriverObject(Selected, /*bWithExtendedKeys=*/false);
	(void)Owner()->TakeOutgoingChanges();

	Entry.RestoreKeyPlan(Project());

	ASSERT_EQ(SharedKeyPlan(), KeyPlan) << "the levels keep their key plan";
	EXPECT_EQ(KeyPlan->Name, "Typical");
	const std::vector<TObjectPtr<UBFBaseDataObject>>& After = KeyPlan->KeyplanItems.GetAllItems();
	ASSERT_EQ(After.size(), Before.size());
	EXPECT_EQ(After[0], Before[0]) << "the moved polyline takes its old shape in place";
	EXPECT_EQ(Moved->GetNodes().front()->GetNodeCoords(), StartFirst);
	EXPECT_FALSE(Moved->IsBeingDeleted());
	for (size_t Index = 1; Index < Before.size(); ++Index)
	{
		EXPECT_EQ(After[Index], Before[Index]) << "an unchanged child stays: " << Index;
	}
	// The selection names the same polyline by id: now the copy's.
	const std::vector<FBFSelectionKey> Reselected = Selection->GetSelectedKeys();
	ASSERT_EQ(Reselected.size(), 1u);
	EXPECT_EQ(Reselected[0].MainObject, Moved);
	EXPECT_TRUE(Project()->bDirty) << "an undo never clears the unsaved-changes flag";
	// The document hears of the key plan's name and the polyline, and of nothing else.
	std::vector<FGuid> Written;
	for (const FBFCrdtChangePath& Path : Owner()->GetOutgoingChanges())
	{
		const std::shared_ptr<FBFSchemaObject> Object = Path.Writers.empty() || !Path.Writers.back() ? nullptr : Path.Writers.back()();
		Written.push_back(Object != nullptr ? Object->Id : FGuid());
	}
	EXPECT_EQ(Written, (std::vector<FGuid>{KeyPlan->GetObjectId(), SelectedId}));
}

// Each key-plan step copies the children changed since the step before and shares the others,
// however often a child changes between steps.
TEST_F(History, AKeyPlanStepCopiesTheChildrenChangedSinceTheLastStepAndSharesTheOthers)
{
	UBFKeyPlanData* KeyPlan = SharedKeyPlan();
	const std::vector<TObjectPtr<UBFBaseDataObject>> Children = KeyPlan->KeyplanItems.GetAllItems();
	std::vector<UBFPolyLineData*> Lines;
	for (const TObjectPtr<UBFBaseDataObject>& Child : Children)
	{
		if (UBFPolyLineData* Line = Cast<UBFPolyLineData>(Child.Get()); Line != nullptr && Line->NumNodes() > 1)
		{
			Lines.push_back(Line);
		}
	}
	ASSERT_GE(Lines.size(), 2u);
	// The image each step holds of each line.
	const auto Step = [&] {
		Stacks()->SaveStateBeforeModification("Move lines", nullptr, nullptr, KeyPlan, true);
		const UBFKeyPlanSnapshot* Snapshot = Stacks()->HistoryStack.back().EntryKeyplanData;
		std::vector<const UBFBaseDataObject*> Images;
		for (const UBFPolyLineData* Line : Lines)
		{
			const auto Found = std::find_if(Snapshot->Items.begin(), Snapshot->Items.end(),
				[Line](const TObjectPtr<UBFBaseDataObject>& Image) { return Image->GetObjectId() == Line->GetObjectId(); });
			Images.push_back(Found != Snapshot->Items.end() ? Found->Get() : nullptr);
		}
		return Images;
	};
	const auto Move = [](UBFPolyLineData* Line) { ASSERT_TRUE(Line->OffsetObjectPosition(FVector(10.0, 0.0, 0.0))); };

	const std::vector<const UBFBaseDataObject*> First = Step();
	Move(Lines[0]);
	Move(Lines[0]);
	const std::vector<const UBFBaseDataObject*> Second = Step();
	Move(Lines[1]);
	const std::vector<const UBFBaseDataObject*> Third = Step();
	Move(Lines[0]);
	const std::vector<const UBFBaseDataObject*> Fourth = Step();

	for (const std::vector<const UBFBaseDataObject*>* Images : {&First, &Second, &Third, &Fourth})
	{
		ASSERT_EQ(std::count(Images->begin(), Images->end(), nullptr), 0);
	}
	EXPECT_NE(Second[0], First[0]);
	EXPECT_EQ(Second[1], First[1]);
	EXPECT_EQ(Third[0], Second[0]);
	EXPECT_NE(Third[1], Second[1]);
	EXPECT_NE(Fourth[0], Third[0]) << "a line changed again after its new image is copied again";
	EXPECT_EQ(Fourth[1], Third[1]);
	for (std::size_t Index = 2; Index < Lines.size(); ++Index)
	{
		EXPECT_EQ(Fourth[Index], First[Index]) << "an unchanged line keeps its first image: " << Index;
	}
	EXPECT_EQ(Cast<UBFPolyLineData>(Fourth[0])->GetNodes().front()->GetNodeCoords(), Lines[0]->GetNodes().front()->GetNodeCoords());
}

// A polyline whose role changed is replaced by a copy of its image. It lives on until it is
// collected: a path queued for it would write its state over the restored copy. Only the copy's
// path stays.
TEST_F(History, AKeyPlanRestoreDropsThePathsQueuedBelowAReplacedChild)
{
	Stacks()->SaveStateBeforeModification("Change a role", nullptr, nullptr, SharedKeyPlan(), true);
	const FBFProjectHistoryEntry Entry = Stacks()->HistoryStack.back();
	UBFPolyLineData* Moved = Cast<UBFPolyLineData>(SharedKeyPlan()->KeyplanItems.GetAllItems()[0].Get());
	ASSERT_NE(Moved, nullptr);
	const std::shared_ptr<BFSchema::polyline> Record = Moved->WriteCrdtObject();
	Record->Role = Record->Role == BFSchema::EPolylineRole::Guide ? BFSchema::EPolylineRole::Facade : BFSchema::EPolylineRole::Guide;
	Moved->ApplyCrdtShape(*Record, Project());
	(void)Owner()->TakeOutgoingChanges();
	Owner()->QueueOutgoingChange(Moved->GetChangePath());
	Owner()->QueueOutgoingChange(Building()->GetChangePath());

	Entry.RestoreKeyPlan(Project());

	const UBFBaseDataObject* Copy = SharedKeyPlan()->KeyplanItems.GetAllItems()[0].Get();
	ASSERT_NE(Copy, Moved);
	bool bCopyQueued = false;
	for (const FBFCrdtChangePath& Path : Owner()->GetOutgoingChanges())
	{
		ASSERT_FALSE(Path.Writers.empty());
		EXPECT_FALSE(Path.Segments.size() > 2 && Path.Writers.back() && Path.Writers.back()() == nullptr) << "a path of the replaced polyline";
		bCopyQueued |= Path.Writers.back() && Path.Writers.back()() != nullptr && Path.Writers.back()()->Id == Copy->GetObjectId();
	}
	EXPECT_TRUE(bCopyQueued);
	// The building's own path stays.
	EXPECT_TRUE(std::any_of(Owner()->GetOutgoingChanges().begin(), Owner()->GetOutgoingChanges().end(),
		[&](const FBFCrdtChangePath& Path) { return Path.Segments.size() == 2; }));
}

// The replaced project's queued paths would write nothing once its objects are gone, and its empty
// root path would cover every other path: none of it stays, and the copy goes whole.
TEST_F(History, AnUndoThatPutsAProjectCopyInPlaceSendsTheCopyWholeAndNothingQueuedBefore)
{
	const std::string Original = Building()->BuildingDescription;
	EditDescription("Edited");
	(void)Owner()->TakeOutgoingChanges();
	Building()->UpdateSharedState();
	Project()->UpdateSharedState();
	const UBFProjectData* Replaced = Project();
	Undo();
	ASSERT_NE(Project(), Replaced);
	ASSERT_EQ(Building()->BuildingDescription, Original);

	const std::vector<FBFCrdtChangePath>& Queued = Owner()->GetOutgoingChanges();
	ASSERT_FALSE(Queued.empty());
	EXPECT_TRUE(Queued.front().Segments.empty()) << "first the root: the whole project";
	// Every path starts from the project it was built on: each must be the restored one.
	for (const FBFCrdtChangePath& Path : Queued)
	{
		const auto Written = std::dynamic_pointer_cast<BFSchema::project>(Path.RootWriter());
		ASSERT_NE(Written, nullptr) << "a path of the replaced project";
		const std::shared_ptr<BFSchema::building> WrittenBuilding = Written->BuildingDesigns.Find(Building()->GetObjectId());
		ASSERT_NE(WrittenBuilding, nullptr);
		EXPECT_EQ(WrittenBuilding->Description, Original) << "a path of the replaced project";
	}
}

TEST_F(History, AnEntryFindsItsSnapshotsObjects)
{
	Stacks()->SaveStateBeforeModification("Edit", nullptr, Project(), nullptr, true);
	const FBFProjectHistoryEntry& Entry = Stacks()->HistoryStack.back();
	UBFBaseDataObject* Found = Entry.FindObjectByGuid(SharedKeyPlanId);
	ASSERT_NE(Found, nullptr);
	EXPECT_NE(Found, SharedKeyPlan());
	EXPECT_TRUE(Found->IsIn(Entry.EntryProjectData.Get()));
	EXPECT_EQ(Entry.FindObjectByGuid(FGuid(7, 7, 7, 7)), nullptr);
}

// Node moves between key-plan steps, in runs over one line's nodes and across lines: each undo
// gives back every node as it stood at its step, so no step kept an image older than the change
// before it.
TEST_F(History, NodeMovesBetweenKeyPlanStepsUndoToEachStepsNodes)
{
	std::vector<UBFPolyLineData*> Lines;
	for (const TObjectPtr<UBFBaseDataObject>& Item : SharedKeyPlan()->KeyplanItems.GetAllItems())
	{
		auto* Polyline = Cast<UBFPolyLineData>(Item.Get());
		if (Polyline != nullptr && Polyline->NumNodes() >= 3)
		{
			Lines.push_back(Polyline);
		}
	}
	ASSERT_GE(Lines.size(), 2u);
	const std::vector<FGuid> LineIds = {Lines[0]->GetObjectId(), Lines[1]->GetObjectId()};
	const auto NodesNow = [&] {
		std::vector<FVector2D> Coords;
		for (const FGuid& Id : LineIds)
		{
			for (const UBFNodeData* Node : Project()->FindObjectByGuid<UBFPolyLineData>(Id)->GetNodes())
			{
				Coords.push_back(Node->GetNodeCoords());
			}
		}
		return Coords;
	};
	// Each step's moves as (line, node) before the step is recorded.
	using FMoves = std::vector<std::pair<int32, int32>>;
	const std::vector<FMoves> Steps = {
		{},
		{{0, 0}},
		{{0, 1}},
		{{0, 1}, {0, 2}},
		{{1, 0}, {0, 0}},
		{{0, 2}, {1, 1}, {1, 2}},
		{{1, 2}},
	};
	std::vector<std::vector<FVector2D>> States;
	double Shift = 10.0;
	for (const FMoves& Moves : Steps)
	{
		for (const auto& [Line, Index] : Moves)
		{
			UBFNodeData* Node = Project()->FindObjectByGuid<UBFPolyLineData>(LineIds[Line])->GetNodes()[static_cast<size_t>(Index)];
			Node->SetNodeCoords(Node->GetNodeCoords() + FVector2D(Shift, 0.5 * Shift));
			Shift += 10.0;
		}
		States.push_back(NodesNow());
		Stacks()->SaveStateBeforeModification("Move nodes", nullptr, Project(), SharedKeyPlan(), /*bNewEdit=*/true);
	}
	UBFNodeData* Last = Project()->FindObjectByGuid<UBFPolyLineData>(LineIds[0])->GetNodes()[1];
	Last->SetNodeCoords(Last->GetNodeCoords() + FVector2D(-7.0, 3.0));
	for (size_t Step = States.size(); Step-- > 0;)
	{
		Undo();
		EXPECT_EQ(NodesNow(), States[Step]) << "undone to step " << Step;
	}
}
