/*
 * Follows input from the player controller to bound handlers in a running engine loop. Keys go
 * through the action and axis mappings set up by the fixture, while injected actions and axes name
 * their target directly. Both wait for the next Loop.Tick, which offers them to the stack of input
 * components: the controller's first, then pushed actors', then the pawn's. The tests read the
 * counters and value lists of the recording actor and pawn, and these add up over a test unless
 * cleared.
 */
#include "FrameworkTestTypes.h"

#include "Platform/Framework/Engine/EngineLoop.h"
#include "Platform/Framework/Input/InputSettings.h"
#include "Platform/Framework/Input/PlayerInput.h"
#include "Platform/Framework/World/World.h"

#include <gtest/gtest.h>

namespace
{
	// Starts a fresh loop for each test, with known mappings and a recording actor to bind to.
	class InputTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The settings object is shared by the whole program, so mappings left by an earlier
			// test are cleared first.
			UInputSettings* Settings = UInputSettings::GetInputSettings();
			Settings->ActionMappings.clear();
			Settings->AxisMappings.clear();
			Settings->AddActionMapping({"Select", EKeys::LeftMouseButton});
			// Shares its button with "Select" and differs only in Shift, which gives two chords
			// that compete for one key.
			FInputActionKeyMapping Additive{"SelectAdditive", EKeys::LeftMouseButton};
			Additive.bShift = true;
			Settings->AddActionMapping(Additive);
			// Two keys feed one axis with opposite signs: W gives +1 and S gives -1.
			Settings->AddAxisMapping({"MoveForward", "W", 1.0f});
			Settings->AddAxisMapping({"MoveForward", "S", -1.0f});
			Settings->AddAxisMapping({"Turn", EKeys::MouseX, 0.5f});

			FEngineLoopSettings LoopSettings;
			LoopSettings.GameModeClass = ATestGameMode::StaticClass();
			LoopSettings.Clock = &Clock;
			// A fatal failure in SetUp makes the test framework skip the test body, so no test
			// runs with null pointers.
			ASSERT_TRUE(Loop.Init(LoopSettings));
			Player = Loop.GetWorld()->GetFirstPlayerController();
			Actor = Loop.GetWorld()->SpawnActor<ARecordingActor>();
		}
		void TearDown() override { Loop.Exit(); }

		// The controller's component, which is asked before the pawn's.
		UInputComponent* Bindings() const { return Player->InputComponent; }

		// Declared before the loop that points to it, so it is destroyed after it.
		FTestEngineClock Clock;
		FEngineLoop Loop;
		APlayerController* Player = nullptr;
		ARecordingActor* Actor = nullptr;
	};
}

TEST_F(InputTest, ActionsInjectedByNameReachTheirHandlersInTheNextFrame)
{
	Bindings()->BindAction("Select", IE_Pressed, Actor, &ARecordingActor::OnAction);
	Bindings()->BindAction("Select", IE_Released, Actor, &ARecordingActor::OnActionWithValue, 2.5f);
	Player->InjectInputAction("Select", IE_Pressed);
	// Injecting only queues the event; the handler runs in the tick.
	EXPECT_EQ(Actor->Actions, 0);
	Loop.Tick();
	EXPECT_EQ(Actor->Actions, 1);
	Loop.Tick();
	EXPECT_EQ(Actor->Actions, 1) << "an event fires once";
	Player->InjectInputAction("Select", IE_Released);
	// An action without a binding is dropped and does not disturb the others.
	Player->InjectInputAction("Unbound", IE_Pressed);
	Loop.Tick();
	EXPECT_EQ(Actor->ActionValues, (std::vector<float>{2.5f})) << "the payload bound with the handler";

	Bindings()->ClearActionBindings();
	Player->InjectInputAction("Select", IE_Pressed);
	Loop.Tick();
	EXPECT_EQ(Actor->Actions, 1);
}

