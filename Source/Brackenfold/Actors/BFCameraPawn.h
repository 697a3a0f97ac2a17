// ABFCameraPawn: the pawn the player controller possesses to look at the model. Its camera is its
// root, so the pawn's transform is the camera's; its control component holds the camera mode and
// the transform of each mode. The pawn turns that state to and from a project's camera views and
// keeps a history of the cameras it showed, which the page's and the tools' camera steps go back
// through.
#pragma once

#include "Platform/Framework/GameFramework/Pawn.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Structures/BFProjectCameraViews.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"

#include <vector>

class UBFCameraControlComponent;
class UCameraComponent;

struct FBFCameraHistoryEntry
{
	EBFCameraMode CameraMode = EBFCameraMode::Perspective;
	FBFProjectCameraViews Views;
};

class ABFCameraPawn : public APawn
{
	DECLARE_CLASS(ABFCameraPawn, APawn)

public:
	static constexpr int32 MaxCameraHistory = 32;

	ABFCameraPawn();

	// The camera's settings into the views, the three mode transforms from the control component
	// (the current mode's taken from the pawn first); the views' other members are left alone.
	void GetCameraViews(FBFProjectCameraViews& OutViews) const;
	// Applies the views: the camera's settings, a fresh navigation state holding the three
	// transforms, then Perspective mode.
	void SetCameraViews(const FBFProjectCameraViews& Views);
	// Drops the oldest entries while more than MaxCameraHistory are held, then appends the current
	// mode and views unless the newest entry already shows them.
	void AddToCameraHistory();
	const std::vector<FBFCameraHistoryEntry>& GetCameraHistory() const { return CameraHistory; }

	TObjectPtr<UCameraComponent> CameraComponent;
	TObjectPtr<UBFCameraControlComponent> ControlComponent;

private:
	std::vector<FBFCameraHistoryEntry> CameraHistory;
};
