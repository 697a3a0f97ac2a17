/*
 * Converts a record to and from the page's JSON, in which the keys "Type" and "TypeHint" are
 * crossed with the fields of the same names, so both directions have to change together.
 */
#include "Source/Brackenfold/Data/Attributes/BFPropertyRecord.h"

#include "Source/Brackenfold/Utils/BFJsonUtils.h"

std::shared_ptr<FJsonObject> FBFPropertyRecord::ToJson() const
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetStringField("DisplayName", DisplayName);
	Json->SetField("Value", Value ? Value : std::make_shared<FJsonValueNull>());
	// The page's panel reads a member's units from "Type" and its declared type text from "TypeHint".
	Json->SetStringField("Type", TypeHint);
	Json->SetNumberField("Flags", Flags);
	Json->SetStringField("TypeHint", Type);
	return Json;
}

FBFPropertyRecord FBFPropertyRecord::FromJson(const FJsonObject& Json)
{
	FBFPropertyRecord Record;
	Json.TryGetStringField("DisplayName", Record.DisplayName);
	Record.Value = Json.TryGetField("Value");
	Json.TryGetStringField("Type", Record.TypeHint);
	// Masking keeps the low byte: 261 is 0x105 and reads as 5, read-only with choices.
	Record.Flags = static_cast<uint8>(BFJsonUtils::GetIntegerPart(Json, "Flags") & 0xFF);
	Json.TryGetStringField("TypeHint", Record.Type);
	return Record;
}
