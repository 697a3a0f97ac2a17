// UBFLineBatchComponent: the game instance's line renderer. Every overlay line and point of a
// frame is queued here; the line rendering takes the lines out each frame. It does not tick.
#pragma once

#include "Platform/Framework/Components/SceneComponent.h"

class UBFLineBatchComponent : public USceneComponent
{
	DECLARE_CLASS(UBFLineBatchComponent, USceneComponent)

public:
	UBFLineBatchComponent();
};
