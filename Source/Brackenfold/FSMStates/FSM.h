// UFSM: the interaction state machine. Its owner (a state-machine component) makes it, calls Init
// once and Update every frame.
#pragma once

#include "Platform/Object/Object.h"

class UFSM : public UObject
{
	DECLARE_CLASS(UFSM, UObject)

public:
	// Makes the initial states and enters the start-up state.
	virtual void Init() {}
	// Applies a pending transition, then updates the current state.
	virtual void Update(float DeltaSeconds) { (void)DeltaSeconds; }
};
