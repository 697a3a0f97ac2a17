// ABFTopLevelDesignOptionDataActor: shows the current design option. The data owner sets its design option and
// focusable (the same option) before the spawn finishes.
#pragma once

#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseFocusableDataActor.h"

class ABFTopLevelDesignOptionDataActor : public ABFBaseFocusableDataActor
{
	DECLARE_CLASS(ABFTopLevelDesignOptionDataActor, ABFBaseFocusableDataActor)

public:
	ABFTopLevelDesignOptionDataActor();

	TObjectPtr<USceneComponent> DesignOptionRoot;
};
