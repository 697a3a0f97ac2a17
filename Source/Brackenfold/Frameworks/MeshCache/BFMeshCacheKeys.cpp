// The validity of the mesh-cache keys: every object the mesh is made of is there and not being deleted.
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFBoundaryCacheKey.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFCosmeticHorizontalAssemblyCacheKey.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFInteriorPolyLineCacheKey.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFSpaceCacheKey.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"

bool FBFBoundaryCacheKey::IsValid() const { return BFDataUtils::IsValidAndNotDeleted(Polyline.Get()); }

bool FBFCosmeticHorizontalAssemblyCacheKey::IsValid() const
{
	return BFDataUtils::IsValidAndNotDeleted(Level.Get()) && BFDataUtils::IsValidAndNotDeleted(Building.Get());
}

bool FBFInteriorPolyLineCacheKey::IsValid() const { return BFDataUtils::IsValidAndNotDeleted(Polyline.Get()); }

bool FBFSpaceCacheKey::IsValid() const
{
	return BFDataUtils::IsValidAndNotDeleted(Space.Get()) && BFDataUtils::IsValidAndNotDeleted(KeyPlan.Get());
}
