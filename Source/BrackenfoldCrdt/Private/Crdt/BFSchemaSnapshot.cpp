#include "Source/BrackenfoldCrdt/Public/Crdt/BFSchemaSnapshot.h"

namespace
{
	TMap<FGuid, std::shared_ptr<FBFSchemaObject>> IndexById(const std::vector<std::shared_ptr<FBFSchemaObject>>& Objects)
	{
		TMap<FGuid, std::shared_ptr<FBFSchemaObject>> Index;
		Index.Reserve(static_cast<int32>(Objects.size()));
		for (const std::shared_ptr<FBFSchemaObject>& Object : Objects)
		{
			if (Object)
			{
				Index.Add(Object->GetId(), Object);
			}
		}
		return Index;
	}
}

FBFSchemaSnapshot::FBFSchemaSnapshot(std::shared_ptr<FBFSchemaObject> InRoot, const std::vector<std::shared_ptr<FBFSchemaObject>>& ReadObjects)
	: Root(std::move(InRoot)), Index(IndexById(ReadObjects))
{
}

std::shared_ptr<FBFSchemaObject> FBFSchemaSnapshot::FindObjectById(const FGuid& Id) const
{
	if (Root && Root->GetId() == Id)
	{
		return Root;
	}
	return Index.FindRef(Id);
}
