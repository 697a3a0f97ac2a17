// UDirectionalLightComponent: the sun of a level: a light from one direction (the component's
// forward axis) with an intensity and an amount of shadow (0 none, 1 full).
#pragma once

#include "Platform/Framework/Components/SceneComponent.h"

class UDirectionalLightComponent : public USceneComponent
{
	DECLARE_CLASS(UDirectionalLightComponent, USceneComponent)

public:
	void SetIntensity(float NewIntensity) { Intensity = NewIntensity; }
	void SetShadowAmount(float NewShadowAmount) { ShadowAmount = NewShadowAmount; }

	float Intensity = 10.0f;
	float ShadowAmount = 1.0f;
};
