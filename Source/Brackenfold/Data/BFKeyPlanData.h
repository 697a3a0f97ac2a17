// UBFKeyPlanData: a floor-plan template that several levels share. Here as far as the road of an
// edit needs it: a deletable data object whose polylines, spaces and deck regions live inside it.
#pragma once

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"

class UBFKeyPlanData : public UBFBaseDataObject, public IBFDeleteableData
{
	DECLARE_CLASS(UBFKeyPlanData, UBFBaseDataObject)

public:
	UBFKeyPlanData();

	TBFNamedEvent<UBFKeyPlanData*> OnKeyPlanChanged;
};
