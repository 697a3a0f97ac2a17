// FBFNodeConnectionKey: an undirected connection between two nodes; the two orders are one key.
// Its legacy JSON form names the nodes by GUID, and reading it resolves them in the project,
// leaving a stub node for one the project does not hold yet.
#pragma once

#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/Structures/BFSerializableStructLegacy.h"

struct FBFNodeConnectionKey : public FBFSerializableStructLegacy
{
	DECLARE_STRUCT(FBFNodeConnectionKey)

	FBFNodeConnectionKey() = default;
	FBFNodeConnectionKey(UBFNodeData* InFirstNode, UBFNodeData* InSecondNode)
		: FirstNode(InFirstNode)
		, SecondNode(InSecondNode)
	{
	}

	// {"FirstNode", "SecondNode"}: each node's GUID in 32 digits, null for an unset node.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	// A field that is missing or no GUID leaves its node unset.
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	friend bool operator==(const FBFNodeConnectionKey& A, const FBFNodeConnectionKey& B)
	{
		return (A.FirstNode == B.FirstNode && A.SecondNode == B.SecondNode) || (A.FirstNode == B.SecondNode && A.SecondNode == B.FirstNode);
	}
	friend uint32 GetTypeHash(const FBFNodeConnectionKey& Key)
	{
		return GetTypeHashUnorderedPair(PointerHash(Key.FirstNode.Get()), PointerHash(Key.SecondNode.Get()));
	}

	TObjectPtr<UBFNodeData> FirstNode;
	TObjectPtr<UBFNodeData> SecondNode;
};
