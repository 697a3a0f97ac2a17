// For tests: product instances with fresh ids, pools filled with them, and the capacities of a
// pool's chunks.
#pragma once

#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"

#include <vector>

namespace BFPoolFigures
{
inline FBFProductInstance MakeInstance(float Area = 0.0f)
{
	FBFProductInstance Instance;
	Instance.InstanceId = FGuid::NewGuid();
	Instance.Area = Area;
	return Instance;
}

// Count new instances whose areas are 0, 1, 2, ...; their ids in order.
inline std::vector<FGuid> FillPool(FBFProductInstancePool& Pool, int32 Count)
{
	std::vector<FGuid> Ids;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Ids.push_back(Pool.Add(MakeInstance(static_cast<float>(Index)))->InstanceId);
	}
	return Ids;
}

inline std::vector<int32> Capacities(const FBFProductInstancePool& Pool)
{
	std::vector<int32> Result;
	for (const FBFProductInstancePoolStorageChunk& Chunk : Pool.GetChunks())
	{
		Result.push_back(Chunk.GetCapacity());
	}
	return Result;
}
}
