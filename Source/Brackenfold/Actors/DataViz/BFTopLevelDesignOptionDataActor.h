// ABFTopLevelDesignOptionDataActor: shows the current design option. The data owner sets both
// members (the same option) before the spawn finishes.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

class UBFFocusableDataObject;
class UBFTopLevelDesignOptionData;

class ABFTopLevelDesignOptionDataActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFTopLevelDesignOptionDataActor, ABFBaseDataVizActor)

public:
	TObjectPtr<UBFFocusableDataObject> FocusableData;
	TObjectPtr<UBFTopLevelDesignOptionData> DesignOptionData;
};
