/*
 * Checks what the game viewport client adds to the engine's: a cursor override, the selection id
 * under the mouse, the marquee's lines, and closing the window with or without an override. The
 * tests set state on the client and then ask or draw through the viewport of the running loop.
 * Marquee lines travel through the game instance's global line renderer, where Draw leaves them
 * and TakeScreenLines collects them. The window tests end by asking the loop whether an exit was
 * requested.
 */
#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Engine/Viewport.h"
#include "Platform/Framework/Slate/SlateApplication.h"
#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "tests/Source/Brackenfold/Shell/ApplicationLoopTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace
{
class GameViewportClient : public ApplicationLoopTest
{
protected:
	UBFLineBatchComponent* Lines() const { return Instance()->GlobalLineRenderer; }

	// Empties the renderer first so that lines left from earlier do not count, then draws once and
	// returns what that single draw added.
	std::vector<FBFBatchedLine> DrawFrame() const
	{
		(void)Lines()->TakeScreenLines();
		Viewport()->Draw(Viewport()->GetGameViewport());
		return Lines()->TakeScreenLines();
	}
};

TEST_F(GameViewportClient, TheCursorOverrideWinsWhileSetAndIsMovedIn)
{
	ABFPlayerControllerV2* Controller = Cast<ABFPlayerControllerV2>(Loop.GetWorld()->GetFirstPlayerController());
	// The controller reports its current cursor only while the cursor is shown, so both settings
	// are needed to get a value that differs from None.
	Controller->SetShowMouseCursor(true);
	Controller->CurrentMouseCursor = EMouseCursor::Crosshairs;
	FViewport* Surface = Viewport()->GetGameViewport();
	EXPECT_FALSE(Viewport()->GetCursorOverride().has_value());
	EXPECT_EQ(Viewport()->GetCursor(Surface, 0, 0), EMouseCursor::Crosshairs) << "without an override, the engine's cursor";

	// None is a real override that hides the cursor, while an empty optional means there is no
	// override at all.
	std::optional<EMouseCursor::Type> Hidden = EMouseCursor::None;
	Viewport()->SetCursorOverride(std::move(Hidden));
	// Moving from a std::optional leaves it engaged with a moved-from value, so the setter has to
	// empty its argument on purpose; callers may rely on that.
	EXPECT_FALSE(Hidden.has_value()) << "the given optional is emptied";
	EXPECT_EQ(Viewport()->GetCursor(Surface, 0, 0), EMouseCursor::None);
	EXPECT_EQ(Viewport()->GetCursorOverride(), std::optional(EMouseCursor::None));

	// An interaction state saves the override on entry and restores it (none) on exit.
	std::optional<EMouseCursor::Type> Saved = std::nullopt;
	Viewport()->SetCursorOverride(std::move(Saved));
	EXPECT_EQ(Viewport()->GetCursor(Surface, 0, 0), EMouseCursor::Crosshairs);
}

TEST_F(GameViewportClient, TheSelectionIdUnderTheMouseComesFromTheReaderAtTheNormalisedPosition)
{
	FViewport* Surface = Viewport()->GetGameViewport();
	// Width and height differ so that swapped axes would show: 250 / 1000 gives 0.25 and 400 / 500
	// gives 0.8.
	Surface->SetSizeXY(FIntPoint(1000, 500));
	Surface->SetMousePosition(FIntPoint(250, 400));
	EXPECT_EQ(Viewport()->GetSelectionIdUnderCursor(), 0) << "unbound";

	std::optional<FVector2D> Asked;
	int32 Answer = 42;
	// Captures by reference, so changing Answer below changes the next reading, and Asked tells
	// whether the reader was called and with which position.
	Viewport()->SelectionIdReader.BindLambda([&](FVector2D Position) {
		Asked = Position;
		return Answer;
	});
	EXPECT_EQ(Viewport()->GetSelectionIdUnderCursor(), 42);
	ASSERT_TRUE(Asked.has_value());
	EXPECT_DOUBLE_EQ(Asked->X, 0.25);
	EXPECT_DOUBLE_EQ(Asked->Y, 0.8);

	// A negative answer is turned into 0, the same value as for an unbound reader, while ids above
	// zero pass through unchanged.
	Answer = -1;
	EXPECT_EQ(Viewport()->GetSelectionIdUnderCursor(), 0) << "nothing drawn there";
	Answer = 65534;
	EXPECT_EQ(Viewport()->GetSelectionIdUnderCursor(), 65534);

	// Cleared first so that a call would leave a trace: without a mouse position the reader must
	// not be asked at all.
	Asked.reset();
	Surface->ClearMousePosition();
	EXPECT_EQ(Viewport()->GetSelectionIdUnderCursor(), 0) << "the mouse is not over the viewport";
	EXPECT_FALSE(Asked.has_value());
}

TEST_F(GameViewportClient, TheMarqueeDrawsItsFourEdgesWhileItHasARectangle)
{
	EXPECT_TRUE(DrawFrame().empty()) << "no marquee";

	FBFMarquee Marquee;
	Marquee.Rect = FIntRect(10, 20, 110, 70);
	Viewport()->SetMarquee(Marquee);
	const std::vector<FBFBatchedLine> Edges = DrawFrame();
	ASSERT_EQ(Edges.size(), 4u);
	// The edges run round the rectangle from its minimum corner, top, right, bottom, left, each
	// starting where the one before ended and the last returning to (10, 20).
	const std::vector<std::pair<FVector2D, FVector2D>> Expected = {
		{{10, 20}, {110, 20}}, {{110, 20}, {110, 70}}, {{110, 70}, {10, 70}}, {{10, 70}, {10, 20}}};
	for (size_t Index = 0; Index < Edges.size(); ++Index)
	{
		EXPECT_EQ(Edges[Index].StartX, Expected[Index].first.X) << Index;
		EXPECT_EQ(Edges[Index].StartY, Expected[Index].first.Y) << Index;
		EXPECT_EQ(Edges[Index].EndX, Expected[Index].second.X) << Index;
		EXPECT_EQ(Edges[Index].EndY, Expected[Index].second.Y) << Index;
	}
	// DrawFrame took the earlier lines away, so four again means that Draw adds them anew without
	// another SetMarquee.
	EXPECT_EQ(DrawFrame().size(), 4u) << "every frame while set";

	// Reaches past the viewport's corner on purpose: the lines keep the negative coordinates and
	// are not clamped to 0.
	Marquee.Rect = FIntRect(-5, -5, 5, 5);
	Marquee.Kind = 2;
	Marquee.bPartial = true;
	Viewport()->SetMarquee(Marquee);
	EXPECT_EQ(Viewport()->GetMarquee(), std::optional(Marquee)) << "replaced";
	const std::vector<FBFBatchedLine> Replaced = DrawFrame();
	ASSERT_EQ(Replaced.size(), 4u);
	EXPECT_EQ(Replaced[0].StartX, -5.0f);

	// The marquee is still set here and only its rectangle is missing, which is a different state
	// from the nullopt set below.
	Marquee.Rect.reset();
	Viewport()->SetMarquee(Marquee);
	EXPECT_TRUE(DrawFrame().empty()) << "a marquee without a rectangle draws nothing";

	Viewport()->SetMarquee(std::nullopt);
	EXPECT_FALSE(Viewport()->GetMarquee().has_value());
	EXPECT_TRUE(DrawFrame().empty());
}

TEST_F(GameViewportClient, ClosingTheWindowAsksTheOverrideWhileOneIsBound)
{
	const std::shared_ptr<SWindow> Window = Viewport()->GetWindow();
	ASSERT_NE(Window, nullptr) << "the engine shows the viewport in its main window";
	int32 Asked = 0;
	Window->SetRequestDestroyWindowOverride(SWindow::FRequestDestroyWindowOverride::CreateLambda(
		[&](const std::shared_ptr<SWindow>& Closing) {
			EXPECT_EQ(Closing, Window);
			++Asked;
		}));
	// A bound override takes the place of the destruction: this one only counts, so the window
	// stays open and the loop goes on.
	Window->RequestDestroyWindow();
	EXPECT_EQ(Asked, 1);
	EXPECT_FALSE(Window->IsDestroyed());
	EXPECT_FALSE(Loop.IsExitRequested());

	// An empty delegate counts as no override, so the same request now destroys the window and the
	// count stays at 1.
	Window->SetRequestDestroyWindowOverride(SWindow::FRequestDestroyWindowOverride());
	Window->RequestDestroyWindow();
	EXPECT_EQ(Asked, 1);
	EXPECT_TRUE(Window->IsDestroyed());
	EXPECT_TRUE(Loop.IsExitRequested()) << "destroying the main window ends the application";
}

TEST_F(GameViewportClient, TheOverrideMayDestroyTheWindowThroughTheUserInterface)
{
	const std::shared_ptr<SWindow> Window = Viewport()->GetWindow();
	// The override answers by asking the Slate application to destroy the window. That way must
	// not come back to the override, or the two would call each other without end.
	Window->SetRequestDestroyWindowOverride(SWindow::FRequestDestroyWindowOverride::CreateLambda(
		[](const std::shared_ptr<SWindow>& Closing) { FSlateApplication::Get().RequestDestroyWindow(Closing); }));
	Window->RequestDestroyWindow();
	EXPECT_TRUE(Window->IsDestroyed());
	EXPECT_TRUE(Loop.IsExitRequested());
}
}
