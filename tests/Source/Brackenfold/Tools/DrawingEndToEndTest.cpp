// A wall bay drawn as a user draws it, in the shipped machine on the engine loop: the mouse moved
// through the viewport client over a plan view, the buttons and keys as named actions, the typed
// length as the page's overlay edit gives it. The first click starts the bay, a typed 1524 sets
// the second corner, the third snaps to another wall's node, and a click on the first node closes
// it: one closed bay with its own assembly instance, one undo step, which undo and redo take back
// and restore. The page's copy of the project follows each of them once the user is idle.
#include "tests/Source/Brackenfold/Tools/PlanViewScene.h"

#include "Platform/Object/Package.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/FSMStates/BFFSMAssemblyToolStateUserData.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMWallPolylineDrawingState.h"
#include "Source/Brackenfold/Tools/BFPolyLineDrawTool.h"

#include <string>
#include <vector>

namespace
{
class DrawingEndToEnd : public FPlanViewScene
{
protected:
	DrawingEndToEnd()
		: FPlanViewScene({1500.0, 500.0}, {}, EPlanDocument::Shared)
	{
		A = AddLine({{1524, 0}, {3048, 0}});
	}

	UBFPolyLineDrawTool* Tool() const { return Cast<UBFPolyLineDrawTool>(Tools()->ActiveTool.Get()); }
	void EnterWallState(UBFFSMAssemblyToolStateUserData* Data)
	{
		Select()->EnterChildStateNative(UBFFSMWallPolylineDrawingState::StaticClass(), Data, FNativeStateReturnMethod());
		Frame();
		ASSERT_TRUE(Current()->IsA<UBFFSMWallPolylineDrawingState>());
	}
	static UBFFSMAssemblyToolStateUserData* WallAssembly()
	{
		auto* Data = NewObject<UBFFSMAssemblyToolStateUserData>(GetTransientPackage());
		Data->Assembly.AssemblyId = FGuid::NewGuid();
		Data->Assembly.AssemblyType.Value = 2;
		return Data;
	}
	std::vector<UBFPolyLineData*> Bays() const { return Lines(UBFStructuralBayPolylineRole::StaticClass()); }

	UBFPolyLineData* A = nullptr;
};
}

TEST_F(DrawingEndToEnd, AWallBayIsDrawnWithATypedLengthASnapAndAClosingClickAndUndoneAndRedone)
{
	UBFFSMAssemblyToolStateUserData* Data = WallAssembly();
	EnterWallState(Data);
	const size_t History = HistorySize();

	MoveOver({0, 1016});
	Click();
	ASSERT_EQ(Tool()->ToolState, EBFDrawingToolState::Drawing);
	Action(BFInputActions::ToggleConstraintMode, IE_Released);
	ASSERT_EQ(Tool()->ToolState, EBFDrawingToolState::LengthInput);
	ASSERT_NE(Tool()->PrevLengthMeasureData, nullptr);
	auto* Length = Cast<UBFLengthMeasurePolylineRole>(Tool()->PrevLengthMeasureData->GetRoleComponent());
	Length->Distance = 1524.0f;
	Length->OnBrackenfoldPropertyChanged(Length->GetClass()->FindPropertyByName("Distance"));
	Action(BFInputActions::Enter, IE_Released);
	MoveOver({1000, 1016});
	Click();
	MoveOver({1524, 0}, 3);
	Click();
	MoveOver({0, 0});
	Click();
	MoveOver({0, 1016});
	Click();
	Frame(2);

	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	const std::vector<UBFPolyLineData*> Drawn = Bays();
	ASSERT_EQ(Drawn.size(), 1u);
	UBFPolyLineData* W = Drawn[0];
	EXPECT_TRUE(W->IsClosed());
	const std::vector<FVector2D> Expected = {{0, 1016}, {1524, 1016}, {1524, 0}, {0, 0}};
	std::string Drawing;
	for (const UBFNodeData* Node : W->GetNodes())
	{
		Drawing += Node->GetNodeCoords().ToString() + " ";
	}
	ASSERT_EQ(W->NumNodes(), 4) << Drawing;
	for (size_t Index = 0; Index < Expected.size(); ++Index)
	{
		EXPECT_NEAR(W->GetNodes()[Index]->GetNodeCoords().X, Expected[Index].X, 1.0) << Index;
		EXPECT_NEAR(W->GetNodes()[Index]->GetNodeCoords().Y, Expected[Index].Y, 1.0) << Index;
	}
	const auto* Role = Cast<UBFStructuralBayPolylineRole>(W->GetRoleComponent());
	EXPECT_EQ(Role->GetAssembly().AssemblyId, Data->Assembly.AssemblyId);
	EXPECT_NE(Role->GetAssembly().InstanceId, Data->Assembly.InstanceId) << "a fresh instance";
	for (const TObjectPtr<UBFBaseDataObject>& Item : Level->KeyPlan->KeyplanItems.GetAllItems())
	{
		const auto* Polyline = Cast<UBFPolyLineData>(Item.Get());
		EXPECT_FALSE(Polyline != nullptr && !Polyline->IsBeingDeleted() && Polyline->IsTransient()) << "a widget is left: " << Polyline->GetName();
	}
	EXPECT_EQ(HistorySize(), History + 1);
	EXPECT_EQ(LastUndo(), "Creating a new polyline through the polyline draw tool");

	const FGuid Id = W->GetObjectId();
	ASSERT_TRUE(PageFollows(Id, Expected, 1.0));
	EXPECT_TRUE(Page.Polyline(Id)->bClosed);

	const FGuid LevelId = Level->GetObjectId();
	Action(BFInputActions::UndoAction);
	Frame(2);
	FindLevelAgain(LevelId);
	EXPECT_TRUE(Bays().empty());
	EXPECT_EQ(Project()->FindObjectByGuid(Id), nullptr);
	EXPECT_TRUE(PageDrops(Id));
	Action(BFInputActions::RedoAction);
	Frame(2);
	FindLevelAgain(LevelId);
	ASSERT_EQ(Bays().size(), 1u);
	EXPECT_EQ(Bays()[0]->GetObjectId(), Id);
	EXPECT_EQ(Bays()[0]->NumNodes(), 4);
	EXPECT_TRUE(Bays()[0]->IsClosed());
	ASSERT_TRUE(PageFollows(Id, Expected, 1.0));
	EXPECT_TRUE(Page.Polyline(Id)->bClosed);
}
