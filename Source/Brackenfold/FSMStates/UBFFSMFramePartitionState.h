// UUBFFSMFramePartitionState: the tool state that draws frame partitions; on activation it gives its tool
// the callback that puts the state's assembly on each new partition.
#pragma once

#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/FSMStates/BFFSMPartitionAssembly.h"
#include "Source/Brackenfold/FSMStates/BaseUIFSMState.h"

class UUBFFSMFramePartitionState : public UBaseUIFSMState
{
	DECLARE_CLASS(UUBFFSMFramePartitionState, UBaseUIFSMState)

public:
	// The callback with the assembly as it is now.
	[[nodiscard]] BFFSMPartitionAssembly::FApplyAssembly GetApplyAssembly() const { return BFFSMPartitionAssembly::MakeApplyAssembly(CurrentAssembly); }

	FBFProductAssembly CurrentAssembly;
};
