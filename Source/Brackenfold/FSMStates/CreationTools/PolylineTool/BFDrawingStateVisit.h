// FBFDrawingStateVisit: tells a drawing state, as it becomes inactive, whether it is being left
// (its machine returns from it) or only suspended under a child state such as a camera state, and
// whether its tool finished the drawing itself. A drawing left any other way is ended by the
// state as a full back-out, so no preview node or typed value outlives it.
#pragma once

#include "Platform/Core/CoreTypes.h"

class UFSMState;

class FBFDrawingStateVisit
{
public:
	// In BeforeActive: the machine's suspended states as they stand while this state runs.
	void Begin(const UFSMState* State);
	// The tool finished the drawing: nothing to end when the state is left.
	void MarkToolFinished() { bToolFinished = true; }
	// In AfterInactive: whether the state is left without its tool having finished; the visit is
	// over when it is left.
	bool EndsUnfinished(const UFSMState* State);

private:
	int32 SuspendedDepth = 0;
	bool bToolFinished = false;
};
