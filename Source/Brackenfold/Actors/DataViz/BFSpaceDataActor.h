// ABFSpaceDataActor: draws a space.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFLineBasedDataVizActor.h"

class UBFBaseDataObject;
class UBFSpaceData;

class ABFSpaceDataActor : public ABFLineBasedDataVizActor
{
	DECLARE_CLASS(ABFSpaceDataActor, ABFLineBasedDataVizActor)

public:
	UBFBaseDataObject* GetData() const override;

	TObjectPtr<UBFSpaceData> SpaceData;
	bool bShowDebugLines = false;
};
