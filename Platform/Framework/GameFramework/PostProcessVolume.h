// APostProcessVolume: a volume of a level whose settings change the look of the views in it.
#pragma once

#include "Platform/Framework/Engine/PostProcessSettings.h"
#include "Platform/Framework/GameFramework/Actor.h"

class APostProcessVolume : public AActor
{
	DECLARE_CLASS(APostProcessVolume, AActor)

public:
	APostProcessVolume();

	FPostProcessSettings Settings;
	// The settings apply everywhere, not only inside the volume.
	bool bUnbound = true;
};
