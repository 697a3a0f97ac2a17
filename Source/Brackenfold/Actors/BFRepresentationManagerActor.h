// ABFRepresentationManagerActor: draws the representation manager's instanced meshes. The data
// owner hands it the manager, weakly, before the spawn finishes. It ticks in the last tick group,
// after everything that queues lines and points in the frame.
#pragma once

#include "Source/Brackenfold/Actors/BFBaseDataActor.h"

#include <memory>

class FBFRepresentationManager;

class ABFRepresentationManagerActor : public ABFBaseDataActor
{
	DECLARE_CLASS(ABFRepresentationManagerActor, ABFBaseDataActor)

public:
	ABFRepresentationManagerActor();

	std::weak_ptr<FBFRepresentationManager> RepresentationManager;
};
