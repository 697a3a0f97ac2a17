/*
 * Keeps action and axis bindings in two lists, in the order they were bound, and searches them by
 * name.
 */
#include "Platform/Framework/Components/InputComponent.h"

#include "Platform/Object/Reflection/Registration.h"

#include <algorithm>

IMPLEMENT_CLASS(UInputComponent, "/Script/Engine")
{
	Class.Property("Priority", &ThisClass::Priority);
	Class.Property("bBlockInput", &ThisClass::bBlockInput);
}

FInputActionBinding& UInputComponent::BindAction(FName ActionName, EInputEvent KeyEvent, FInputActionHandlerSignature Delegate)
{
	FInputActionBinding Binding;
	Binding.ActionName = ActionName;
	Binding.KeyEvent = KeyEvent;
	Binding.ActionDelegate = std::move(Delegate);
	ActionBindings.push_back(std::move(Binding));
	// The reference lets the caller adjust flags such as bConsumeInput. Use it at once: the next
	// bind may move the vector's elements.
	return ActionBindings.back();
}

FInputAxisBinding& UInputComponent::BindAxis(FName AxisName, FInputAxisHandlerSignature Delegate)
{
	FInputAxisBinding Binding;
	Binding.AxisName = AxisName;
	Binding.AxisDelegate = std::move(Delegate);
	AxisBindings.push_back(std::move(Binding));
	return AxisBindings.back();
}

void UInputComponent::RemoveActionBinding(FName ActionName, EInputEvent KeyEvent)
{
	// Removes every binding that matches both name and event, so a release binding of the same
	// action survives removing the pressed one.
	std::erase_if(ActionBindings, [&](const FInputActionBinding& Binding) {
		return Binding.ActionName == ActionName && Binding.KeyEvent == KeyEvent;
	});
}

float UInputComponent::GetAxisValue(FName AxisName) const
{
	// The first binding of the name wins. An unbound axis reads 0, just like one at rest.
	for (const FInputAxisBinding& Binding : AxisBindings)
	{
		if (Binding.AxisName == AxisName)
		{
			return Binding.AxisValue;
		}
	}
	return 0.0f;
}
