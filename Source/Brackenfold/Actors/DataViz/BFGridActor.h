// ABFGridActor: draws the grid of the design canvas.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/BFBaseDataActor.h"

class ABFGridActor : public ABFBaseDataActor
{
	DECLARE_CLASS(ABFGridActor, ABFBaseDataActor)

public:
	ABFGridActor();

	TObjectPtr<USceneComponent> RootSceneComponent;
};
