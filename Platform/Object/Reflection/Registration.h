// The source-file side of reflection: IMPLEMENT_CLASS, IMPLEMENT_STRUCT, IMPLEMENT_EXTERNAL_STRUCT
// and IMPLEMENT_ENUM each define the type's accessor and open its registration function, whose body
// follows the macro:
//
//   IMPLEMENT_CLASS(UMyThing, "/Script/MyModule")
//   {
//       Class.Flags(CLASS_Config).Config("Game");
//       Class.Property("Width", &ThisClass::Width, CPF_Edit);
//   }
//
//   IMPLEMENT_STRUCT(FMyPoint, "/Script/MyModule")
//   {
//       Struct.Property("X", &ThisStruct::X);
//   }
//
//   IMPLEMENT_ENUM(EMyMode, "/Script/MyModule")
//   {
//       Enum.Value("Off", EMyMode::Off);
//       Enum.Value("On", EMyMode::On).Meta("DisplayName", "Switched On");
//   }
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Reflection/Builders.h"
#include "Platform/Object/Reflection/Registry.h"

#include <new>
#include <type_traits>

// Turns a C++ type into a constant-initialised record that the registry can build a reflection
// object from later. Each macro defines the record, lists it during static initialisation, and
// defines an accessor that hands the record to FClassRegistry. On the first build the registry
// calls the record's Register function, which wraps the new object in a typed builder and runs the
// body written after the macro.
template <typename T>
struct TClassRegistrationHelpers
{
	static UObject* Construct(void* Memory) { return new (Memory) T(); }
	static void Register(UClass* Class)
	{
		TClassBuilder<T> Builder(Class);
		T::RegisterReflection(Builder);
	}
	static UClass* SuperClass() { return T::Super::StaticClass(); }

	// Runs at compile time, since the record is constinit. It can therefore store the address of a
	// function but not call StaticClass, which is why the super is kept as a function to be called
	// when the class is built.
	static constexpr FClassRegistrationInfo MakeInfo(const char* PackageName)
	{
		FClassRegistrationInfo Info;
		Info.NativeName = T::StaticNativeName();
		Info.PackageName = PackageName;
		// A class that names itself as Super is the root; a null here ends the super chain instead
		// of looping it back to itself.
		Info.SuperClass = std::is_same_v<T, typename T::Super> ? nullptr : &SuperClass;
		Info.Size = sizeof(T);
		Info.Alignment = alignof(T);
		// Construct is instantiated just where its address is taken, so abstract types and types
		// without a default constructor still compile.
		if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
		{
			Info.Constructor = &Construct;
		}
		Info.Register = &Register;
		Info.AddReferencedObjects = &T::AddReferencedObjects;
		return Info;
	}
};

// Body is a template argument, so each type gets its own captureless Register that fits a plain
// function pointer in the record.
template <typename T, void (*Body)(TStructBuilder<T>&)>
struct TStructRegistrationHelpers
{
	static void Register(UScriptStruct* Struct)
	{
		TStructBuilder<T> Builder(Struct);
		Body(Builder);
	}
};

template <typename T, void (*Body)(TEnumBuilder<T>&)>
struct TEnumRegistrationHelpers
{
	static void Register(UEnum* Enum)
	{
		TEnumBuilder<T> Builder(Enum);
		Body(Builder);
	}
};

// The record needs no run-time initialisation, so StaticClass may be called from another file's
// static initialiser. It has external linkage, which lets the registry name the core records
// directly. TClass is pasted into identifiers and so must be an unqualified name.
#define IMPLEMENT_CLASS(TClass, PackageName) \
	constinit FClassRegistrationInfo Z_Registration_##TClass = TClassRegistrationHelpers<TClass>::MakeInfo(PackageName); \
	static FRegisterCompiledInType Z_RegisterCompiledIn_##TClass(Z_Registration_##TClass); \
	UClass* TClass::StaticClass() \
	{ \
		return FClassRegistry::GetPrivateStaticClass(Z_Registration_##TClass); \
	} \
	void TClass::RegisterReflection([[maybe_unused]] TClassBuilder<TClass>& Class)

#define IMPLEMENT_STRUCT(TStruct, PackageName) \
	constinit FStructRegistrationInfo Z_StructRegistration_##TStruct = {TStruct::StaticNativeName(), PackageName, \
		&TStructRegistrationHelpers<TStruct, &TStruct::RegisterReflection>::Register}; \
	static FRegisterCompiledInType Z_RegisterCompiledIn_##TStruct(Z_StructRegistration_##TStruct); \
	UScriptStruct* TStruct::StaticStruct() \
	{ \
		return FClassRegistry::GetPrivateStaticStruct(Z_StructRegistration_##TStruct); \
	} \
	void TStruct::RegisterReflection([[maybe_unused]] TStructBuilder<TStruct>& Struct)

// Puts the accessor and the body on TExternalStructRegistration, so the struct itself needs no
// reflection members.
#define IMPLEMENT_EXTERNAL_STRUCT(TStruct, PackageName) \
	constinit FStructRegistrationInfo Z_StructRegistration_##TStruct = {TExternalStructRegistration<TStruct>::NativeName, \
		PackageName, &TStructRegistrationHelpers<TStruct, &TExternalStructRegistration<TStruct>::RegisterReflection>::Register}; \
	static FRegisterCompiledInType Z_RegisterCompiledIn_##TStruct(Z_StructRegistration_##TStruct); \
	UScriptStruct* TExternalStructRegistration<TStruct>::Get() \
	{ \
		return FClassRegistry::GetPrivateStaticStruct(Z_StructRegistration_##TStruct); \
	} \
	void TExternalStructRegistration<TStruct>::RegisterReflection([[maybe_unused]] TStructBuilder<TStruct>& Struct)

// An enum cannot have member functions, so the body is a static free function, declared first
// because the record takes its address before the definition that ends the macro.
#define IMPLEMENT_ENUM(TEnum, PackageName) \
	static void Z_RegisterEnumBody_##TEnum(TEnumBuilder<TEnum>& Enum); \
	constinit FEnumRegistrationInfo Z_EnumRegistration_##TEnum = {TEnumRegistration<TEnum>::NativeName, PackageName, \
		&TEnumRegistrationHelpers<TEnum, &Z_RegisterEnumBody_##TEnum>::Register}; \
	static FRegisterCompiledInType Z_RegisterCompiledIn_##TEnum(Z_EnumRegistration_##TEnum); \
	UEnum* TEnumRegistration<TEnum>::Get() \
	{ \
		return FClassRegistry::GetPrivateStaticEnum(Z_EnumRegistration_##TEnum); \
	} \
	static void Z_RegisterEnumBody_##TEnum([[maybe_unused]] TEnumBuilder<TEnum>& Enum)
