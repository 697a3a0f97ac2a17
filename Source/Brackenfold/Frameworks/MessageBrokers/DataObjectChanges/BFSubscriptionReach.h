// FBFSubscriptionReach: which subscriptions of a list an object may match, found from the object's
// id and the sets of the roots above it in the snapshot instead of by asking every subscription.
// Each subscription is reached through the one of its filters that names the fewest objects: one
// object, or the children or descendants of a root. One whose filters name nothing, or more than
// a quarter of the objects, may match any object; one with a filter that matches nothing is never
// reached.
//
// The filters must hold the snapshot the objects are looked up in (the broker hands it to them).
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectChangeSubscriptionRequest.h"

#include <vector>

class FBFProjectSnapshot;
struct FBFSnapshotNode;
class UBFBaseDataObject;
class UBFProjectData;

class FBFSubscriptionReach
{
public:
	// NumObjects: how many objects will be asked about.
	FBFSubscriptionReach(const UBFProjectData& Project, const FBFProjectSnapshot& Snapshot,
		const std::vector<const FBFDataObjectChangeSubscription*>& Subscriptions, std::size_t NumObjects);

	// The positions in the list of the subscriptions Object may match, ascending.
	void Collect(const UBFBaseDataObject& Object, std::vector<int32>& OutPositions) const;
	// Positions of the subscriptions that may match any object, ascending.
	const std::vector<int32>& GetBroad() const { return Broad; }
	// With no broad subscription, the ids of every object some subscription may match (those named,
	// and those below the roots that have nodes), each once, in no set order.
	std::vector<FGuid> CollectReachedIds(const FBFProjectSnapshot& Snapshot) const;

private:
	std::vector<int32> Broad;
	TMap<FGuid, std::vector<int32>> ByObjectId;
	// Under each object below a root, the positions reaching it from there.
	TMap<const UBFBaseDataObject*, std::vector<int32>> ByObjectBelow;
	// Instead, when the roots hold many more objects than are asked about: each root's node and the
	// positions reaching below it, in the order the roots were first met.
	struct FRootPositions
	{
		const FBFSnapshotNode* Node = nullptr;
		std::vector<int32> Positions;
	};
	std::vector<FRootPositions> RootsAsked;
};
