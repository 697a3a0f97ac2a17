#include "Source/Brackenfold/Data/Attributes/BFPropertyRecord.h"

#include <cmath>

std::shared_ptr<FJsonObject> FBFPropertyRecord::ToJson() const
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetStringField("DisplayName", DisplayName);
	Json->SetField("Value", Value ? Value : std::make_shared<FJsonValueNull>());
	Json->SetStringField("Type", Type);
	Json->SetNumberField("Flags", Flags);
	Json->SetStringField("TypeHint", TypeHint);
	return Json;
}

FBFPropertyRecord FBFPropertyRecord::FromJson(const FJsonObject& Json)
{
	FBFPropertyRecord Record;
	Json.TryGetStringField("DisplayName", Record.DisplayName);
	Record.Value = Json.TryGetField("Value");
	Json.TryGetStringField("Type", Record.Type);
	double Flags = 0.0;
	if (Json.TryGetNumberField("Flags", Flags) && std::isfinite(Flags) && std::fabs(Flags) < 9.0e18)
	{
		Record.Flags = static_cast<uint8>(static_cast<int64>(Flags) & 0xFF);
	}
	Json.TryGetStringField("TypeHint", Record.TypeHint);
	return Record;
}
