// Helpers shared by the schema tests: JSON text in and out, and id normalisation for golden texts.
#pragma once

#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonSerializer.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaJson.h"

#include <map>
#include <memory>
#include <string>

namespace BFSchemaTest
{
	// Carries the tests between JSON text and objects, and makes texts with generated ids
	// comparable. A schema object is first turned into a JSON object and then serialized by the
	// other ToText overload. NormaliseIds works on the finished text, so it can follow either
	// overload.
	inline std::shared_ptr<FJsonObject> ParseObject(const std::string& Text)
	{
		std::shared_ptr<FJsonObject> Object;
		FJsonSerializer::Deserialize(Text, Object);
		return Object;
	}

	inline std::string ToText(const std::shared_ptr<FJsonObject>& Object)
	{
		std::string Text;
		FJsonSerializer::Serialize(Object, Text);
		return Text;
	}

	inline std::string ToText(const std::shared_ptr<FBFSchemaObject>& Object)
	{
		return ToText(BFSchema::ToJsonObject(Object));
	}

	// Every non-zero 32-digit id string becomes "ID1", "ID2", ... in order of first appearance.
	inline std::string NormaliseIds(const std::string& Text)
	{
		const auto IsIdAt = [&Text](std::size_t Quote)
		{
			// With the opening quote at 10, the digits fill 11 to 42 and the closing quote must
			// stand at 43; the size is tested before that position is read.
			if (Quote + 33 >= Text.size() || Text[Quote + 33] != '"')
			{
				return false;
			}
			for (std::size_t Index = Quote + 1; Index <= Quote + 32; ++Index)
			{
				const char C = Text[Index];
				// Only upper-case hexadecimal counts, so an id in lower case stays as it is.
				if (!((C >= '0' && C <= '9') || (C >= 'A' && C <= 'F')))
				{
					return false;
				}
			}
			return true;
		};
		std::map<std::string, int> Numbers;
		std::string Out;
		for (std::size_t Index = 0; Index < Text.size(); ++Index)
		{
			if (Text[Index] != '"' || !IsIdAt(Index))
			{
				Out += Text[Index];
				continue;
			}
			const std::string Id = Text.substr(Index + 1, 32);
			if (Id == std::string(32, '0'))
			{
				Out += '"' + Id + '"';
			}
			else
			{
				// For an id already seen, emplace inserts nothing and returns the existing entry,
				// so repeats keep their number. The first id finds an empty map and gets 1.
				const auto Found = Numbers.emplace(Id, static_cast<int>(Numbers.size()) + 1).first;
				Out += "\"ID" + std::to_string(Found->second) + "\"";
			}
			// Moves to the closing quote, and the loop step goes past it: from 10 to 43, then 44.
			// Otherwise the closing quote would be tested as an opening one.
			Index += 33;
		}
		return Out;
	}

	inline FGuid Guid(const char* Text)
	{
		FGuid Parsed;
		FGuid::Parse(Text, Parsed);
		return Parsed;
	}
}
