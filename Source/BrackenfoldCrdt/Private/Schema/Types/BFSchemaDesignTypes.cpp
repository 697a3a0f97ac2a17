/*
 * Expands BF_SCHEMA_TYPE_IMPL for the design, site, building and outline types of the schema.
 */
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace BFSchema
{
	// The order of these lines is not the type-id order. That one is kept by the type factory's
	// table, where a new type needs an entry at the place its id demands.
	BF_SCHEMA_TYPE_IMPL(designOption, designOption)
	BF_SCHEMA_TYPE_IMPL(designCanvas, designCanvas)
	BF_SCHEMA_TYPE_IMPL(buildingPlacement, buildingPlacement)
	BF_SCHEMA_TYPE_IMPL(sitePlacement, sitePlacement)
	BF_SCHEMA_TYPE_IMPL(site, site)
	BF_SCHEMA_TYPE_IMPL(building, building)
	BF_SCHEMA_TYPE_IMPL(buildingCalculatedData, buildingCalculatedData)
	BF_SCHEMA_TYPE_IMPL(level, level)
	BF_SCHEMA_TYPE_IMPL(keyPlan, keyPlan)
	BF_SCHEMA_TYPE_IMPL(polyline, polyline)
	BF_SCHEMA_TYPE_IMPL(polylineOverlay, polylineOverlay)
	BF_SCHEMA_TYPE_IMPL(node, node)
	BF_SCHEMA_TYPE_IMPL(referenceUnderlayImage, referenceUnderlayImage)
	BF_SCHEMA_TYPE_IMPL(space, space)
	BF_SCHEMA_TYPE_IMPL(deckRegion, deckRegion)
	BF_SCHEMA_TYPE_IMPL(edgeLoop, edgeLoop)
	BF_SCHEMA_TYPE_IMPL(edgeLoop3D, edgeLoop3D)
}
