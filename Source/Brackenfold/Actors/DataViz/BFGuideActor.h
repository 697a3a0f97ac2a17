// ABFGuideActor: draws a guide polyline while its level is focused.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

class UBFBaseDataObject;
class UBFPolyLineData;

class ABFGuideActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFGuideActor, ABFBaseDataVizActor)

public:
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override;

	TObjectPtr<UBFPolyLineData> Guide;
};
