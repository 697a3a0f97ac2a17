/*
 * Registers the two selection-priority structs with reflection, the entry through the macro and
 * the list by hand with the pieces spelled out below.
 */
#include "Source/Brackenfold/Data/Keys/SelectionPriority.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_STRUCT(FBFSelectionPriorityEntry, "/Script/Brackenfold")
{
	Struct.Property("DataClass", &ThisStruct::DataClass);
	Struct.Property("DataSubClass", &ThisStruct::DataSubClass);
}

// Written out instead of IMPLEMENT_STRUCT: inside the struct its name is its member's.
constinit FStructRegistrationInfo Z_StructRegistration_SelectionPriority = {SelectionPriority::StaticNativeName(),
	"/Script/Brackenfold", &TStructRegistrationHelpers<SelectionPriority, &SelectionPriority::RegisterReflection>::Register};
// The registration info is constinit, so it is ready before this dynamic initializer uses it.
static FRegisterCompiledInType Z_RegisterCompiledIn_SelectionPriority(Z_StructRegistration_SelectionPriority);

UScriptStruct* SelectionPriority::StaticStruct()
{
	return FClassRegistry::GetPrivateStaticStruct(Z_StructRegistration_SelectionPriority);
}

// Within this scope the plain name finds the member, so the parameter says "struct
// SelectionPriority" to mean the type.
void SelectionPriority::RegisterReflection(TStructBuilder<struct SelectionPriority>& Struct)
{
	Struct.Property("SelectionPriority", &ThisStruct::SelectionPriority);
}
