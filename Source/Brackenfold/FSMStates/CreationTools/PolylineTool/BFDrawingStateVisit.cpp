#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFDrawingStateVisit.h"

#include "Source/Brackenfold/FSMStates/FSM.h"
#include "Source/Brackenfold/FSMStates/FSMState.h"

namespace
{
int32 SuspendedDepthOf(const UFSMState* State)
{
	const UFSM* Machine = State != nullptr ? State->GetOwner() : nullptr;
	return Machine != nullptr ? static_cast<int32>(Machine->GetSuspendedStates().size()) : 0;
}
}

void FBFDrawingStateVisit::Begin(const UFSMState* State)
{
	SuspendedDepth = SuspendedDepthOf(State);
}

bool FBFDrawingStateVisit::EndsUnfinished(const UFSMState* State)
{
	// A return pops this state's parent when it is asked for; a child is pushed only after this
	// state became inactive.
	if (SuspendedDepthOf(State) >= SuspendedDepth)
	{
		return false;
	}
	const bool bUnfinished = !bToolFinished;
	bToolFinished = false;
	return bUnfinished;
}
