// ABFInferencePointActor: shows one inference point of the design canvas.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/BFBaseDataActor.h"

class UBFInferencePoint;

class ABFInferencePointActor : public ABFBaseDataActor
{
	DECLARE_CLASS(ABFInferencePointActor, ABFBaseDataActor)

public:
	ABFInferencePointActor();

	TObjectPtr<USceneComponent> RootSceneComponent;
	TObjectPtr<UBFInferencePoint> InferencePoint;
	bool bForeground = true;
};
