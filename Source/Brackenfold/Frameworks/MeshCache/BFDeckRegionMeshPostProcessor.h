// FBFDeckRegionMeshPostProcessor: the shared arrow, coloured with the id of the requesting deck
// region on its level right before that region's callback.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"

class FBFDeckRegionMeshGenerator;
class FDynamicMesh3;
class UBFBaseDataObject;
class UBFLevelData;

class FBFDeckRegionMeshPostProcessor
{
public:
	TWeakObjectPtr<UBFLevelData> Level;
	// The deck region.
	TWeakObjectPtr<UBFBaseDataObject> Subject;

	void PostProcess(FDynamicMesh3& Mesh, const FBFDeckRegionMeshGenerator& Generator) const;
};
