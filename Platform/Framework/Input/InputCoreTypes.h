// Keys and key events. A key is named (EKeys lists the common ones); key names compare ignoring case.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Object/ObjectMacros.h"

#include <string>

enum EInputEvent : uint8
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
	IE_MAX = 5,
};

struct FKey
{
	DECLARE_STRUCT(FKey)

	FKey() = default;
	FKey(FName InKeyName)
		: KeyName(InKeyName)
	{
	}
	FKey(const char* InKeyName)
		: KeyName(InKeyName)
	{
	}

	FName GetFName() const { return KeyName; }
	std::string ToString() const { return KeyName.ToString(); }
	bool IsValid() const { return !KeyName.IsNone(); }
	// Keys that report a value every frame (mouse movement, the wheel) rather than pressed and released.
	bool IsAxis1D() const;
	bool IsModifierKey() const;

	friend bool operator==(const FKey& A, const FKey& B) = default;
	friend uint32 GetTypeHash(const FKey& Key) { return GetTypeHash(Key.KeyName); }

	FName KeyName;
};

struct EKeys
{
	static const FKey Invalid;
	static const FKey LeftMouseButton;
	static const FKey RightMouseButton;
	static const FKey MiddleMouseButton;
	static const FKey MouseX;
	static const FKey MouseY;
	static const FKey MouseWheelAxis;
	static const FKey MouseScrollUp;
	static const FKey MouseScrollDown;
	static const FKey LeftShift;
	static const FKey RightShift;
	static const FKey LeftControl;
	static const FKey RightControl;
	static const FKey LeftAlt;
	static const FKey RightAlt;
	static const FKey LeftCommand;
	static const FKey RightCommand;
	static const FKey Enter;
	static const FKey Escape;
	static const FKey Tab;
	static const FKey SpaceBar;
	static const FKey BackSpace;
	static const FKey Delete;
	static const FKey Up;
	static const FKey Down;
	static const FKey Left;
	static const FKey Right;
};
