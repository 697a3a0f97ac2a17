// AFSMController: the actor that carries a state machine in its component "FSMComponent".
#pragma once

#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

class UQXFSMComponent;

class AFSMController : public AActor
{
	DECLARE_CLASS(AFSMController, AActor)

public:
	AFSMController();

	TObjectPtr<UQXFSMComponent> FSMComponent;
};
