// FBFMeshSectionKey: what a piece of a generated mesh belongs to: a tag and two object ids (the end
// nodes of a wall segment, or zero ids for a slab's top). In the shape builder a key is one
// attribute entry of a quad or polygon: the tag, with the two ids as its payload.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Utils/Mesh/BFShapeMeshSection.h"

#include <vector>

struct FBFMeshSectionKey
{
	int32 Tag = 0;
	FGuid IdA;
	FGuid IdB;

	friend bool operator==(const FBFMeshSectionKey& A, const FBFMeshSectionKey& B) = default;

	void AddTo(FBFShapeMeshSection& Section) const;
	// The section's keys in attribute order.
	static std::vector<FBFMeshSectionKey> ReadAll(const FBFShapeMeshSection& Section);
};
