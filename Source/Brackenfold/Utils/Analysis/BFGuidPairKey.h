// FBFGuidPairKey: two GUIDs taken as an undirected edge: (A, B) and (B, A) are the same key.
#pragma once

#include "Platform/Core/Guid.h"

struct FBFGuidPairKey
{
	FGuid First;
	FGuid Second;

	bool Equals(const FBFGuidPairKey& Other) const
	{
		return (First == Other.First && Second == Other.Second) || (First == Other.Second && Second == Other.First);
	}
};
