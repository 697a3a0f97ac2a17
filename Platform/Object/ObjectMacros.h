// The one macro each reflected type puts in its header, and the records its source file's
// registration function fills.
//
//   class UMyThing : public UObject
//   {
//       DECLARE_CLASS(UMyThing, UObject)
//   public:
//       float Width = 0.0f;
//   };
//
// and in the source file (Platform/Object/Reflection/Registration.h):
//
//   IMPLEMENT_CLASS(UMyThing, "/Script/MyModule")
//   {
//       Class.Property("Width", &ThisClass::Width, CPF_Edit).Meta("DisplayName", "Width");
//   }
//
// The registration function lists the members in declaration order; it runs once, the first time the
// type is asked for. DECLARE_STRUCT and DECLARE_ENUM work the same way for structs and enums;
// DECLARE_INTERFACE goes into the native side (I...) of an interface whose reflected side (U...) is a
// class deriving from UInterface. A macro leaves the class's access at public.
#pragma once

#include "Platform/Core/CoreTypes.h"

class UObject;
class UClass;
class UScriptStruct;
class UEnum;
class FReferenceCollector;

template <typename T>
class TClassBuilder;
template <typename T>
class TStructBuilder;
template <typename T>
class TEnumBuilder;

// A compiled-in class: constant data made at compile time, and the class object built from it on
// first use. The same record shape serves classes, structs and enums.
struct FClassRegistrationInfo
{
	const char* NativeName = nullptr;
	const char* PackageName = nullptr;
	UClass* (*SuperClass)() = nullptr;
	uint32 Size = 0;
	uint32 Alignment = 0;
	// Runs the native default constructor in place; null when the type cannot be made (abstract).
	UObject* (*Constructor)(void* Memory) = nullptr;
	void (*Register)(UClass* Class) = nullptr;
	void (*AddReferencedObjects)(UObject* Object, FReferenceCollector& Collector) = nullptr;
	UClass* Class = nullptr;
	FClassRegistrationInfo* NextRegistered = nullptr;
};

struct FStructRegistrationInfo
{
	const char* NativeName = nullptr;
	const char* PackageName = nullptr;
	void (*Register)(UScriptStruct* Struct) = nullptr;
	UScriptStruct* Struct = nullptr;
	FStructRegistrationInfo* NextRegistered = nullptr;
};

struct FEnumRegistrationInfo
{
	const char* NativeName = nullptr;
	const char* PackageName = nullptr;
	void (*Register)(UEnum* Enum) = nullptr;
	UEnum* Enum = nullptr;
	FEnumRegistrationInfo* NextRegistered = nullptr;
};

// Specialised by DECLARE_ENUM for each reflected enum, and by DECLARE_EXTERNAL_STRUCT for structs
// declared where the object layer cannot be seen (the core value types).
template <typename TEnum>
struct TEnumRegistration;

template <typename TStruct>
struct TExternalStructRegistration;

#define DECLARE_CLASS(TClass, TSuperClass) \
public: \
	using ThisClass = TClass; \
	using Super = TSuperClass; \
	static UClass* StaticClass(); \
	static constexpr const char* StaticNativeName() { return #TClass; } \
	static void RegisterReflection(TClassBuilder<TClass>& Class); \
\
public:

#define DECLARE_STRUCT(TStruct) \
public: \
	using ThisStruct = TStruct; \
	static UScriptStruct* StaticStruct(); \
	static constexpr const char* StaticNativeName() { return #TStruct; } \
	static void RegisterReflection(TStructBuilder<TStruct>& Struct); \
\
public:

// The native side of an interface: IMyInterface, paired with UMyInterface.
#define DECLARE_INTERFACE(TInterface, TUInterface) \
public: \
	using UClassType = TUInterface; \
	virtual ~TInterface() = default; \
\
public:

// Goes after the enum, at global scope.
#define DECLARE_ENUM(TEnum) \
	template <> \
	struct TEnumRegistration<TEnum> \
	{ \
		static UEnum* Get(); \
		static constexpr const char* NativeName = #TEnum; \
	};

// For a struct whose header cannot see the object layer; goes at global scope in a header of the
// object layer or above.
#define DECLARE_EXTERNAL_STRUCT(TStruct) \
	template <> \
	struct TExternalStructRegistration<TStruct> \
	{ \
		static UScriptStruct* Get(); \
		static constexpr const char* NativeName = #TStruct; \
		static void RegisterReflection(TStructBuilder<TStruct>& Struct); \
	};