TEST_F(InputTest, KeysFireTheirMappedActionsTheMostSpecificChordWinning)
{
	Bindings()->BindAction("Select", IE_Pressed, Actor, &ARecordingActor::OnAction);
	Bindings()->BindAction("SelectAdditive", IE_Pressed, Actor, &ARecordingActor::OnActionWithValue, 1.0f);
	Player->InputKey(EKeys::LeftMouseButton, IE_Pressed);
	Loop.Tick();
	EXPECT_EQ(Actor->Actions, 1);
	EXPECT_TRUE(Actor->ActionValues.empty());
	EXPECT_TRUE(Player->IsInputKeyDown(EKeys::LeftMouseButton));
	// Not ticked on its own: the release is handled in the next frame, ahead of the Shift chord,
	// and no binding here listens for it.
	Player->InputKey(EKeys::LeftMouseButton, IE_Released);

	// Shift must go down before the button for the chord to match.
	Player->InputKey(EKeys::LeftShift, IE_Pressed);
	Player->InputKey(EKeys::LeftMouseButton, IE_Pressed);
	Loop.Tick();
	EXPECT_EQ(Actor->Actions, 1) << "with Shift held only the Shift chord fires";
	EXPECT_EQ(Actor->ActionValues.size(), 1u);
}

// Keys that come in one frame: each is matched with the modifiers held when it came, not those held
// when the frame ends.
TEST_F(InputTest, AKeyIsMatchedWithTheModifiersHeldWhenItCame)
{
	Bindings()->BindAction("Select", IE_Pressed, Actor, &ARecordingActor::OnAction);
	Bindings()->BindAction("SelectAdditive", IE_Pressed, Actor, &ARecordingActor::OnActionWithValue, 1.0f);
	// The payloads differ, 1.0 for the press and 2.0 for the release, so the stored value shows
	// which of them fired.
	Bindings()->BindAction("SelectAdditive", IE_Released, Actor, &ARecordingActor::OnActionWithValue, 2.0f);
	// The button, then Shift: a plain press.
	Player->InputKey(EKeys::LeftMouseButton, IE_Pressed);
	Player->InputKey(EKeys::LeftShift, IE_Pressed);
	Loop.Tick();
	EXPECT_EQ(Actor->Actions, 1);
	EXPECT_TRUE(Actor->ActionValues.empty());
	// The button let go, then Shift: the release had Shift held.
	Player->InputKey(EKeys::LeftMouseButton, IE_Released);
	Player->InputKey(EKeys::LeftShift, IE_Released);
	Loop.Tick();
	EXPECT_EQ(Actor->ActionValues, std::vector<float>{2.0f});
	EXPECT_EQ(Actor->Actions, 1);
}

TEST_F(InputTest, ConsumptionOrderAndThePawnsComponent)
{
	ATestPawn* Pawn = Cast<ATestPawn>(Player->GetPawn());
	ASSERT_NE(Pawn, nullptr);
	Player->InjectInputAction("Jump", IE_Pressed);
	Loop.Tick();
	EXPECT_EQ(Pawn->PawnActions, 1) << "the pawn's own bindings sit at the bottom of the stack";

	// The controller's component comes first and consumes the action.
	Bindings()->BindAction("Jump", IE_Pressed, Actor, &ARecordingActor::OnAction);
	Player->InjectInputAction("Jump", IE_Pressed);
	Loop.Tick();
	EXPECT_EQ(Actor->Actions, 1);
	EXPECT_EQ(Pawn->PawnActions, 1);

	// Without this the consuming binding from above would stay and still stop the action.
	Bindings()->ClearActionBindings();
	// BindAction returns a reference to the stored binding, so its flags can be changed after
	// binding.
	Bindings()->BindAction("Jump", IE_Pressed, Actor, &ARecordingActor::OnAction).bConsumeInput = false;
	Player->InjectInputAction("Jump", IE_Pressed);
	Loop.Tick();
	EXPECT_EQ(Actor->Actions, 2);
	EXPECT_EQ(Pawn->PawnActions, 2) << "a binding that does not consume passes the action on";

	Pawn->DisableInput(Player);
	Player->InjectInputAction("Jump", IE_Pressed);
	Loop.Tick();
	EXPECT_EQ(Actor->Actions, 3);
	EXPECT_EQ(Pawn->PawnActions, 2) << "the pawn's input is disabled";

	// An actor's own input component, pushed on the stack, comes before the pawn's.
	Pawn->EnableInput(Player);
	// The controller's non-consuming binding has to go, or one press would raise Actions twice, to
	// 5 instead of 4.
	Bindings()->ClearActionBindings();
	Actor->EnableInput(Player);
	Actor->InputComponent->BindAction("Jump", IE_Pressed, Actor, &ARecordingActor::OnAction);
	Player->InjectInputAction("Jump", IE_Pressed);
	Loop.Tick();
	EXPECT_EQ(Actor->Actions, 4);
	EXPECT_EQ(Pawn->PawnActions, 2);
	// Takes the actor's component out again, so the next "Jump" gets through to the pawn.
	Actor->DisableInput(Player);
	Player->InjectInputAction("Jump", IE_Pressed);
	Loop.Tick();
	EXPECT_EQ(Pawn->PawnActions, 3);
}

