// FPostProcessSettings: what a post-process volume changes in the views inside it: ambient
// occlusion, vignette and the post-process materials.
#pragma once

#include "Platform/Framework/Engine/WeightedBlendables.h"
#include "Platform/Object/ObjectMacros.h"

struct FPostProcessSettings
{
	DECLARE_STRUCT(FPostProcessSettings)

	float AmbientOcclusionIntensity = 0.5f;
	float AmbientOcclusionRadius = 200.0f;
	float AmbientOcclusionPower = 2.0f;
	float AmbientOcclusionBias = 3.0f;
	float VignetteIntensity = 0.4f;
	FWeightedBlendables WeightedBlendables;
};
