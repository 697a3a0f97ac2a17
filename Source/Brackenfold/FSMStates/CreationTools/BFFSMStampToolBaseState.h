// UBFFSMStampToolBaseState: the base of the stamp tool states; aborting ends the stamp like any creation tool.
#pragma once

#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMCreationToolBase.h"

class UBFFSMStampToolBaseState : public UBFFSMCreationToolBase
{
	DECLARE_CLASS(UBFFSMStampToolBaseState, UBFFSMCreationToolBase)

public:
	void Abort() override {}
};
