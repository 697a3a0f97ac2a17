/*
 * Carries input from the viewport to the components that want it, and converts between screen and
 * world for the local player. Key and axis events go into PlayerInput as they arrive; once per
 * tick PlayerTick builds the stack of components and has PlayerInput process it. InitInputSystem
 * must run before that, since without PlayerInput events return false and the tick handles
 * nothing. The viewport queries go through Player to its viewport client, so they need SetPlayer
 * to have been called.
 */
#include "Platform/Framework/GameFramework/PlayerController.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Framework/Engine/LocalPlayer.h"
#include "Platform/Framework/Engine/Viewport.h"
#include "Platform/Framework/Engine/SceneView.h"
#include "Platform/Framework/GameFramework/Pawn.h"
#include "Platform/Framework/Input/PlayerInput.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"

#include <algorithm>

IMPLEMENT_CLASS(APlayerController, "/Script/Engine")
{
	Class.Config("Game");
	Class.Property("PlayerInput", &ThisClass::PlayerInput, CPF_Transient);
	Class.Property("Player", &ThisClass::Player, CPF_Transient);
	Class.Property("bShowMouseCursor", &ThisClass::bShowMouseCursor);
}

APlayerController::APlayerController()
{
	PrimaryActorTick.bCanEverTick = true;
	// Input has to be handled in a paused world too; TickActor leaves out the rest of the tick
	// then.
	PrimaryActorTick.bTickEvenWhenPaused = true;
}

void APlayerController::InitInputSystem()
{
	// Made only when missing, so a second call keeps the existing player input and its state.
	if (PlayerInput == nullptr)
	{
		PlayerInput = NewObject<UPlayerInput>(this, "PlayerInput");
	}
	SetupInputComponent();
}

void APlayerController::SetupInputComponent()
{
	if (InputComponent == nullptr)
	{
		InputComponent = NewObject<UInputComponent>(this, "PC_InputComponent0");
		InputComponent->RegisterComponent();
	}
}

void APlayerController::PushInputComponent(UInputComponent* Component)
{
	if (Component == nullptr)
	{
		return;
	}
	// Removing it first keeps a component in the stack at most once and makes it the newest:
	// pushing A, B, A leaves B, A.
	PopInputComponent(Component);
	CurrentInputStack.emplace_back(Component);
}

bool APlayerController::PopInputComponent(UInputComponent* Component)
{
	const std::size_t Before = CurrentInputStack.size();
	// Entries whose component has died are swept out along with the requested one, so they do not
	// pile up in the stack.
	std::erase_if(CurrentInputStack, [Component](const TWeakObjectPtr<UInputComponent>& Entry) {
		return !Entry.IsValid() || Entry.Get() == Component;
	});
	return CurrentInputStack.size() != Before;
}

std::vector<UInputComponent*> APlayerController::BuildInputStack() const
{
	std::vector<UInputComponent*> Stack;
	if (InputComponent)
	{
		Stack.push_back(InputComponent);
	}
	std::vector<UInputComponent*> Pushed;
	// Walks from the newest push to the oldest and skips components that have died since; the
	// stack is not changed, as this method is const.
	for (auto It = CurrentInputStack.rbegin(); It != CurrentInputStack.rend(); ++It)
	{
		if (UInputComponent* Component = It->Get())
		{
			Pushed.push_back(Component);
		}
	}
	// Higher priorities first; equal ones keep their order.
	std::stable_sort(Pushed.begin(), Pushed.end(), [](const UInputComponent* A, const UInputComponent* B) { return A->Priority > B->Priority; });
	// With A (priority 0), B (5) and C (0) pushed in that order, the reverse walk gives C, B, A
	// and the sort B, C, A. They go after the controller's own component and before the pawn's,
	// whatever their priority.
	Stack.insert(Stack.end(), Pushed.begin(), Pushed.end());
	if (Pawn && Pawn->InputEnabled() && Pawn->InputComponent)
	{
		Stack.push_back(Pawn->InputComponent);
	}
	return Stack;
}

bool APlayerController::InputKey(const FInputKeyParams& Params)
{
	return PlayerInput && PlayerInput->InputKey(Params.Key, Params.Event, Params.GetAmountDepressed());
}

void APlayerController::SetPlayer(ULocalPlayer* InPlayer)
{
	Player = InPlayer;
	// A null player clears only this side, as there is no object to link back from.
	if (InPlayer != nullptr)
	{
		InPlayer->PlayerController = this;
	}
}

bool APlayerController::GetMousePosition(float& LocationX, float& LocationY) const
{
	const UGameViewportClient* ViewportClient = Player ? Player->ViewportClient.Get() : nullptr;
	FVector2D Position;
	if (ViewportClient == nullptr || !ViewportClient->GetMousePosition(Position))
	{
		return false;
	}
	LocationX = static_cast<float>(Position.X);
	LocationY = static_cast<float>(Position.Y);
	return true;
}

