// UBFCalculatedStructuralPlan: the product instances the structural pipeline places on a level,
// the wall lines of its plan view, and the working sets it keeps between runs.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Structures/BFPlanViewWallLine.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"

#include <vector>

class UBFCalculatedStructuralPlan : public UBFBaseDataObject
{
	DECLARE_CLASS(UBFCalculatedStructuralPlan, UBFBaseDataObject)

public:
	FBFProductInstancePool Instances;
	std::vector<FBFPlanViewWallLine> PlanViewWallLines;

	std::vector<FGuid> PlacedInstanceIds;
	TSet<FGuid> StaleInstanceIds;
	TMap<FGuid, int32> InstanceIndexById;
};
