// UBFFSMDeckPartitionState: the state that draws deck partitions.
#pragma once

#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/BFFSMBasePartitionState.h"

class UBFFSMDeckPartitionState : public UBFFSMBasePartitionState
{
	DECLARE_CLASS(UBFFSMDeckPartitionState, UBFFSMBasePartitionState)

public:
	void BeforeActive() override;
	UClass* GetPolylineRoleClass() const override;
	EBFPolylineAttributes GetCollisionPolylineAttributes() const override;
	std::vector<EBFVisibilityLayerName> GetRelevantVisibilityLayers() const override;
};