void APlayerController::GetViewportSize(int32& SizeX, int32& SizeY) const
{
	SizeX = 0;
	SizeY = 0;
	if (const UGameViewportClient* ViewportClient = Player ? Player->ViewportClient.Get() : nullptr)
	{
		FVector2D Size;
		ViewportClient->GetViewportSize(Size);
		// The cast drops the fraction, so a width of 1279.9 is reported as 1279.
		SizeX = static_cast<int32>(Size.X);
		SizeY = static_cast<int32>(Size.Y);
	}
}

bool APlayerController::DeprojectScreenPositionToWorld(double ScreenX, double ScreenY, FVector& WorldLocation, FVector& WorldDirection) const
{
	WorldLocation = FVector(0.0, 0.0, 0.0);
	WorldDirection = FVector(0.0, 0.0, 0.0);
	const UGameViewportClient* ViewportClient = Player ? Player->ViewportClient.Get() : nullptr;
	FSceneViewProjectionData ProjectionData;
	// ViewportClient is non-null only when Player is, so the right-hand side may dereference
	// Player without a test of its own.
	if (ViewportClient == nullptr || !Player->GetProjectionData(ViewportClient->GetGameViewport(), ProjectionData))
	{
		return false;
	}
	// Going from screen to world runs the projection backwards, hence the inverse of the
	// view-projection matrix.
	FSceneView::DeprojectScreenToWorld(FVector2D(ScreenX, ScreenY), ProjectionData.ViewRect,
		ProjectionData.ComputeViewProjectionMatrix().Inverse(), WorldLocation, WorldDirection);
	return true;
}

bool APlayerController::ProjectWorldLocationToScreen(const FVector& WorldLocation, FVector2D& ScreenLocation) const
{
	const UGameViewportClient* ViewportClient = Player ? Player->ViewportClient.Get() : nullptr;
	FSceneViewProjectionData ProjectionData;
	if (ViewportClient == nullptr || !Player->GetProjectionData(ViewportClient->GetGameViewport(), ProjectionData))
	{
		return false;
	}
	const FIntRect& Rect = ProjectionData.ViewRect;
	const std::optional<FVector2D> Screen =
		FSceneView::ProjectWorldToScreen(WorldLocation, ProjectionData.ComputeViewProjectionMatrix(), Rect.Width(), Rect.Height());
	// Returning before the assignment leaves the caller's ScreenLocation as it was when the point
	// has no place on the screen.
	if (!Screen)
	{
		return false;
	}
	// The projection knows only the rectangle's size, so its result is relative to the rectangle's
	// corner. With a view starting at (640, 0), a result of (100, 50) becomes viewport pixel (740,
	// 50).
	ScreenLocation = *Screen + FVector2D(Rect.Min.X, Rect.Min.Y);
	return true;
}

void APlayerController::SetMouseLocation(int32 X, int32 Y)
{
	const UGameViewportClient* ViewportClient = Player ? Player->ViewportClient.Get() : nullptr;
	if (FViewport* Viewport = ViewportClient != nullptr ? ViewportClient->GetGameViewport() : nullptr)
	{
		Viewport->SetMousePosition(FIntPoint(X, Y));
	}
}

bool APlayerController::InputAxis(const FKey& Key, float Delta)
{
	return PlayerInput && PlayerInput->InputAxis(Key, Delta);
}

void APlayerController::InjectInputAction(FName ActionName, EInputEvent Event)
{
	if (PlayerInput)
	{
		PlayerInput->InjectAction(ActionName, Event);
	}
}

void APlayerController::InjectInputAxis(FName AxisName, float Value)
{
	if (PlayerInput)
	{
		PlayerInput->InjectAxis(AxisName, Value);
	}
}

bool APlayerController::IsInputKeyDown(const FKey& Key) const
{
	return PlayerInput && PlayerInput->IsPressed(Key);
}

void APlayerController::Possess(APawn* InPawn)
{
	AController::Possess(InPawn);
}

void APlayerController::UnPossess()
{
	AController::UnPossess();
}

void APlayerController::TickActor(float DeltaSeconds, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
	PlayerTick(DeltaSeconds);
	// On a pause tick the input above has been processed, but the base tick is left out, so the
	// actor's regular tick work stands still.
	if (TickType != LEVELTICK_PauseTick)
	{
		AActor::TickActor(DeltaSeconds, TickType, ThisTickFunction);
	}
}

void APlayerController::PlayerTick(float DeltaTime)
{
	if (PlayerInput)
	{
		const UWorld* World = GetWorld();
		// The stack is built anew on each call, so pushes, pops and a change of pawn take effect
		// at the next tick. Without a world the input is processed as not paused.
		PlayerInput->ProcessInputStack(BuildInputStack(), DeltaTime, World && World->IsPaused());
	}
}

void APlayerController::BeginPlay()
{
	if (UWorld* World = GetWorld())
	{
		// Login adds the controller as well; doing it here covers a controller that was spawned
		// without going through Login.
		World->AddController(this);
	}
	AController::BeginPlay();
}

void APlayerController::EndPlay(EEndPlayReason Reason)
{
	if (UWorld* World = GetWorld())
	{
		// Done for every reason, whereas the base class gives up the pawn only when the actor is
		// destroyed.
		World->RemoveController(this);
	}
	AController::EndPlay(Reason);
}
