// FBFSpatialElementKey: the selection key of a spatial cache element: its owner and its two nodes
// as an unordered pair; of the edge kind when the node indices differ, else of the whole-object kind.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheElement.h"

struct FBFSpatialElementKey
{
	static constexpr int32 WholeObjectKind = 0;
	static constexpr int32 EdgeKind = 5;

	FGuid ObjectId;
	FGuid First;
	FGuid Second;
	int32 Kind = WholeObjectKind;

	static FBFSpatialElementKey Of(const FBFSpatialCacheElement& Element)
	{
		return FBFSpatialElementKey{
			Element.ObjectId, Element.StartNodeId, Element.EndNodeId, Element.StartIndex != Element.EndIndex ? EdgeKind : WholeObjectKind};
	}

	friend bool operator==(const FBFSpatialElementKey& A, const FBFSpatialElementKey& B)
	{
		return A.Kind == B.Kind && A.ObjectId == B.ObjectId
			&& ((A.First == B.First && A.Second == B.Second) || (A.First == B.Second && A.Second == B.First));
	}
	friend uint32 GetTypeHash(const FBFSpatialElementKey& Key)
	{
		return HashCombine(GetTypeHash(Key.ObjectId), GetTypeHashUnorderedPair(GetTypeHash(Key.First), GetTypeHash(Key.Second))) + Key.Kind;
	}
};
