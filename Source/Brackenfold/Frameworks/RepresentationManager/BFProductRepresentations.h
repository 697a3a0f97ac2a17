// The "Products" and "StructuralWall" representations of a building's placements, rebuilt at the
// end of every structural products run: one mesh instance or extruded slab per product instance
// of every level, styled and keyed, and the structural walls as extrusions and boxes with the
// run's debug lines and points.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Quat.h"
#include "Platform/Core/Math/Transform.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductRepresentationContext.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductRepresentationPlacement.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyle.h"

#include <vector>

class FBFStructuralProductsPipelineData;
class UBFLevelData;

namespace BFProductRepresentations
{
	// How many instances a rebuild left out, by reason; each reason is reported once per rebuild.
	struct FSkipped
	{
		int32 WithoutVariant = 0;
		int32 WithTooFewPositions = 0;
		void Report() const;
	};

	// The level's world transform in the placement: its node's in the placement's graph, or, when
	// the graph does not reach the level, its elevation placed by the placement's transform.
	[[nodiscard]] FTransform GetPlacementLevelTransform(const FBFProductRepresentationPlacement& Placement, const UBFLevelData* Level);

	// Every product instance of every level's plan, in pool order. Unspecified connectors (no
	// length, width or depth in the run's copy of the variants) are left out while the feature
	// flag is on; instances whose variant the library lacks are left out.
	void FillProducts(const FBFStructuralProductsPipelineData* Data, const FBFProductRepresentationPlacement& Placement,
		FBFRepresentationUpdate& Update, FSkipped& Skipped);
	// Per level: the wall boxes, then the structural wall extrusions and the debug drawing.
	void FillStructuralWalls(const FBFStructuralProductsPipelineData* Data, const FBFProductRepresentationPlacement& Placement,
		FBFRepresentationUpdate& Update, FSkipped& Skipped);

	[[nodiscard]] FBFRepresentationStyle MakeProductStyle(const FBFProductRepresentationContext& Context);
	// Oriented by the forward and up vectors, standing at position 0, as long as positions 0 to 1;
	// scaled by the variant's depth and width unless bSteel keeps the mesh's own.
	[[nodiscard]] FTransform MakeProductInstanceTransform(const FBFProductRepresentationContext& Context, bool bSteel);
	// By role: bracing, slab, plain mesh (columns, beams, panel spline connectors) or connector;
	// walls draw nothing here. Instances without enough positions for their role are counted.
	void AddProductInstanceElements(const FBFProductRepresentationContext& Context, FSkipped& Skipped);
	void AddBracingInstance(const FBFProductRepresentationContext& Context);
	// A point connector stands on its position facing along the forward vector; a notched one is
	// sized by its notch and turned by its type (a goalpost gives two posts).
	void AddConnectorInstance(const FBFProductRepresentationContext& Context);
	void AddToppingInstance(const FBFProductRepresentationContext& Context);

	// The boxes of the level's wall instances along its wall segments; the wall height of each by
	// instance id.
	TMap<FGuid, double> AddWallBoxes(const FBFStructuralProductsPipelineData& Data, const FBFProductRepresentationPlacement& Placement,
		FBFRepresentationUpdate& Update, int32 LevelIndex, const FTransform& LevelTransform, FSkipped& Skipped);
	// The level's structural wall polygons extruded as high as their tallest wall instance, moved
	// in plan with the level (holes too), then the level's debug lines and points.
	void AddWallExtrusions(const FBFStructuralProductsPipelineData& Data, const FBFProductRepresentationPlacement& Placement,
		FBFRepresentationUpdate& Update, int32 LevelIndex, const FTransform& LevelTransform, const TMap<FGuid, double>& WallHeights);

	// A rotation whose X axis is the forward and Z axis the up direction, both normalised first;
	// the identity when it degenerates.
	[[nodiscard]] FQuat MakeQuatFromXZ(const FVector& Forward, const FVector& Up);
}
