// One step of a path in the shared document: a map key or an array index. Keys compare and hash
// ignoring ASCII letter case; a key never equals an index.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <optional>
#include <string>
#include <vector>

struct FBFCrdtPathSegment
{
	static constexpr int32 KeyKind = 0;
	static constexpr int32 IndexKind = 1;

	static FBFCrdtPathSegment MakeKey(std::string InKey) { return FBFCrdtPathSegment{KeyKind, std::move(InKey), std::nullopt}; }
	static FBFCrdtPathSegment MakeIndex(int32 InIndex) { return FBFCrdtPathSegment{IndexKind, std::nullopt, InIndex}; }

	int32 Kind = KeyKind;
	std::optional<std::string> Key;
	std::optional<int32> Index;

	friend bool operator==(const FBFCrdtPathSegment& A, const FBFCrdtPathSegment& B);
};

// Combines, segment by segment, the kind and the index or the key's case-insensitive hash.
uint32 GetTypeHash(const std::vector<FBFCrdtPathSegment>& Segments);

namespace BFCrdtPath
{
	// Prefix holds no more segments than Path and equals its first ones; the empty path is a
	// prefix of every path.
	bool IsPrefixOf(const std::vector<FBFCrdtPathSegment>& Prefix, const std::vector<FBFCrdtPathSegment>& Path);
}