TEST_F(InputTest, AxesAreCalledEveryFrame)
{
	Bindings()->BindAxis("MoveForward", Actor, &ARecordingActor::OnAxis);
	Bindings()->BindAxis("Turn", Actor, &ARecordingActor::OnAxis);
	Loop.Tick();
	// Bound axes are called with 0 even without input, once per binding and in binding order.
	EXPECT_EQ(Actor->AxisValues, (std::vector<float>{0.0f, 0.0f}));

	Actor->AxisValues.clear();
	Player->InputKey("S", IE_Pressed);
	Player->InputAxis(EKeys::MouseX, 4.0f);
	Player->InjectInputAxis("MoveForward", 0.25f);
	Loop.Tick();
	// MoveForward adds the held S and the injected value: -1.0 + 0.25 = -0.75. Turn scales the
	// mouse movement: 4.0 * 0.5 = 2.0.
	EXPECT_EQ(Actor->AxisValues, (std::vector<float>{-0.75f, 2.0f}));

	Actor->AxisValues.clear();
	Loop.Tick();
	EXPECT_EQ(Actor->AxisValues, (std::vector<float>{-1.0f, 0.0f})) << "a held key keeps its value; movement and injection last a frame";

	Bindings()->AxisBindings.clear();
	Actor->AxisValues.clear();
	Loop.Tick();
	EXPECT_TRUE(Actor->AxisValues.empty());
}

TEST_F(InputTest, PausedGamesRunOnlyPauseProofBindingsAndEveryInputModeHearsTheViewport)
{
	Bindings()->BindAction("Select", IE_Pressed, Actor, &ARecordingActor::OnAction);
	// Both bindings listen for the same press, so only the pause flag can explain a difference
	// between them.
	Bindings()->BindAction("Select", IE_Pressed, Actor, &ARecordingActor::OnActionWithValue, 3.0f).bExecuteWhenPaused = true;
	Loop.GetWorld()->SetPaused(true);
	Player->InjectInputAction("Select", IE_Pressed);
	Loop.Tick();
	EXPECT_EQ(Actor->Actions, 0);
	EXPECT_EQ(Actor->ActionValues, (std::vector<float>{3.0f}));
	Loop.GetWorld()->SetPaused(false);

	UGameViewportClient* Viewport = Loop.GetViewportClient();
	// Each press is paired with a release, so the next mode starts with the button up.
	for (const EInputMode Mode : {EInputMode::UIOnly, EInputMode::GameAndUI, EInputMode::GameOnly})
	{
		Player->SetInputMode(Mode);
		EXPECT_TRUE(Viewport->InputKey(EKeys::LeftMouseButton, IE_Pressed));
		EXPECT_TRUE(Viewport->InputKey(EKeys::LeftMouseButton, IE_Released));
	}
	Loop.Tick();
	// Three modes with one press each, all handled in this one frame; the press made during the
	// pause is not replayed.
	EXPECT_EQ(Actor->Actions, 3);

	EXPECT_EQ(Viewport->GetCursor(Viewport->GetGameViewport(), 0, 0), EMouseCursor::None);
	Player->SetShowMouseCursor(true);
	EXPECT_EQ(Viewport->GetCursor(Viewport->GetGameViewport(), 0, 0), EMouseCursor::Default);
	FVector2D Mouse;
	// There is no position to report until the viewport has been given one, and the call says so
	// by returning false.
	EXPECT_FALSE(Viewport->GetMousePosition(Mouse));
	Viewport->GetGameViewport()->SetMousePosition(FIntPoint(40, 30));
	ASSERT_TRUE(Viewport->GetMousePosition(Mouse));
	EXPECT_EQ(Mouse, FVector2D(40.0, 30.0));
	FVector2D Size;
	Viewport->GetViewportSize(Size);
	EXPECT_EQ(Size, FVector2D(1280.0, 720.0));
	EXPECT_EQ(Viewport->GetDPIScale(), 1.0f);
}
