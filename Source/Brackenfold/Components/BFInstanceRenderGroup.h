// FBFInstanceRenderGroup: the component that draws one instance group and the instance transforms
// last sent to it, which the next update passes as the previous transforms.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <vector>

class UBFStreamedInstancedStaticMeshComponent;

struct FBFInstanceRenderGroup
{
	DECLARE_STRUCT(FBFInstanceRenderGroup)

	TObjectPtr<UBFStreamedInstancedStaticMeshComponent> InstancedGroup;
	std::vector<FTransform> Transforms;
};
