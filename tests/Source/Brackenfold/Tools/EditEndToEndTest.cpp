// A wall edited node by node as a user edits it, in the shipped machine on the engine loop: the
// mouse moved through the viewport client over a plan view, the buttons and keys as named actions,
// the typed length as the page's overlay edit gives it. A node inserted at a typed distance, a cut
// at a corner's segment, the two halves joined again, a measure placed and kept, and the four
// edits undone. The page's copy of the project follows once the user is idle.
#include "tests/Source/Brackenfold/Tools/PlanViewScene.h"

#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/FSMStates/BFFSMMeasureToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPointEditState.h"
#include "Source/Brackenfold/FSMStates/BFFSMSplitToolState.h"
#include "Source/Brackenfold/Tools/BFPointEditTool.h"

#include <string>
#include <vector>

namespace
{
class EditEndToEnd : public FPlanViewScene
{
protected:
	EditEndToEnd()
		: FPlanViewScene({1000.0, 500.0}, {}, EPlanDocument::Shared)
	{
	}
};

// Within the tolerance: an exact node, or a click on empty plan within half a pixel (4.7 units).
void ExpectNodes(const UBFPolyLineData* Polyline, const std::vector<FVector2D>& Expected, const char* What, double Tolerance = 1e-3)
{
	ASSERT_EQ(Polyline->NumNodes(), static_cast<int32>(Expected.size())) << What << ": " << FPlanViewScene::Describe(Polyline);
	for (size_t Index = 0; Index < Expected.size(); ++Index)
	{
		EXPECT_NEAR(Polyline->GetNodes()[Index]->GetNodeCoords().X, Expected[Index].X, Tolerance) << What << " " << Index;
		EXPECT_NEAR(Polyline->GetNodes()[Index]->GetNodeCoords().Y, Expected[Index].Y, Tolerance) << What << " " << Index;
	}
}
}

TEST_F(EditEndToEnd, AWallGainsANodeIsCutJoinedAgainMeasuredAndUndone)
{
	UBFPolyLineData* P = AddLine({{0, 0}, {1016, 0}, {1016, 1016}, {2032, 1016}});
	const std::vector<FVector2D> Drawn = {{0, 0}, {1016, 0}, {1016, 1016}, {2032, 1016}};
	const size_t History = HistorySize();
	const FGuid P_Id = P->GetObjectId();
	ASSERT_TRUE(Share(P));

	Action(BFInputActions::PointEditToolShortcut);
	ASSERT_TRUE(Current()->IsA<UBFFSMPointEditState>());
	MoveOver({300, 3});
	auto* PointEdit = Cast<UBFPointEditTool>(Tools()->ActiveTool.Get());
	ASSERT_NE(PointEdit, nullptr);
	ASSERT_NE(PointEdit->PrevLengthMeasureData, nullptr) << "the insert preview's measures";
	Action(BFInputActions::ToggleConstraintMode, IE_Released);
	ASSERT_TRUE(PointEdit->Mechanics.bLengthInputActive);
	auto* Prev = Cast<UBFLengthMeasurePolylineRole>(PointEdit->PrevLengthMeasureData->GetRoleComponent());
	Prev->Distance = 250.0f;
	Prev->OnBrackenfoldPropertyChanged(Prev->GetClass()->FindPropertyByName("Distance"));
	Action(BFInputActions::Enter, IE_Released);
	Action(BFInputActions::EscapeAction, IE_Released);
	Frame();
	ASSERT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	ExpectNodes(P, {{0, 0}, {250, 0}, {1016, 0}, {1016, 1016}, {2032, 1016}}, "P after the point edit");

	Action(BFInputActions::SplitToolShortcut);
	ASSERT_TRUE(Current()->IsA<UBFFSMSplitToolState>());
	ClickAt({1019, 508});
	Action(BFInputActions::EscapeAction, IE_Released);
	Frame();
	ASSERT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	ExpectNodes(P, {{0, 0}, {250, 0}, {1016, 0}, {1016, 508}}, "P after the split");
	std::vector<UBFPolyLineData*> Walls = Lines(UBFSpatialPolylineRole::StaticClass());
	ASSERT_EQ(Walls.size(), 2u);
	UBFPolyLineData* Q = Walls[0] == P ? Walls[1] : Walls[0];
	ExpectNodes(Q, {{1016, 508}, {1016, 1016}, {2032, 1016}}, "Q");
	const TWeakObjectPtr<UBFPolyLineData> WeakQ = Q;
	const FGuid Q_Id = Q->GetObjectId();

	ClickAt({1016, 254});
	MoveOver({1016, 762});
	Action(BFInputActions::SelectAdditive, IE_Pressed);
	Action(BFInputActions::SelectAdditive, IE_Released);
	ASSERT_EQ(Selection()->GetSelectedKeyCount(), 2);
	Action(BFInputActions::JoinToolShortcut);
	ExpectNodes(P, {{2032, 1016}, {1016, 1016}, {1016, 508}, {1016, 0}, {250, 0}, {0, 0}}, "P after the join");
	EXPECT_TRUE(!WeakQ.IsValid() || WeakQ->IsBeingDeleted()) << "Q is deleted";
	Frame();
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>()) << "back at the next update";

	Action(BFInputActions::MeasureToolShortcut);
	ASSERT_TRUE(Current()->IsA<UBFFSMMeasureToolState>());
	ClickAt({0, -508});
	ClickAt({1016, -508});
	Action(BFInputActions::EscapeAction, IE_Released);
	Frame();
	ASSERT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	const std::vector<UBFPolyLineData*> Measures = Lines(UBFLengthMeasurePolylineRole::StaticClass());
	ASSERT_EQ(Measures.size(), 1u) << "the measure stays";
	ExpectNodes(Measures[0], {{0, -508}, {1016, -508}}, "the measure", 2.5);
	FBFOverlayManager::UpdateMeasurementValues(Measures[0]);
	EXPECT_NEAR(Cast<UBFLengthMeasurePolylineRole>(Measures[0]->GetRoleComponent())->Distance, 1016.0f, 5.0f);
	EXPECT_EQ(HistorySize(), History + 4);
	const FGuid MeasureId = Measures[0]->GetObjectId();
	EXPECT_TRUE(PageFollows(P_Id, {{2032, 1016}, {1016, 1016}, {1016, 508}, {1016, 0}, {250, 0}, {0, 0}}));
	EXPECT_TRUE(PageFollows(MeasureId, {{0, -508}, {1016, -508}}, 2.5));
	EXPECT_TRUE(PageDrops(Q_Id));

	for (int Undo = 0; Undo < 4; ++Undo)
	{
		Action(BFInputActions::UndoAction);
	}
	Frame(2);
	const std::vector<UBFPolyLineData*> Restored = Lines(UBFSpatialPolylineRole::StaticClass());
	ASSERT_EQ(Restored.size(), 1u);
	ExpectNodes(Restored[0], Drawn, "P after four undos");
	EXPECT_EQ(Restored[0]->GetObjectId(), P_Id) << "P itself, in its key plan";
	EXPECT_TRUE(Lines(UBFLengthMeasurePolylineRole::StaticClass()).empty());
	EXPECT_TRUE(PageFollows(P_Id, Drawn));
	EXPECT_TRUE(PageDrops(MeasureId));
}
