/*
 * Compares, hashes and prefix-tests path segments, with keys taken without regard to letter case.
 */
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtPathSegment.h"

#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Core/String/StringUtils.h"

bool operator==(const FBFCrdtPathSegment& A, const FBFCrdtPathSegment& B)
{
	if (A.Kind != B.Kind)
	{
		return false;
	}
	if (A.Kind == FBFCrdtPathSegment::KeyKind)
	{
		return FStringUtils::Equals(A.Key.value_or(std::string()), B.Key.value_or(std::string()), ESearchCase::IgnoreCase);
	}
	// An index segment without an index equals one with index 0; the hash uses the same default.
	return A.Index.value_or(0) == B.Index.value_or(0);
}

uint32 GetTypeHash(const std::vector<FBFCrdtPathSegment>& Segments)
{
	uint32 Hash = 0;
	for (const FBFCrdtPathSegment& Segment : Segments)
	{
		Hash = HashCombine(Hash, ::GetTypeHash(Segment.Kind));
		if (Segment.Kind == FBFCrdtPathSegment::KeyKind)
		{
			// Lower-cased to agree with operator==: "Level" and "level" are equal, so they must
			// hash alike.
			Hash = HashCombine(Hash, ::GetTypeHash(FStringUtils::ToLower(Segment.Key.value_or(std::string()))));
		}
		else
		{
			Hash = HashCombine(Hash, ::GetTypeHash(Segment.Index.value_or(0)));
		}
	}
	return Hash;
}

namespace BFCrdtPath
{
	// An empty Prefix fits every path, and a path is a prefix of itself.
	bool IsPrefixOf(const std::vector<FBFCrdtPathSegment>& Prefix, const std::vector<FBFCrdtPathSegment>& Path)
	{
		if (Prefix.size() > Path.size())
		{
			return false;
		}
		for (std::size_t Index = 0; Index < Prefix.size(); ++Index)
		{
			if (!(Prefix[Index] == Path[Index]))
			{
				return false;
			}
		}
		return true;
	}
}
