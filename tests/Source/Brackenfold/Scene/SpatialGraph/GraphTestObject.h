// A spatial object for the spatial-graph tests: it lists its children or leaves them to the
// default gather, references objects through a reflected list, may carry a transform, answers
// records over given nodes and can be marked as being deleted.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"

#include <optional>
#include <vector>

class UBFNodeData;

class UBFGraphTestObject : public UBFBaseDataObject, public IBFHasSpatialData, public IBFDeleteableData
{
	DECLARE_CLASS(UBFGraphTestObject, UBFBaseDataObject)

public:
	struct FChain
	{
		std::vector<UBFNodeData*> Nodes;
		uint64 Attributes = 0;
	};

	uint8 GetSpatialChildren(std::vector<IBFHasSpatialData*>& OutChildren, bool bFollowReferences) const override;
	bool GetSpatialTransform(FTransform& OutTransform) const override;
	// One record per chain, its nodes in order with their positions in the chain.
	bool GetSpatialGeometry(std::vector<FBFSpatialCacheResult>& OutGeometry) const override;
	bool IsBeingDeleted() const override { return bDeleting; }

	std::vector<TObjectPtr<UObject>> References;
	// Set: the object keeps its own list of children.
	std::optional<std::vector<IBFHasSpatialData*>> Listed;
	std::optional<FTransform> Transform;
	std::vector<FChain> Chains;
	bool bDeleting = false;
};
