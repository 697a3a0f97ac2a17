/*
 * Keeps the project-wide lists of action and axis mappings on the class's default object and
 * registers them as config properties. Adding and removing compare whole mappings, and
 * UPlayerInput copies both lists whenever it processes input, so a change takes effect at the next
 * processing.
 */
#include "Platform/Framework/Input/InputSettings.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"

#include <algorithm>

IMPLEMENT_STRUCT(FInputActionKeyMapping, "/Script/Engine")
{
	Struct.Property("ActionName", &ThisStruct::ActionName);
	Struct.Property("Key", &ThisStruct::Key);
	Struct.Property("bShift", &ThisStruct::bShift);
	Struct.Property("bCtrl", &ThisStruct::bCtrl);
	Struct.Property("bAlt", &ThisStruct::bAlt);
	Struct.Property("bCmd", &ThisStruct::bCmd);
}

IMPLEMENT_STRUCT(FInputAxisKeyMapping, "/Script/Engine")
{
	Struct.Property("AxisName", &ThisStruct::AxisName);
	Struct.Property("Key", &ThisStruct::Key);
	Struct.Property("Scale", &ThisStruct::Scale);
}

IMPLEMENT_CLASS(UInputSettings, "/Script/Engine")
{
	Class.Flags(CLASS_Config).Config("Input");
	Class.Property("ActionMappings", &ThisClass::ActionMappings, CPF_Config);
	Class.Property("AxisMappings", &ThisClass::AxisMappings, CPF_Config);
}

void UInputSettings::AddActionMapping(const FInputActionKeyMapping& Mapping)
{
	// Equality covers the modifiers too, so one action on the same key with and without bCtrl
	// makes two mappings.
	if (std::find(ActionMappings.begin(), ActionMappings.end(), Mapping) == ActionMappings.end())
	{
		ActionMappings.push_back(Mapping);
	}
}

void UInputSettings::AddAxisMapping(const FInputAxisKeyMapping& Mapping)
{
	// Scale is part of the comparison: the same axis and key with 1 and with -1 are both kept.
	if (std::find(AxisMappings.begin(), AxisMappings.end(), Mapping) == AxisMappings.end())
	{
		AxisMappings.push_back(Mapping);
	}
}

void UInputSettings::RemoveActionMapping(const FInputActionKeyMapping& Mapping)
{
	// A mapping that is not in the list leaves it unchanged.
	std::erase(ActionMappings, Mapping);
}

void UInputSettings::RemoveAxisMapping(const FInputAxisKeyMapping& Mapping)
{
	std::erase(AxisMappings, Mapping);
}

UInputSettings* UInputSettings::GetInputSettings()
{
	return GetMutableDefault<UInputSettings>();
}
