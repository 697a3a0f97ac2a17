// Building the reflection objects from their compiled-in records, on first use. Records are listed
// at static initialisation; ConstructCompiledInTypes builds every listed type that is not built yet
// (finders by path call it, so a type can be found by name before its first use).
#pragma once

#include "Platform/Object/ObjectMacros.h"

struct FClassRegistry
{
	static UClass* GetPrivateStaticClass(FClassRegistrationInfo& Info);
	static UScriptStruct* GetPrivateStaticStruct(FStructRegistrationInfo& Info);
	static UEnum* GetPrivateStaticEnum(FEnumRegistrationInfo& Info);

	static void AddCompiledInClass(FClassRegistrationInfo& Info);
	static void AddCompiledInStruct(FStructRegistrationInfo& Info);
	static void AddCompiledInEnum(FEnumRegistrationInfo& Info);
	static void ConstructCompiledInTypes();

private:
	static void EnsureBootstrapped();
	static void Bootstrap();
	static void InitializeClass(UClass* Class, FClassRegistrationInfo& Info, UClass* Super);
};

// Lists a record at static initialisation.
struct FRegisterCompiledInType
{
	explicit FRegisterCompiledInType(FClassRegistrationInfo& Info) { FClassRegistry::AddCompiledInClass(Info); }
	explicit FRegisterCompiledInType(FStructRegistrationInfo& Info) { FClassRegistry::AddCompiledInStruct(Info); }
	explicit FRegisterCompiledInType(FEnumRegistrationInfo& Info) { FClassRegistry::AddCompiledInEnum(Info); }
};
