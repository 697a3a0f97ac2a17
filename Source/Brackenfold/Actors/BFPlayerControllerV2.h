// ABFPlayerControllerV2: the application's player controller. It owns the application-wide
// components: the data owner of the open project ("DataOwnerObject"), the tools manager
// ("ToolsManagerComp") and the caches of the page's models and images ("MeshAssetCache",
// "ImageAssetCache").
#pragma once

#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

class UBFDataOwner;
class UBFImageAssetCache;
class UBFMeshAssetCache;
class UBFToolsManagerComponent;

class ABFPlayerControllerV2 : public APlayerController
{
	DECLARE_CLASS(ABFPlayerControllerV2, APlayerController)

public:
	ABFPlayerControllerV2();

	// Interaction waits for the HTML application from the start when IoSuspense is on.
	void BeginPlay() override;
	// The shared document takes its turn first in every tick.
	void PlayerTick(float DeltaTime) override;

	TObjectPtr<UBFDataOwner> ProjectDataOwner;
	TObjectPtr<UBFToolsManagerComponent> ToolsManager;
	TObjectPtr<UBFMeshAssetCache> MeshAssetCache;
	TObjectPtr<UBFImageAssetCache> ImageAssetCache;
	// Mouse traces run only while set.
	bool bPerformMouseTraces = false;
	// While set, interaction waits for the HTML application: no mouse traces, no idle power saving.
	bool bIsInSuspense = false;
};
