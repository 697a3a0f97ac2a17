/*
 * Registers the configuration's name, definitions and seed as editable properties and flags the
 * class so that instances can be created inline in a property editor.
 */
#include "Source/Brackenfold/Data/BFFacadeMeshConfiguration.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFFacadeMeshConfiguration, "/Script/Brackenfold")
{
	Class.Flags(CLASS_EditInlineNew);
	Class.Property("ConfigurationName", &ThisClass::ConfigurationName, CPF_Edit | CPF_BlueprintVisible);
	Class.Property("Definitions", &ThisClass::Definitions, CPF_Edit | CPF_BlueprintVisible);
	Class.Property("Seed", &ThisClass::Seed, CPF_Edit | CPF_BlueprintVisible);
}
