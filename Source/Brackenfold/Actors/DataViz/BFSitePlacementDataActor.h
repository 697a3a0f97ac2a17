// ABFSitePlacementDataActor: stands for a site placed on a design canvas and spawns the site actor,
// which follows the placement's transform.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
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

	void EndPlay(EEndPlayReason Reason) override;
	void PostInitializeComponents() override;

	void SpawnSiteDataActor();
	// The site actor stands where the canvas puts the site placement: canvas root + the placement's
	// translation + the tuneables' site offset.
	void HandleSiteTransformChanged(UBFSitePlacementData* Placement);
	FTransform GetSiteActorTransform() const;

	TObjectPtr<USceneComponent> PlacementRoot;
	TObjectPtr<UBFTopLevelDesignOptionData> DesignOptionData;
	TObjectPtr<UBFSitePlacementData> PlacementData;
	TObjectPtr<ABFSiteDataActor> SiteDataActor;
	FDelegateHandle SiteTransformHandle;
};
