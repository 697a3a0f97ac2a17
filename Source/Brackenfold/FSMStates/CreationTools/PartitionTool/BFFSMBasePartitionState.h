// UBFFSMBasePartitionState: the base of the partition drawing states. Each concrete state names the
// role class of the partitions it draws, the attributes of the polylines they may collide with and
// the layers it shows; the base only reports that it was not told and answers empty values.
#pragma once

#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"
#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMCreationToolBase.h"

#include <vector>

class UClass;

class UBFFSMBasePartitionState : public UBFFSMCreationToolBase
{
	DECLARE_CLASS(UBFFSMBasePartitionState, UBFFSMCreationToolBase)

public:
	void Abort() override {}

	// A class of polyline role.
	virtual UClass* GetPolylineRoleClass() const;
	virtual EBFPolylineAttributes GetCollisionPolylineAttributes() const;
	virtual std::vector<EBFVisibilityLayerName> GetRelevantVisibilityLayers() const;
};
