// FDynamicMeshAttributeSet: the overlays a dynamic mesh carries once its attributes are enabled:
// one UV layer and the normals.
#pragma once

#include "Platform/Geometry/DynamicMeshOverlay.h"

class FDynamicMeshAttributeSet
{
public:
	FDynamicMeshUVOverlay* PrimaryUV() { return &UV; }
	const FDynamicMeshUVOverlay* PrimaryUV() const { return &UV; }
	FDynamicMeshNormalOverlay* PrimaryNormals() { return &Normals; }
	const FDynamicMeshNormalOverlay* PrimaryNormals() const { return &Normals; }

private:
	FDynamicMeshUVOverlay UV;
	FDynamicMeshNormalOverlay Normals;
};
