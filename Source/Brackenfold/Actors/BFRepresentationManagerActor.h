// ABFRepresentationManagerActor: draws the representation manager's instanced meshes. The data
// owner hands it the manager, weakly, before the spawn finishes.
#pragma once

#include "Platform/Framework/GameFramework/Actor.h"

#include <memory>

class FBFRepresentationManager;

class ABFRepresentationManagerActor : public AActor
{
	DECLARE_CLASS(ABFRepresentationManagerActor, AActor)

public:
	std::weak_ptr<FBFRepresentationManager> RepresentationManager;
};
