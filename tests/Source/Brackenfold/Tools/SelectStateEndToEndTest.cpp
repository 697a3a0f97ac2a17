// The select state as the application ships it, driven as a user would: the mouse moved through
// the viewport client, the buttons and shortcuts as named actions, the system clipboard in
// process. A click selects a line, an additive click adds a node of another, copy, a move and
// paste make new lines at the cursor with the selection on them, one undo takes them away, and a
// press on empty space dragged 4 pixels opens the marquee with the press's context and mode.
#include "tests/Source/Brackenfold/Tools/SelectStateScene.h"

#include "Platform/Framework/Desktop/InProcessClipboard.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/FSMStates/BFFSMMarqueeSelectState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMarqueeSelectStateUserData.h"

#include <algorithm>
#include <cmath>

namespace
{
class SelectStateEndToEnd : public FSelectStateScene
{
protected:
	SelectStateEndToEnd()
	{
		Control()->SetCameraMode(EBFCameraMode::Plan);
		Level = Levels[0];
		FocusLevel();
		A = AddLine({{-300, 0}, {300, 0}});
		B = AddLine({{-300, -200}, {300, -200}});
		Frame();
	}

	// The pixel over the ground point.
	FIntPoint PixelOver(const FVector2D& Ground)
	{
		const std::optional<FBFCursorContext> Centre = Controller->TraceUnderScreenPosition(FVector2D(640, 360));
		const std::optional<FVector2D> Pixel = Centre ? Centre->ProjectWorldToScreen(FVector(Ground.X, Ground.Y, 0.0)) : std::nullopt;
		EXPECT_TRUE(Pixel.has_value());
		return Pixel ? FIntPoint(static_cast<int32>(std::lround(Pixel->X)), static_cast<int32>(std::lround(Pixel->Y))) : FIntPoint(0, 0);
	}

	void Click(const FName& Button)
	{
		Action(Button, IE_Pressed);
		Action(Button, IE_Released);
	}

	FInProcessClipboard SystemClipboard;
	TScopedDesktopService<IClipboard> ClipboardScope{SystemClipboard};
	UBFPolyLineData* A = nullptr;
	UBFPolyLineData* B = nullptr;
};
}

TEST_F(SelectStateEndToEnd, ClickCopyMovePasteAndUndoThenAMarqueeFromEmptySpace)
{
	ASSERT_EQ(ShippedMainState, UBFFSMWorkspaceSelectState::StaticClass());
	const FIntPoint OverA = PixelOver(FVector2D(100, 2));
	MoveMouse(OverA.X, OverA.Y);
	Click(BFInputActions::SelectExclusive);
	std::vector<FBFSelectionKey> Keys = Selection()->GetSelectedKeys();
	ASSERT_EQ(Keys.size(), 1u);
	EXPECT_EQ(Keys[0].MainObject, A);

	// An additive click on B's end node.
	const FIntPoint OverNode = PixelOver(FVector2D(300, -200));
	MoveMouse(OverNode.X, OverNode.Y);
	Click(BFInputActions::SelectAdditive);
	Keys = Selection()->GetSelectedKeys();
	ASSERT_EQ(Keys.size(), 2u);
	const auto NodeKey = std::find_if(Keys.begin(), Keys.end(), [this](const FBFSelectionKey& Key) { return Key.MainObject == B; });
	ASSERT_NE(NodeKey, Keys.end());
	EXPECT_EQ(NodeKey->SubObject1, B->GetNodes()[1]);

	// Copy with the cursor snapped to B's node, move, paste: the node's copy lands on the cursor.
	Action(BFInputActions::CopyShortcut);
	ASSERT_NE(FPlatformClipboard::Paste().find("copiedLines"), std::string::npos);
	const FIntPoint Target = PixelOver(FVector2D(600, 400));
	MoveMouse(Target.X, Target.Y);
	const FVector2D Cursor = SelectTool()->LastCursorContext.GetEffectivePoint().Point2D;
	const size_t Before = HistorySize();
	Action(BFInputActions::PasteShortcut);
	ASSERT_EQ(HistorySize(), Before + 1);
	Keys = Selection()->GetSelectedKeys();
	ASSERT_EQ(Keys.size(), 2u);
	std::vector<UBFPolyLineData*> Copies;
	int32 NodeKeys = 0;
	for (const FBFSelectionKey& Key : Keys)
	{
		auto* Copy = Cast<UBFPolyLineData>(Key.MainObject.Get());
		ASSERT_NE(Copy, nullptr);
		EXPECT_NE(Copy, A);
		EXPECT_NE(Copy, B);
		EXPECT_NE(Copy->GetObjectId(), A->GetObjectId());
		EXPECT_NE(Copy->GetObjectId(), B->GetObjectId());
		Copies.push_back(Copy);
		// B's node key: a first sub-object without a second.
		if (Key.SubObject1 != nullptr && Key.SubObject2 == nullptr)
		{
			++NodeKeys;
			EXPECT_EQ(Key.SubObject1, Copy->GetNodes()[1]) << "the node key is remapped onto the copy";
			const FVector2D Anchor = Copy->GetNodes()[1]->GetNodeCoords();
			EXPECT_NEAR(Anchor.X, Cursor.X, 1e-3);
			EXPECT_NEAR(Anchor.Y, Cursor.Y, 1e-3);
		}
	}
	EXPECT_EQ(NodeKeys, 1);
	const FGuid FirstId = Copies[0]->GetObjectId();
	const FGuid AId = A->GetObjectId();

	Action(BFInputActions::UndoAction);
	Frame(2);
	EXPECT_EQ(Project()->FindObjectByGuid(FirstId), nullptr);
	EXPECT_NE(Project()->FindObjectByGuid(AId), nullptr);

	// A press on empty space dragged 4 pixels.
	const FIntPoint Empty = PixelOver(FVector2D(0, 600));
	MoveMouse(Empty.X, Empty.Y);
	Action(BFInputActions::SelectToggle, IE_Pressed);
	MoveMouse(Empty.X + 4, Empty.Y);
	Frame();
	const auto* Marquee = Cast<UBFFSMMarqueeSelectState>(Current());
	ASSERT_NE(Marquee, nullptr);
	const auto* UserData = Cast<UBFFSMMarqueeSelectStateUserData>(Marquee->UserData.Get());
	ASSERT_NE(UserData, nullptr);
	EXPECT_EQ(UserData->SelectionMode, static_cast<int32>(EBFSelectionMode::Toggle));
	EXPECT_NEAR(UserData->CursorContext.ScreenPosition.X, Empty.X, 1.0);
}
