// FBFCosmeticRoofMeshPostProcessor: a cosmetic roof is picked as its level: every vertex gets the level's id.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"

class FBFHorizontalAssemblyMeshGenerator;
class FDynamicMesh3;
class UBFBaseDataObject;
class UBFLevelData;

class FBFCosmeticRoofMeshPostProcessor
{
public:
	TWeakObjectPtr<UBFLevelData> Level;
	// The key plan's boundary polyline.
	TWeakObjectPtr<UBFBaseDataObject> Subject;

	void PostProcess(FDynamicMesh3& Mesh, const FBFHorizontalAssemblyMeshGenerator& Generator) const;
};
