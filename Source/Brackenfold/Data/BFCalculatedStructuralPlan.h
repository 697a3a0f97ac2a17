// UBFCalculatedStructuralPlan: the product instances the structural pipeline places on a level,
// the wall lines of its plan view, and the working sets it keeps between runs.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/Brackenfold/Data/Structures/BFPlanViewWallLine.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"

#include <utility>
#include <vector>

class UBFCalculatedStructuralPlan : public UBFBaseDataObject
{
	DECLARE_CLASS(UBFCalculatedStructuralPlan, UBFBaseDataObject)

public:
	FBFProductInstancePool Instances;
	std::vector<FBFPlanViewWallLine> PlanViewWallLines;
	// Per wall face at a joint: the face's midpoint, then where the face ends.
	std::vector<std::pair<FVector2D, FVector2D>> FaceLineTrimPoints;
	// Instances that gained connections since the previous products run, and those that only lost
	// some (kept only with connection highlighting).
	TSet<FGuid> InstancesWithNewConnections;
	TSet<FGuid> InstancesWithLostConnections;

	std::vector<FGuid> PlacedInstanceIds;
	TSet<FGuid> StaleInstanceIds;
	TMap<FGuid, int32> InstanceIndexById;

	// Instances that snapped, or unsnapped, since the product style driver last looked; it blinks
	// them and empties both sets.
	TSet<FBFProductInstanceKey> PendingSnapKeys;
	TSet<FBFProductInstanceKey> PendingUnsnapKeys;
};
