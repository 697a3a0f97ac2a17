// USkyLightComponent: the light a level's sky casts from every direction, with an intensity.
#pragma once

#include "Platform/Framework/Components/SceneComponent.h"

class USkyLightComponent : public USceneComponent
{
	DECLARE_CLASS(USkyLightComponent, USceneComponent)

public:
	void SetIntensity(float NewIntensity) { Intensity = NewIntensity; }

	float Intensity = 1.0f;
};
