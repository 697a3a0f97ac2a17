#include "Platform/Object/Reflection/Class.h"
#include "Platform/Object/Reflection/Enum.h"
#include "Platform/Object/Reflection/Registry.h"
#include "Platform/Object/Reflection/ScriptStruct.h"
#include "Source/Brackenfold/BrackenfoldRegistrations.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Reflected class and struct names drop their one-letter prefix; enumerations keep their E.
TEST(BrackenfoldRegistrations, EveryListedTypeLivesInTheMainPackage)
{
	const FBrackenfoldRegistrations& Registrations = GetBrackenfoldRegistrations();
	ASSERT_FALSE(Registrations.Classes.empty());
	for (FClassRegistrationInfo* Info : Registrations.Classes)
	{
		UClass* Class = FClassRegistry::GetPrivateStaticClass(*Info);
		EXPECT_EQ(Class->GetPathName(), std::string("/Script/Brackenfold.") + (Info->NativeName + 1));
	}
	for (FStructRegistrationInfo* Info : Registrations.Structs)
	{
		UScriptStruct* Struct = FClassRegistry::GetPrivateStaticStruct(*Info);
		EXPECT_EQ(Struct->GetPathName(), std::string("/Script/Brackenfold.") + (Info->NativeName + 1));
	}
	for (FEnumRegistrationInfo* Info : Registrations.Enums)
	{
		UEnum* Enum = FClassRegistry::GetPrivateStaticEnum(*Info);
		EXPECT_EQ(Enum->GetPathName(), std::string("/Script/Brackenfold.") + Info->NativeName);
	}
}
}
