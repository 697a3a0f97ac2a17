// FBFShapeMeshSection: what quads and polygons of a shape have in common: an attribute map from an
// int32 tag to a 32-byte payload in which generators keep per-piece values (the GUIDs of the
// objects a piece belongs to, say), for the post-processors that find the piece's triangles.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <array>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

using FBFShapeMeshAttributeValue = std::array<uint8, 32>;

struct FBFShapeMeshSection
{
	std::vector<std::pair<int32, FBFShapeMeshAttributeValue>> Attributes;

	// Stores a trivially copyable value of at most 32 bytes under the tag, replacing an earlier one.
	template <typename T> void SetAttribute(int32 Tag, const T& Value)
	{
		static_assert(sizeof(T) <= sizeof(FBFShapeMeshAttributeValue) && std::is_trivially_copyable_v<T>);
		FBFShapeMeshAttributeValue Bytes{};
		std::memcpy(Bytes.data(), &Value, sizeof(T));
		for (auto& [Existing, Stored] : Attributes)
		{
			if (Existing == Tag)
			{
				Stored = Bytes;
				return;
			}
		}
		Attributes.emplace_back(Tag, Bytes);
	}

	template <typename T> bool GetAttribute(int32 Tag, T& OutValue) const
	{
		static_assert(sizeof(T) <= sizeof(FBFShapeMeshAttributeValue) && std::is_trivially_copyable_v<T>);
		for (const auto& [Existing, Stored] : Attributes)
		{
			if (Existing == Tag)
			{
				std::memcpy(&OutValue, Stored.data(), sizeof(T));
				return true;
			}
		}
		return false;
	}
};
