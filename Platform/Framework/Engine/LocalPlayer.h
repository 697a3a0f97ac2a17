// ULocalPlayer: the player at this machine. It ties the player controller to the game viewport
// and reports how the controller's view target is seen through it.
#pragma once

#include "Platform/Framework/Engine/MinimalViewInfo.h"
#include "Platform/Framework/Engine/SceneViewProjectionData.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

class APlayerController;
class FViewport;
class UGameViewportClient;

class ULocalPlayer : public UObject
{
	DECLARE_CLASS(ULocalPlayer, UObject)

public:
	// The engine's near clipping plane of perspective views.
	static constexpr float NearClippingPlane = 10.0f;

	// The view of the controller's view target: its pawn's camera component when it has one,
	// else the pawn's (or the controller's) place with the default view.
	void GetViewPoint(FMinimalViewInfo& OutViewInfo) const;
	// The view's place, turn and reversed-depth projection over the whole viewport. False without
	// a viewport, an empty one, or without a player controller. Stereo views are not drawn here,
	// so the index is ignored.
	bool GetProjectionData(const FViewport* Viewport, FSceneViewProjectionData& ProjectionData, int32 StereoViewIndex = -1) const;

	TObjectPtr<UGameViewportClient> ViewportClient;
	TObjectPtr<APlayerController> PlayerController;
};
