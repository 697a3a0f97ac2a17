// ABFCameraPawn: the pawn the player controller possesses to look at the model. Its control
// component holds the camera mode; the pawn keeps the camera views last applied and a history of
// the cameras it showed, which the page's and the tools' camera steps go back through.
#pragma once

#include "Platform/Framework/GameFramework/Pawn.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Structures/BFProjectCameraViews.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"

#include <vector>

class UBFCameraControlComponent;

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

	void SetCameraViews(const FBFProjectCameraViews& Views) { CameraViews = Views; }
	void GetCameraViews(FBFProjectCameraViews& OutViews) const { OutViews = CameraViews; }
	// Drops the oldest entries while more than MaxCameraHistory are held, then appends the current
	// mode and views unless the newest entry already shows them.
	void AddToCameraHistory();
	const std::vector<FBFCameraHistoryEntry>& GetCameraHistory() const { return CameraHistory; }

	TObjectPtr<UBFCameraControlComponent> ControlComponent;

private:
	FBFProjectCameraViews CameraViews;
	std::vector<FBFCameraHistoryEntry> CameraHistory;
};
