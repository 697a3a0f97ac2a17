// BFCrdtProducts: the helpers the shared-state writers and readers of product records share: the
// true-or-false and integer entries of a properties map with ids derived from the record's, the
// tests of what a properties map holds under a field number, and the text and index forms of
// framing types, bracing patterns and structural roles.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Enums/BFStructuralRole.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFStructuralParameter.h"

#include <string>
#include <string_view>

namespace BFCrdtProducts
{
// Puts a "properties::bool" under the field, id MixSeed(RecordId, Field); replaces what was there.
void AddEntryWithDerivedId(FBFSchemaParameterMap& Properties, const FGuid& RecordId, int32 Field, bool bValue);
// Puts a "properties::int" under the field, id MixSeed(RecordId, Field); replaces what was there.
void AddInt32EntryWithDerivedId(FBFSchemaParameterMap& Properties, const FGuid& RecordId, int32 Field, int32 Value);

// Puts a "properties::enum" {EnumName, Value} under the field, id MixSeed(RecordId, Field).
void AddEnumEntryWithDerivedId(FBFSchemaParameterMap& Properties, const FGuid& RecordId, int32 Field, std::string_view EnumName, std::string_view Value);
// Puts a "properties::numeric" under the field, id MixSeed(RecordId, Field), with one unit part
// whose id is MixSeed(the entry's id, the case-insensitive hash of "UnitPart").
void AddNumericEntryWithDerivedId(FBFSchemaParameterMap& Properties, const FGuid& RecordId, int32 Field, float Value, int32 Dimension,
	int32 NativeUnit, int32 Exponent);
// Stores the entry under the field, replacing an entry already there.
void SetEntry(FBFSchemaParameterMap& Properties, int32 Field, std::shared_ptr<FBFSchemaObject> Entry);

// Whether the field holds a value of exactly that type.
bool HoldsBoolEntry(const FBFSchemaParameterMap& Properties, int32 Field);
bool HoldsEnumEntry(const FBFSchemaParameterMap& Properties, int32 Field);
bool HoldsNumericEntry(const FBFSchemaParameterMap& Properties, int32 Field);

// The id of the precursor record at Position of the assembly with AssemblyInstanceId: the same
// on every write.
FGuid MakePrecursorRecordId(const FGuid& AssemblyInstanceId, int32 Position);

// 1 for "platform" in any ASCII case; 0 (continuous) for every other text.
int32 ParseFramingType(std::string_view Text);
// The role index + 1 for 0 to 23, Undefined otherwise.
EBFStructuralRole RoleFromIndex(int32 Index);
// The role's value - 1 for PrimaryBeam up to Count; 0 for every other role, so Undefined and
// Column both give 0.
int32 RoleToIndex(EBFStructuralRole Role);
// Upper-cases the text's first character and looks the result up among the bracing pattern names;
// 255, which is no pattern, when none matches.
uint8 ParseBracingPattern(std::string& Text);
}
