// The reflection of the three schema value wrappers, which the main module's product records use
// as member types. They are registered in "/Script/BrackenfoldCrdt" by the module.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Reflection/Builders.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaValueWrappers.h"

// Reflected names drop the first letter of the native name. These structs carry no prefix letter,
// so the native name they register under is given one.
#define BF_DECLARE_CRDT_WRAPPER_STRUCT(TStruct) \
	template <> \
	struct TExternalStructRegistration<TStruct> \
	{ \
		static UScriptStruct* Get(); \
		static constexpr const char* NativeName = "F" #TStruct; \
		static void RegisterReflection(TStructBuilder<TStruct>& Struct); \
	};

BF_DECLARE_CRDT_WRAPPER_STRUCT(AssemblyTypeWrapper)
BF_DECLARE_CRDT_WRAPPER_STRUCT(DimensionalityWrapper)
BF_DECLARE_CRDT_WRAPPER_STRUCT(NotchTypeWrapper)

#undef BF_DECLARE_CRDT_WRAPPER_STRUCT
