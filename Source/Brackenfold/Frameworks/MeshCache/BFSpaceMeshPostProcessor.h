// FBFSpaceMeshPostProcessor: the top of a space's slab gets the id of the space on its level.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"

class FBFSpaceMeshGenerator;
class FDynamicMesh3;
class UBFLevelData;

class FBFSpaceMeshPostProcessor
{
public:
	TWeakObjectPtr<UBFLevelData> Level;

	void PostProcess(FDynamicMesh3& Mesh, const FBFSpaceMeshGenerator& Generator) const;
};
