// ABFSitePlacementDataActor: stands for a site placed in a design option.
#pragma once

#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

class ABFSiteDataActor;
class UBFSitePlacementData;
class UBFTopLevelDesignOptionData;

class ABFSitePlacementDataActor : public AActor
{
	DECLARE_CLASS(ABFSitePlacementDataActor, AActor)

public:
	ABFSitePlacementDataActor();

	TObjectPtr<USceneComponent> PlacementRoot;
	TObjectPtr<UBFTopLevelDesignOptionData> DesignOptionData;
	TObjectPtr<UBFSitePlacementData> PlacementData;
	TObjectPtr<ABFSiteDataActor> SiteDataActor;
};
