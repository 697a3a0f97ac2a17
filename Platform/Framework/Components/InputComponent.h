// UInputComponent: the bindings of named input actions and axes to handlers. Player input walks the
// player controller's stack of input components each frame and runs the handlers whose action
// fired; a binding that consumes its input hides that action from the components below it.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Framework/Components/ActorComponent.h"
#include "Platform/Framework/Input/InputCoreTypes.h"

#include <utility>
#include <vector>

using FInputActionHandlerSignature = TDelegate<void()>;
using FInputAxisHandlerSignature = TDelegate<void(float)>;

struct FInputActionBinding
{
	FName ActionName;
	EInputEvent KeyEvent = IE_Pressed;
	bool bConsumeInput = true;
	bool bExecuteWhenPaused = false;
	FInputActionHandlerSignature ActionDelegate;
};

struct FInputAxisBinding
{
	FName AxisName;
	bool bConsumeInput = true;
	bool bExecuteWhenPaused = false;
	FInputAxisHandlerSignature AxisDelegate;
	// The value of the last frame.
	float AxisValue = 0.0f;
};

class UInputComponent : public UActorComponent
{
	DECLARE_CLASS(UInputComponent, UActorComponent)

	// Higher priorities are asked first.
	int32 Priority = 0;
	// Stops every component below this one from receiving input.
	bool bBlockInput = false;

	FInputActionBinding& BindAction(FName ActionName, EInputEvent KeyEvent, FInputActionHandlerSignature Delegate);
	// A method of an object (weakly held), with optional payload values passed to it.
	template <typename UserClass, typename MethodType, typename... PayloadTypes>
	FInputActionBinding& BindAction(FName ActionName, EInputEvent KeyEvent, UserClass* Object, MethodType Method, PayloadTypes&&... Payload)
	{
		return BindAction(ActionName, KeyEvent,
			FInputActionHandlerSignature::CreateUObject(Object, Method, std::forward<PayloadTypes>(Payload)...));
	}

	FInputAxisBinding& BindAxis(FName AxisName, FInputAxisHandlerSignature Delegate);
	template <typename UserClass, typename MethodType>
	FInputAxisBinding& BindAxis(FName AxisName, UserClass* Object, MethodType Method)
	{
		return BindAxis(AxisName, FInputAxisHandlerSignature::CreateUObject(Object, Method));
	}

	void ClearActionBindings() { ActionBindings.clear(); }
	void RemoveActionBinding(FName ActionName, EInputEvent KeyEvent);
	int32 GetNumActionBindings() const { return static_cast<int32>(ActionBindings.size()); }
	const FInputActionBinding& GetActionBinding(int32 Index) const { return ActionBindings[static_cast<std::size_t>(Index)]; }
	const std::vector<FInputActionBinding>& GetActionBindings() const { return ActionBindings; }
	bool HasBindings() const { return !ActionBindings.empty() || !AxisBindings.empty(); }
	float GetAxisValue(FName AxisName) const;

	// Public as the engine's: states empty it wholesale.
	std::vector<FInputAxisBinding> AxisBindings;

private:
	std::vector<FInputActionBinding> ActionBindings;
};
