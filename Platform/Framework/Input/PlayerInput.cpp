/*
 * Collects key, axis and injected input between frames and turns it into handler calls in
 * ProcessInputStack. Input functions only record: held keys persist until released or flushed,
 * while events and axis movement last until the next processing. Processing resolves key events to
 * actions, walks the component stack to choose the bindings, clears the frame's input and only
 * then runs the handlers.
 */
#include "Platform/Framework/Input/PlayerInput.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UPlayerInput, "/Script/Engine")
{
	Class.Flags(CLASS_Transient | CLASS_Config).Config("Input");
	Class.Property("ActionMappings", &ThisClass::ActionMappings);
	Class.Property("AxisMappings", &ThisClass::AxisMappings);
}

bool UPlayerInput::InputKey(const FKey& Key, EInputEvent Event, float AmountDepressed)
{
	if (!Key.IsValid())
	{
		return false;
	}
	// Only presses and releases change the held state; other events, such as IE_Repeat, are just
	// queued.
	if (Event == IE_Pressed)
	{
		HeldKeys.Add(Key, AmountDepressed);
	}
	else if (Event == IE_Released)
	{
		HeldKeys.Remove(Key);
	}
	// The modifiers are read after the held state changed, so pressing LeftShift records bShift as
	// true, and releasing it records false unless RightShift is still held.
	KeyEvents.push_back(FKeyEvent{Key, Event, IsShiftPressed(), IsCtrlPressed(), IsAltPressed(), IsCmdPressed()});
	return true;
}

bool UPlayerInput::InputAxis(const FKey& Key, float Delta)
{
	if (!Key.IsValid())
	{
		return false;
	}
	// Several movements in one frame add up: 3 and then -1 give 2.
	AxisKeyDeltas.FindOrAdd(Key) += Delta;
	return true;
}

void UPlayerInput::InjectAction(FName ActionName, EInputEvent Event)
{
	InjectedActions.push_back(FActionEvent{ActionName, Event, false});
}

void UPlayerInput::InjectAxis(FName AxisName, float Value)
{
	InjectedAxes.FindOrAdd(AxisName) += Value;
}

bool UPlayerInput::IsPressed(const FKey& Key) const
{
	return HeldKeys.Contains(Key);
}

float UPlayerInput::GetKeyValue(const FKey& Key) const
{
	// Movement recorded this frame takes precedence over a held amount; a key with neither yields
	// 0.
	if (const float* Delta = AxisKeyDeltas.Find(Key))
	{
		return *Delta;
	}
	const float* Held = HeldKeys.Find(Key);
	return Held ? *Held : 0.0f;
}

bool UPlayerInput::IsShiftPressed() const
{
	return IsPressed(EKeys::LeftShift) || IsPressed(EKeys::RightShift);
}

bool UPlayerInput::IsCtrlPressed() const
{
	return IsPressed(EKeys::LeftControl) || IsPressed(EKeys::RightControl);
}

bool UPlayerInput::IsAltPressed() const
{
	return IsPressed(EKeys::LeftAlt) || IsPressed(EKeys::RightAlt);
}

bool UPlayerInput::IsCmdPressed() const
{
	return IsPressed(EKeys::LeftCommand) || IsPressed(EKeys::RightCommand);
}

void UPlayerInput::FlushPressedKeys()
{
	// Key events already queued stay and still fire, with the modifiers recorded when they came.
	HeldKeys.Empty();
}

std::vector<FInputActionKeyMapping> UPlayerInput::GetAllActionMappings() const
{
	std::vector<FInputActionKeyMapping> Mappings = UInputSettings::GetInputSettings()->ActionMappings;
	Mappings.insert(Mappings.end(), ActionMappings.begin(), ActionMappings.end());
	return Mappings;
}

std::vector<FInputAxisKeyMapping> UPlayerInput::GetAllAxisMappings() const
{
	std::vector<FInputAxisKeyMapping> Mappings = UInputSettings::GetInputSettings()->AxisMappings;
	Mappings.insert(Mappings.end(), AxisMappings.begin(), AxisMappings.end());
	return Mappings;
}

