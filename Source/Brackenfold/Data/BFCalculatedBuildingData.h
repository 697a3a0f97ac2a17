// UBFCalculatedBuildingData: the figures the pipelines work out for a building design.
#pragma once

#include "Source/Brackenfold/Data/BFBaseDataObject.h"

class UBFCalculatedBuildingData : public UBFBaseDataObject
{
	DECLARE_CLASS(UBFCalculatedBuildingData, UBFBaseDataObject)

public:
	float BuildingFootprintArea = 0.0f;
};
