// ABFPolyLineActor: draws a polyline of a level's key plan: its centre line through a polyline render
// component and, for a key polyline, its mesh from the wall cache.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFFocusableDataVizActor.h"

class UBFBaseDataObject;
class UBFPolyLineData;

class ABFPolyLineActor : public ABFFocusableDataVizActor
{
	DECLARE_CLASS(ABFPolyLineActor, ABFFocusableDataVizActor)

public:
	ABFPolyLineActor();

	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override;

	TObjectPtr<UBFPolyLineData> PolyLineData;
};
