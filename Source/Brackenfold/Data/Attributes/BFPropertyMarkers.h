// The markers that put a reflected member on the property panel, and the metadata keys it reads.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/Reflection/FunctionFlags.h"

namespace BFPropertyMarkers
{
// Property flags.
inline constexpr uint64 Exposed = 0x800000ull;
inline constexpr uint64 HasChoices = 0x2000000000ull;
inline constexpr uint64 HasDescriptor = 0x4000000ull;
// Reference members whose arrays of objects are a data object's ordered children.
inline constexpr uint64 OrderedChildren = 0x100000ull;

// Function flags of an exposed getter.
inline constexpr uint32 ExposedGetter = 0x10u;
inline constexpr uint32 GetterHasSetter = 0x20u;
inline constexpr uint32 GetterHasOptions = 0x4u;
inline constexpr uint32 GetterCosmetic = FUNC_BlueprintCosmetic;

// Flag bits of a property record, as the page reads them.
inline constexpr uint8 RecordReadOnly = 1u << 0;
inline constexpr uint8 RecordHasChoices = 1u << 2;
// Set by the page on a value it sends: the change records no undo step.
inline constexpr uint8 RecordNoUndo = 1u << 3;

inline constexpr const char* DisplayNameKey = "DisplayName";
inline constexpr const char* DescriptorKey = "Descriptor";
inline constexpr const char* SetterFunctionKey = "SetterFunction";
inline constexpr const char* OptionsFunctionKey = "OptionsFunction";
}
