// UBFFSMCreationToolBase: the base of the creation tool states (the structural polylines, the
// partitions and the stamps). Abort ends what the tool is making; each concrete state says how,
// and the base only reports that it was not told.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMCreationToolBase : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMCreationToolBase, UBFFSMBaseWorkspaceState)

public:
	virtual void Abort();
};
