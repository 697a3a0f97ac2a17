// UPlayerInput: the input state of one player: which keys are held, the key and action events of
// the current frame, and the axis values. Each frame ProcessInputStack turns the frame's events into
// handler calls on a stack of input components:
// - a key event fires every action mapped to that key whose modifiers were held when the event came
//   (of several mappings of one key, those needing the most modifiers win), so a modifier let go in
//   the same frame still counts for the keys before it; injected action events fire as they are;
// - components are asked from the top of the stack down, bindings in the order they were made; a
//   binding that consumes its input hides its action event from the components below, and a
//   component with bBlockInput hides everything from them;
// - while the game is paused only bindings with bExecuteWhenPaused run;
// - every axis binding is called each frame with its axis value: the sum of its mapped keys'
//   values (held keys count 1, axis keys their movement this frame) times their scales, plus any
//   value injected for the axis this frame.
// The handlers run after the whole stack was walked, in the order found.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Framework/Input/InputCoreTypes.h"
#include "Platform/Framework/Input/InputSettings.h"
#include "Platform/Object/Object.h"

#include <vector>

class UInputComponent;

class UPlayerInput : public UObject
{
	DECLARE_CLASS(UPlayerInput, UObject)

	// Mappings of this player in addition to the project's input settings.
	std::vector<FInputActionKeyMapping> ActionMappings;
	std::vector<FInputAxisKeyMapping> AxisMappings;

	// A key event: Pressed and Released change the held state.
	bool InputKey(const FKey& Key, EInputEvent Event, float AmountDepressed = 1.0f);
	// Movement of an axis key (mouse) this frame.
	bool InputAxis(const FKey& Key, float Delta);
	// Action and axis events named directly, as tests and the headless application send them.
	void InjectAction(FName ActionName, EInputEvent Event);
	void InjectAxis(FName AxisName, float Value);

	bool IsPressed(const FKey& Key) const;
	float GetKeyValue(const FKey& Key) const;
	bool IsShiftPressed() const;
	bool IsCtrlPressed() const;
	bool IsAltPressed() const;
	bool IsCmdPressed() const;

	// Releases every held key (without events).
	void FlushPressedKeys();

	// Stack[0] is asked first.
	void ProcessInputStack(const std::vector<UInputComponent*>& Stack, float DeltaTime, bool bGamePaused);

	// The mappings in effect: the project's, then this player's.
	std::vector<FInputActionKeyMapping> GetAllActionMappings() const;
	std::vector<FInputAxisKeyMapping> GetAllAxisMappings() const;

private:
	struct FActionEvent
	{
		FName ActionName;
		EInputEvent Event = IE_Pressed;
		bool bConsumed = false;
	};
	struct FKeyEvent
	{
		FKey Key;
		EInputEvent Event = IE_Pressed;
		// The modifiers held when the event came, which its chords are matched against.
		bool bShift = false;
		bool bCtrl = false;
		bool bAlt = false;
		bool bCmd = false;
	};

	void CollectActionEvents(std::vector<FActionEvent>& OutEvents) const;

	TMap<FKey, float> HeldKeys;
	TMap<FKey, float> AxisKeyDeltas;
	TMap<FName, float> InjectedAxes;
	std::vector<FKeyEvent> KeyEvents;
	std::vector<FActionEvent> InjectedActions;
};
