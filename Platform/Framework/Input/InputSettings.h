// The project's input settings: named actions and axes mapped to keys. The application adds its
// mappings at start-up to the default object; player input reads them from there.
#pragma once

#include "Platform/Framework/Input/InputCoreTypes.h"
#include "Platform/Object/Object.h"

#include <vector>

struct FInputActionKeyMapping
{
	DECLARE_STRUCT(FInputActionKeyMapping)

	FName ActionName;
	FKey Key;
	// Modifiers that must be held; a mapping that needs more of them wins over one that needs fewer.
	bool bShift = false;
	bool bCtrl = false;
	bool bAlt = false;
	bool bCmd = false;

	bool operator==(const FInputActionKeyMapping&) const = default;
};

struct FInputAxisKeyMapping
{
	DECLARE_STRUCT(FInputAxisKeyMapping)

	FName AxisName;
	FKey Key;
	float Scale = 1.0f;

	bool operator==(const FInputAxisKeyMapping&) const = default;
};

class UInputSettings : public UObject
{
	DECLARE_CLASS(UInputSettings, UObject)

	std::vector<FInputActionKeyMapping> ActionMappings;
	std::vector<FInputAxisKeyMapping> AxisMappings;

	// Adds the mapping unless an equal one is there.
	void AddActionMapping(const FInputActionKeyMapping& Mapping);
	void AddAxisMapping(const FInputAxisKeyMapping& Mapping);
	void RemoveActionMapping(const FInputActionKeyMapping& Mapping);
	void RemoveAxisMapping(const FInputAxisKeyMapping& Mapping);

	static UInputSettings* GetInputSettings();
};
