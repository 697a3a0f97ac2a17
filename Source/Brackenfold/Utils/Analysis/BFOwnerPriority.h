// FBFOwnerPriority: a bay polyline's id with its priority; equal when both parts are.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Hash/TypeHash.h"

struct FBFOwnerPriority
{
	FGuid OwnerId;
	int64 Priority = 0;

	friend bool operator==(const FBFOwnerPriority&, const FBFOwnerPriority&) = default;
	friend uint32 GetTypeHash(const FBFOwnerPriority& Pair)
	{
		return HashCombine(GetTypeHash(Pair.OwnerId), GetTypeHash(Pair.Priority));
	}
};
