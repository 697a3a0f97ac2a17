// FBFKeyPlanEdge: one directed plan segment between two node ids and the polyline it belongs to.
// The owner takes no part in equality or hash, so an edge and its reverse are different edges.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Hash/TypeHash.h"

struct FBFKeyPlanEdge
{
	FGuid StartNodeId;
	FGuid EndNodeId;
	FGuid OwnerId;

	friend bool operator==(const FBFKeyPlanEdge& A, const FBFKeyPlanEdge& B)
	{
		return A.StartNodeId == B.StartNodeId && A.EndNodeId == B.EndNodeId;
	}
	friend uint32 GetTypeHash(const FBFKeyPlanEdge& Edge)
	{
		return HashCombine(GetTypeHash(Edge.StartNodeId), GetTypeHash(Edge.EndNodeId));
	}
};
