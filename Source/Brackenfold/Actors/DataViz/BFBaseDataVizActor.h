// ABFBaseDataVizActor: the base of the actors that draw data objects.
#pragma once

#include "Platform/Framework/GameFramework/Actor.h"

class ABFBaseDataVizActor : public AActor
{
	DECLARE_CLASS(ABFBaseDataVizActor, AActor)
};
