// What the hover offers while a line is drawn, with the mouse moved through the viewport client
// over a plan view: the nodes of kept lines only, not their edges, so that the first node of the
// line being drawn can be clicked to close it; back in the select state edges are hovered again.
#include "tests/Source/Brackenfold/Tools/PlanViewScene.h"

#include "Platform/Object/Package.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/FSMStates/BFFSMAssemblyToolStateUserData.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMWallPolylineDrawingState.h"
#include "Source/Brackenfold/Tools/BFPolyLineDrawTool.h"

#include <optional>
#include <vector>

namespace
{
class DrawingHover : public FPlanViewScene
{
protected:
	DrawingHover() { A = AddLine({{1524, 0}, {3048, 0}}); }

	std::optional<FBFSelectionKey> HoveredAt(const FVector2D& Ground)
	{
		// Off the point first, so that the move there is a new trace.
		MoveOver(Ground, 40);
		MoveOver(Ground);
		FBFSelectionKey Key;
		return Selection()->GetFirstHoveredKey(Key) ? std::optional(Key) : std::nullopt;
	}
	void EnterWallState()
	{
		auto* Data = NewObject<UBFFSMAssemblyToolStateUserData>(GetTransientPackage());
		Data->Assembly.AssemblyId = FGuid::NewGuid();
		Data->Assembly.AssemblyType.Value = 2;
		Select()->EnterChildStateNative(UBFFSMWallPolylineDrawingState::StaticClass(), Data, FNativeStateReturnMethod());
		Frame();
		ASSERT_TRUE(Current()->IsA<UBFFSMWallPolylineDrawingState>());
	}

	UBFPolyLineData* A = nullptr;
};
}

TEST_F(DrawingHover, WhileDrawingOnlyNodesOfKeptLinesAreHoveredAndTheFirstNodeCloses)
{
	const FVector2D EdgeMiddle(2286, 0);
	std::optional<FBFSelectionKey> Hovered = HoveredAt(EdgeMiddle);
	ASSERT_TRUE(Hovered.has_value()) << "the select state hovers the edge";
	EXPECT_EQ(Hovered->MainObject, A);
	EXPECT_NE(Hovered->SubObject2, nullptr);

	EnterWallState();
	EXPECT_FALSE(HoveredAt(EdgeMiddle).has_value()) << "an edge is not what a drawing works with";
	Hovered = HoveredAt({1524, 0});
	ASSERT_TRUE(Hovered.has_value());
	EXPECT_EQ(Hovered->MainObject, A);
	EXPECT_EQ(Hovered->SubObject1, A->GetNodes().front());
	EXPECT_EQ(Hovered->SubObject2, nullptr);

	for (const FVector2D& Corner : {FVector2D(0, 1016), FVector2D(1016, 1016), FVector2D(1016, 508)})
	{
		ClickAt(Corner);
	}
	auto* Tool = Cast<UBFPolyLineDrawTool>(Tools()->ActiveTool.Get());
	ASSERT_NE(Tool, nullptr);
	ASSERT_EQ(Tool->ToolState, EBFDrawingToolState::Drawing);
	Hovered = HoveredAt({0, 1016});
	ASSERT_TRUE(Hovered.has_value()) << "the first node of the line being drawn";
	const auto* Drawn = Cast<UBFPolyLineData>(Hovered->MainObject.Get());
	ASSERT_NE(Drawn, nullptr);
	EXPECT_NE(Drawn, A);
	EXPECT_EQ(Hovered->SubObject1, Drawn->GetNodes().front());
	Click();
	Frame(2);

	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	const std::vector<UBFPolyLineData*> Bays = Lines(UBFStructuralBayPolylineRole::StaticClass());
	ASSERT_EQ(Bays.size(), 1u);
	EXPECT_TRUE(Bays[0]->IsClosed());
	EXPECT_EQ(Bays[0]->NumNodes(), 3) << Describe(Bays[0]);

	Hovered = HoveredAt(EdgeMiddle);
	ASSERT_TRUE(Hovered.has_value()) << "the drawing's kinds end with it";
	EXPECT_EQ(Hovered->MainObject, A);
	EXPECT_NE(Hovered->SubObject2, nullptr);
}
