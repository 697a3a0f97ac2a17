// UBFCalculatedBuildingData: the figures the pipelines work out for a building design, kept in the
// shared document under the building's "calculatedData".
#pragma once

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"

class UBFCalculatedBuildingData : public UBFBaseDataObject
{
	DECLARE_CLASS(UBFCalculatedBuildingData, UBFBaseDataObject)

public:
	// The building's path followed by "calculatedData"; the project's root alone when the object
	// lies in no building.
	FBFCrdtChangePath GetChangePath() const;
	// Hands the change path to the data owner's outgoing changes.
	void UpdateSharedState() const;

	float BuildingFootprintArea = 0.0f;
};
