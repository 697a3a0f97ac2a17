// FBFProductInstanceKey: a product instance by its id and the id of its level. Plain data; keys
// are one when both ids agree in order.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Object/ObjectMacros.h"

struct FBFProductInstanceKey
{
	DECLARE_STRUCT(FBFProductInstanceKey)

	FGuid InstanceId;
	FGuid LevelId;

	friend bool operator==(const FBFProductInstanceKey& A, const FBFProductInstanceKey& B)
	{
		return A.InstanceId == B.InstanceId && A.LevelId == B.LevelId;
	}
	friend uint32 GetTypeHash(const FBFProductInstanceKey& Key)
	{
		return HashCombineFast(GetTypeHash(Key.InstanceId), GetTypeHash(Key.LevelId));
	}
};
