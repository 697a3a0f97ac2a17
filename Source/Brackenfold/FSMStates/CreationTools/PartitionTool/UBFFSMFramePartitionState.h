// UUBFFSMFramePartitionState: the tool state that draws frame partitions; on activation it gives its tool
// the callback that puts the entry's assembly on each new partition, and the kind.
#pragma once

#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/BFFSMPartitionAssembly.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/BFFSMBasePartitionState.h"

class UUBFFSMFramePartitionState : public UBFFSMBasePartitionState
{
	DECLARE_CLASS(UUBFFSMFramePartitionState, UBFFSMBasePartitionState)

public:
	void BeforeActive() override;
	UClass* GetPolylineRoleClass() const override;
	EBFPolylineAttributes GetCollisionPolylineAttributes() const override;
	std::vector<EBFVisibilityLayerName> GetRelevantVisibilityLayers() const override;
	// The callback with the assembly as it is now.
	[[nodiscard]] BFFSMPartitionAssembly::FApplyAssembly GetApplyAssembly() const { return BFFSMPartitionAssembly::MakeApplyAssembly(CurrentAssembly); }

	FBFProductAssembly CurrentAssembly;
};
