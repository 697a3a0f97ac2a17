// FBFDirectionalNodeConnectionKey: a connection from the first node to the second; the two orders
// are different keys. Plain data.
#pragma once

#include "Platform/Core/Hash/Crc.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFNodeData.h"

#include <array>

struct FBFDirectionalNodeConnectionKey
{
	DECLARE_STRUCT(FBFDirectionalNodeConnectionKey)

	friend bool operator==(const FBFDirectionalNodeConnectionKey& A, const FBFDirectionalNodeConnectionKey& B)
	{
		return A.FirstNode == B.FirstNode && A.SecondNode == B.SecondNode;
	}
	// CRC-32 of the two addresses in order.
	friend uint32 GetTypeHash(const FBFDirectionalNodeConnectionKey& Key)
	{
		const std::array<const UBFNodeData*, 2> Nodes = {Key.FirstNode.Get(), Key.SecondNode.Get()};
		return FCrc::MemCrc32(Nodes.data(), sizeof(Nodes));
	}

	TObjectPtr<UBFNodeData> FirstNode;
	TObjectPtr<UBFNodeData> SecondNode;
};
