// ABFApplicationRenderSettingsActor: the render settings actor as the application places it in its
// level, with what its asset and the level give it: a sun and a sky light on the actor, the two
// point materials, and the level's post-process volume and backdrop, which it places beside itself
// when it begins play. It ticks after the representation manager actor, whose points it shows.
#pragma once

#include "Source/Brackenfold/Actors/BFRenderSettingsActor.h"

class UDirectionalLightComponent;
class USkyLightComponent;
class UWorld;

class ABFApplicationRenderSettingsActor : public ABFRenderSettingsActor
{
	DECLARE_CLASS(ABFApplicationRenderSettingsActor, ABFRenderSettingsActor)

public:
	ABFApplicationRenderSettingsActor();

	// The level's volume and backdrop first, then what the render settings actor does.
	void BeginPlay() override;

	// Spawns the actor into the world unless one is there; the one in the world either way.
	static ABFRenderSettingsActor* PlaceIn(UWorld& World);

	TObjectPtr<UDirectionalLightComponent> Sun;
	TObjectPtr<USkyLightComponent> Sky;
};
