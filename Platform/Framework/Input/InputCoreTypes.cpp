/*
 * Defines the shared key constants and sorts keys into axes and modifiers by comparing names. A
 * key holds nothing but its name, so one built elsewhere from the same text equals the constant
 * here.
 */
#include "Platform/Framework/Input/InputCoreTypes.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_STRUCT(FKey, "/Script/InputCore")
{
	Struct.Property("KeyName", &ThisStruct::KeyName);
}

// Default-constructed, so its name is None and IsValid returns false; UPlayerInput refuses such a
// key.
const FKey EKeys::Invalid;
const FKey EKeys::LeftMouseButton("LeftMouseButton");
const FKey EKeys::RightMouseButton("RightMouseButton");
const FKey EKeys::MiddleMouseButton("MiddleMouseButton");
const FKey EKeys::MouseX("MouseX");
const FKey EKeys::MouseY("MouseY");
const FKey EKeys::MouseWheelAxis("MouseWheelAxis");
const FKey EKeys::MouseScrollUp("MouseScrollUp");
const FKey EKeys::MouseScrollDown("MouseScrollDown");
const FKey EKeys::LeftShift("LeftShift");
const FKey EKeys::RightShift("RightShift");
const FKey EKeys::LeftControl("LeftControl");
const FKey EKeys::RightControl("RightControl");
const FKey EKeys::LeftAlt("LeftAlt");
const FKey EKeys::RightAlt("RightAlt");
const FKey EKeys::LeftCommand("LeftCommand");
const FKey EKeys::RightCommand("RightCommand");
const FKey EKeys::Enter("Enter");
const FKey EKeys::Escape("Escape");
const FKey EKeys::Tab("Tab");
const FKey EKeys::SpaceBar("SpaceBar");
const FKey EKeys::BackSpace("BackSpace");
const FKey EKeys::Delete("Delete");
const FKey EKeys::Up("Up");
const FKey EKeys::Down("Down");
const FKey EKeys::Left("Left");
const FKey EKeys::Right("Right");

bool FKey::IsAxis1D() const
{
	// Of the wheel keys only MouseWheelAxis counts as an axis; MouseScrollUp and MouseScrollDown
	// are left out.
	return *this == EKeys::MouseX || *this == EKeys::MouseY || *this == EKeys::MouseWheelAxis;
}

bool FKey::IsModifierKey() const
{
	// The left and right keys are separate names, so both sides have to be listed.
	return *this == EKeys::LeftShift || *this == EKeys::RightShift || *this == EKeys::LeftControl
		|| *this == EKeys::RightControl || *this == EKeys::LeftAlt || *this == EKeys::RightAlt || *this == EKeys::LeftCommand
		|| *this == EKeys::RightCommand;
}