// Resolves the queued key events to action events, in order of arrival, without changing any
// state.
void UPlayerInput::CollectActionEvents(std::vector<FActionEvent>& OutEvents) const
{
	const std::vector<FInputActionKeyMapping> Mappings = GetAllActionMappings();
	auto Modifiers = [](const FInputActionKeyMapping& Mapping) {
		return static_cast<int32>(Mapping.bShift) + Mapping.bCtrl + Mapping.bAlt + Mapping.bCmd;
	};
	for (const FKeyEvent& KeyEvent : KeyEvents)
	{
		// Matching takes two passes because the highest modifier count is known only once every
		// mapping was seen. With S and Ctrl+S mapped and Ctrl held, both match, the maximum is 1,
		// and only the Ctrl+S action fires. Mappings that tie at the maximum all fire.
		std::vector<const FInputActionKeyMapping*> Matching;
		int32 MostModifiers = 0;
		for (const FInputActionKeyMapping& Mapping : Mappings)
		{
			if (Mapping.Key == KeyEvent.Key && (!Mapping.bShift || KeyEvent.bShift) && (!Mapping.bCtrl || KeyEvent.bCtrl)
				&& (!Mapping.bAlt || KeyEvent.bAlt) && (!Mapping.bCmd || KeyEvent.bCmd))
			{
				Matching.push_back(&Mapping);
				MostModifiers = std::max(MostModifiers, Modifiers(Mapping));
			}
		}
		for (const FInputActionKeyMapping* Mapping : Matching)
		{
			if (Modifiers(*Mapping) == MostModifiers)
			{
				OutEvents.push_back(FActionEvent{Mapping->ActionName, KeyEvent.Event, false});
			}
		}
	}
	// Injected actions come after those from keys and skip the modifier matching.
	OutEvents.insert(OutEvents.end(), InjectedActions.begin(), InjectedActions.end());
}

void UPlayerInput::ProcessInputStack(const std::vector<UInputComponent*>& Stack, float DeltaTime, bool bGamePaused)
{
	(void)DeltaTime;
	std::vector<FActionEvent> Events;
	CollectActionEvents(Events);
	const std::vector<FInputAxisKeyMapping> AxisKeyMappings = GetAllAxisMappings();

	// Calls are gathered as copies of the delegates and run at the end, so a handler that changes
	// bindings or the stack does not disturb the walk.
	std::vector<FInputActionHandlerSignature> ActionCalls;
	std::vector<std::pair<FInputAxisHandlerSignature, float>> AxisCalls;
	std::vector<FName> ConsumedAxes;
	for (UInputComponent* Component : Stack)
	{
		if (Component == nullptr || !IsValid(Component))
		{
			continue;
		}
		for (const FInputActionBinding& Binding : Component->GetActionBindings())
		{
			if (bGamePaused && !Binding.bExecuteWhenPaused)
			{
				continue;
			}
			for (FActionEvent& Event : Events)
			{
				// An event stays available after a match, so several bindings can fire for it.
				// Once consumed, it is also hidden from later bindings of the same component.
				if (!Event.bConsumed && Event.Event == Binding.KeyEvent && Event.ActionName == Binding.ActionName)
				{
					ActionCalls.push_back(Binding.ActionDelegate);
					if (Binding.bConsumeInput)
					{
						Event.bConsumed = true;
					}
				}
			}
		}
		for (FInputAxisBinding& Binding : Component->AxisBindings)
		{
			// A consumed axis is skipped by name, for later bindings of this component as well as
			// for those below.
			if ((bGamePaused && !Binding.bExecuteWhenPaused)
				|| std::find(ConsumedAxes.begin(), ConsumedAxes.end(), Binding.AxisName) != ConsumedAxes.end())
			{
				continue;
			}
			// Starts from the injected value, 0 if there is none. With two held keys at amount 1
			// and scales 1 and -1, the keys cancel out, and an injected 0.5 leaves 0.5.
			float Value = InjectedAxes.FindRef(Binding.AxisName);
			for (const FInputAxisKeyMapping& Mapping : AxisKeyMappings)
			{
				if (Mapping.AxisName == Binding.AxisName)
				{
					Value += GetKeyValue(Mapping.Key) * Mapping.Scale;
				}
			}
			Binding.AxisValue = Value;
			AxisCalls.emplace_back(Binding.AxisDelegate, Value);
			if (Binding.bConsumeInput)
			{
				ConsumedAxes.push_back(Binding.AxisName);
			}
		}
		// Tested after the component's own bindings, so it blocks only those below, and it does so
		// even while the game is paused.
		if (Component->bBlockInput)
		{
			break;
		}
	}

	// Cleared before any handler runs, so input that a handler injects is kept for the next call.
	// HeldKeys is left alone because it describes a lasting state.
	KeyEvents.clear();
	InjectedActions.clear();
	InjectedAxes.Empty();
	AxisKeyDeltas.Empty();

	// All action handlers run before the first axis handler, even when the axis binding sits
	// higher in the stack.
	for (const FInputActionHandlerSignature& Call : ActionCalls)
	{
		Call.ExecuteIfBound();
	}
	for (const auto& [Call, Value] : AxisCalls)
	{
		Call.ExecuteIfBound(Value);
	}
}
