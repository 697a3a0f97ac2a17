// ABFBaseDataActor: the common base of the application's service actors. It adds nothing.
#pragma once

#include "Platform/Framework/GameFramework/Actor.h"

class ABFBaseDataActor : public AActor
{
	DECLARE_CLASS(ABFBaseDataActor, AActor)
};
