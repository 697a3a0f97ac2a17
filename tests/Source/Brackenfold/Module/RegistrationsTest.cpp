/*
 * Walks the main module's tables of class, struct and enum registrations, resolves each entry to
 * its reflected type and compares that type's path with one built from the native name. Class and
 * struct names go through ReflectedName first, while enum names are used unchanged.
 */
#include "Platform/Object/Reflection/Class.h"
#include "Platform/Object/Reflection/Enum.h"
#include "Platform/Object/Reflection/Registry.h"
#include "Platform/Object/Reflection/ScriptStruct.h"
#include "Source/Brackenfold/BrackenfoldRegistrations.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace
{
std::string ReflectedName(const char* NativeName)
{
	// A leading letter counts as a prefix only when a capital follows: UBFNodeData becomes
	// BFNodeData, but FacadeDefinition stays whole because its second letter is small. An empty
	// name already fails the first condition, so the second character is not read.
	const bool bHasPrefix = std::string_view("UAFI").find(NativeName[0]) != std::string_view::npos &&
		NativeName[1] >= 'A' && NativeName[1] <= 'Z';
	return bHasPrefix ? NativeName + 1 : NativeName;
}

// Reflected class and struct names drop their one-letter prefix (SelectionPriority and
// FacadeDefinition have none);
// enumerations keep their E.
TEST(BrackenfoldRegistrations, EveryListedTypeLivesInTheMainPackage)
{
	const FBrackenfoldRegistrations& Registrations = GetBrackenfoldRegistrations();
	// With an empty list the loop below would pass without checking anything.
	ASSERT_FALSE(Registrations.Classes.empty());
	for (FClassRegistrationInfo* Info : Registrations.Classes)
	{
		UClass* Class = FClassRegistry::GetPrivateStaticClass(*Info);
		EXPECT_EQ(Class->GetPathName(), "/Script/Brackenfold." + ReflectedName(Info->NativeName));
	}
	int32 NumUnprefixed = 0;
	for (FStructRegistrationInfo* Info : Registrations.Structs)
	{
		UScriptStruct* Struct = FClassRegistry::GetPrivateStaticStruct(*Info);
		NumUnprefixed += Struct->GetName() == "SelectionPriority" || Struct->GetName() == "FacadeDefinition";
		EXPECT_EQ(Struct->GetPathName(), "/Script/Brackenfold." + ReflectedName(Info->NativeName));
	}
	// Fails if either of the two unprefixed structs is dropped, renamed or listed twice.
	EXPECT_EQ(NumUnprefixed, 2);
	for (FEnumRegistrationInfo* Info : Registrations.Enums)
	{
		UEnum* Enum = FClassRegistry::GetPrivateStaticEnum(*Info);
		EXPECT_EQ(Enum->GetPathName(), std::string("/Script/Brackenfold.") + Info->NativeName);
	}
}
}
