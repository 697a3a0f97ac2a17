// APlayerController: the controller of the local player. It owns the player input and its own
// input component ("PC_InputComponent0", top of its input stack), processes the frame's input in
// its tick before Tick runs, shows or hides the mouse cursor and keeps the input mode.
#pragma once

#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Engine/MouseCursor.h"
#include "Platform/Framework/GameFramework/Controller.h"
#include "Platform/Framework/Input/InputCoreTypes.h"
#include "Platform/Framework/Input/InputKeyParams.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <vector>

class ULocalPlayer;
class UPlayerInput;

enum class EInputMode : uint8
{
	GameOnly,
	// Input goes to the user interface: the game viewport passes none of it to the controller.
	UIOnly,
	GameAndUI,
};

class APlayerController : public AController
{
	DECLARE_CLASS(APlayerController, AController)

	APlayerController();

	bool bShowMouseCursor = false;
	EMouseCursor::Type DefaultMouseCursor = EMouseCursor::Default;
	EMouseCursor::Type CurrentMouseCursor = EMouseCursor::Default;

	UPlayerInput* GetPlayerInput() const { return PlayerInput; }
	// Makes the player input and the input component; done when the controller is spawned for a player.
	void InitInputSystem();
	virtual void SetupInputComponent();

	void PushInputComponent(UInputComponent* Component);
	bool PopInputComponent(UInputComponent* Component);
	// The components asked for input, the first first: this controller's, the pushed ones (last
	// pushed first), then the pawn's.
	std::vector<UInputComponent*> BuildInputStack() const;

	// Input arriving from the viewport or a test: keys, axis keys, and actions and axes by name.
	// Every key and mouse-button event goes through the virtual InputKey.
	virtual bool InputKey(const FInputKeyParams& Params);
	bool InputKey(const FKey& Key, EInputEvent Event, float AmountDepressed = 1.0f) { return InputKey(FInputKeyParams(Key, Event, AmountDepressed)); }
	bool InputAxis(const FKey& Key, float Delta);
	void InjectInputAction(FName ActionName, EInputEvent Event = IE_Pressed);
	void InjectInputAxis(FName AxisName, float Value);
	bool IsInputKeyDown(const FKey& Key) const;

	void SetInputMode(EInputMode NewMode) { InputMode = NewMode; }
	EInputMode GetInputMode() const { return InputMode; }
	void SetShowMouseCursor(bool bShow) { bShowMouseCursor = bShow; }
	bool ShouldShowMouseCursor() const { return bShowMouseCursor; }
	EMouseCursor::Type GetMouseCursor() const { return ShouldShowMouseCursor() ? CurrentMouseCursor : EMouseCursor::None; }

	// The local player this controller plays for; null for a controller spawned without one.
	ULocalPlayer* GetLocalPlayer() const { return Player.Get(); }
	void SetPlayer(ULocalPlayer* InPlayer);
	// The mouse over the local player's viewport; false without a viewport or while the mouse is
	// outside it (the outputs are then left alone).
	bool GetMousePosition(float& LocationX, float& LocationY) const;
	// (0, 0) without a local player or viewport client.
	void GetViewportSize(int32& SizeX, int32& SizeY) const;
	// A ray from the near plane of the view through the screen position, its direction of unit
	// length. False without a viewport (the outputs are then zero).
	bool DeprojectScreenPositionToWorld(double ScreenX, double ScreenY, FVector& WorldLocation, FVector& WorldDirection) const;
	// The viewport pixel of a world point; false without a viewport or for a point at or behind
	// the camera plane in perspective (ScreenLocation is then left alone).
	bool ProjectWorldLocationToScreen(const FVector& WorldLocation, FVector2D& ScreenLocation) const;
	// Puts the mouse over the viewport at the pixel; nothing without a viewport.
	void SetMouseLocation(int32 X, int32 Y);

	void Possess(APawn* InPawn) override;
	void UnPossess() override;

	void TickActor(float DeltaSeconds, ELevelTick TickType, FActorTickFunction& ThisTickFunction) override;
	virtual void PlayerTick(float DeltaTime);
	void BeginPlay() override;
	void EndPlay(EEndPlayReason Reason) override;

	TObjectPtr<UPlayerInput> PlayerInput;
	TObjectPtr<ULocalPlayer> Player;

private:
	std::vector<TWeakObjectPtr<UInputComponent>> CurrentInputStack;
	EInputMode InputMode = EInputMode::GameOnly;
};
