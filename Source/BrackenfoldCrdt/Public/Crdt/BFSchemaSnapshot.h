// The whole document read as schema objects at one moment: the project tree, and every object read
// by id. Never changed after construction; the objects are shared with the tree.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObject.h"

#include <memory>
#include <vector>

class FBFSchemaSnapshot
{
public:
	// Of two objects with one id, the one read later is kept.
	FBFSchemaSnapshot(std::shared_ptr<FBFSchemaObject> InRoot, const std::vector<std::shared_ptr<FBFSchemaObject>>& ReadObjects);

	// The root for its own id, else the object read with that id, else null.
	std::shared_ptr<FBFSchemaObject> FindObjectById(const FGuid& Id) const;

	const std::shared_ptr<FBFSchemaObject> Root;
	const TMap<FGuid, std::shared_ptr<FBFSchemaObject>> Index;
};
