// BFCrdtProducts: the helpers the shared-state writers and readers of product records share: the
// true-or-false and integer entries of a properties map with ids derived from the record's, the
// tests of what a properties map holds under a field number, and the text and index forms of
// framing types, bracing patterns and structural roles.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Enums/BFBracingPattern.h"
#include "Source/Brackenfold/Enums/BFStructuralRole.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFStructuralParameter.h"

#include <optional>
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

// The value under the field when it is of that type; none for a missing field and for a value of
// any other type, which readers treat alike.
std::optional<bool> FindBoolEntry(const FBFSchemaParameterMap& Properties, int32 Field);
std::optional<std::string> FindEnumEntry(const FBFSchemaParameterMap& Properties, int32 Field);
std::optional<float> FindNumericEntry(const FBFSchemaParameterMap& Properties, int32 Field);
std::optional<std::string> FindStringEntry(const FBFSchemaParameterMap& Properties, int32 Field);
// A "properties::int", or a "properties::numeric" truncated towards zero.
std::optional<int32> FindIntegerEntry(const FBFSchemaParameterMap& Properties, int32 Field);

// The id of the precursor record at Position of the assembly with AssemblyInstanceId: the same
// on every write.
FGuid MakePrecursorRecordId(const FGuid& AssemblyInstanceId, int32 Position);

// 1 for "platform" in any ASCII case; 0 (continuous) for every other text.
int32 ParseFramingType(std::string_view Text);
// The role of a document role number: the number + 1 for the 23 document roles (0 to 22),
// Undefined for every other number.
EBFStructuralRole RoleFromIndex(int32 Index);
// The role's value - 1 for PrimaryBeam up to Count; 0 for every other role, so Undefined and
// Column both give 0.
int32 RoleToIndex(EBFStructuralRole Role);
// Upper-cases the text's first character and looks the result up among the bracing pattern names;
// none when no name matches.
std::optional<EBFBracingPattern> ParseBracingPattern(std::string& Text);
// The bracing pattern of a document text, without regard to case: "invertedV", "diagonal",
// "cross", "eccentric", and V for every other text.
EBFBracingPattern BracingPatternFromDocumentText(std::string_view Text);
}
