// ABFBoundaryDataActor: draws a building boundary.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFLineBasedDataVizActor.h"

class UBFBaseDataObject;
class UBFPolyLineData;

class ABFBoundaryDataActor : public ABFLineBasedDataVizActor
{
	DECLARE_CLASS(ABFBoundaryDataActor, ABFLineBasedDataVizActor)

public:
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override;

	TObjectPtr<UBFPolyLineData> BoundaryPolyline;
};
