// FBFStructuralBayAnalysis: one structural bay of a key plan as the analysis saw it: its ids, area
// and outline.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/ObjectMacros.h"

#include <vector>

struct FBFStructuralBayAnalysis
{
	DECLARE_STRUCT(FBFStructuralBayAnalysis)

	FGuid BayId;
	FGuid KeyplanId;
	FGuid AssemblyId;
	float Area = 0.0f;
	std::vector<FVector2D> Points;
};
