// UFSMOwnedWidget: a user widget that a state machine owns; the machine sets FSMOwner when it
// makes the widget.
#pragma once

#include "Platform/Framework/UMG/UserWidget.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

class UFSM;

class UFSMOwnedWidget : public UUserWidget
{
	DECLARE_CLASS(UFSMOwnedWidget, UUserWidget)

public:
	TObjectPtr<UFSM> FSMOwner;
};
