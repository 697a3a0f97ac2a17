// FBFBoundaryMeshPostProcessor: the side faces of a boundary band get the id of their segment, of
// the boundary polyline, on its level.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"

class FBFBoundaryMeshGenerator;
class FDynamicMesh3;
class UBFBaseDataObject;
class UBFLevelData;

class FBFBoundaryMeshPostProcessor
{
public:
	TWeakObjectPtr<UBFLevelData> Level;
	// The boundary polyline.
	TWeakObjectPtr<UBFBaseDataObject> Subject;

	// Nothing without the level or the sections; the polyline's id is left out once it is gone.
	void PostProcess(FDynamicMesh3& Mesh, const FBFBoundaryMeshGenerator& Generator) const;
};
