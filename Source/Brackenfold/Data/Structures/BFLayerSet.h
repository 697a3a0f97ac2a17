// FBFLayerSet: the visibility layers one kind of data-visualisation actor belongs to.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"

#include <vector>

struct FBFLayerSet
{
	DECLARE_STRUCT(FBFLayerSet)

	std::vector<EBFVisibilityLayerName> Layers;
};
