/*
 * Wraps the JSON writer and reader so that each call replaces its output and gives a plain bool,
 * dropping the reader's error detail.
 */
#include "Platform/Json/JsonSerializer.h"

#include "Platform/Json/JsonReader.h"
#include "Platform/Json/JsonWriter.h"

bool FJsonSerializer::Serialize(const std::shared_ptr<FJsonObject>& Object, std::string& OutText)
{
	OutText.clear();
	// The null test comes first, so a null Object gives false with OutText already emptied and
	// nothing is dereferenced.
	return Object && FJsonWriter::WriteObject(*Object, OutText);
}

bool FJsonSerializer::Serialize(const std::shared_ptr<FJsonValue>& Value, std::string& OutText)
{
	OutText.clear();
	return Value && FJsonWriter::WriteValue(*Value, OutText);
}

bool FJsonSerializer::Serialize(const FJsonValueArrayType& Array, std::string& OutText)
{
	OutText.clear();
	return FJsonWriter::WriteArray(Array, OutText);
}

bool FJsonSerializer::Deserialize(std::string_view Text, std::shared_ptr<FJsonObject>& OutObject)
{
	TJsonReadResult<FJsonObject> Result = FJsonReader::ReadObject(Text);
	// Assigned before success is tested, so a failed read still replaces whatever OutObject held.
	OutObject = Result.GetValue();
	return Result.IsOk();
}

bool FJsonSerializer::Deserialize(std::string_view Text, std::shared_ptr<FJsonValue>& OutValue)
{
	TJsonReadResult<FJsonValue> Result = FJsonReader::ReadValue(Text);
	OutValue = Result.GetValue();
	return Result.IsOk();
}

bool FJsonSerializer::Deserialize(std::string_view Text, FJsonValueArrayType& OutArray)
{
	OutArray.clear();
	TJsonReadResult<FJsonValue> Result = FJsonReader::ReadValue(Text);
	const FJsonValueArrayType* Array = nullptr;
	if (!Result || !Result.GetValue()->TryGetArray(Array))
	{
		return false;
	}
	// Copies the element pointers, not the elements, out of the array that Result keeps alive.
	OutArray = *Array;
	return true;
}
