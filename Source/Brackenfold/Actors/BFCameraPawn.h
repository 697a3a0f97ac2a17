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
class UBFProjectData;
class UCameraComponent;
struct FBFFocusChain;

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
	// Applies the newest entry's views, then its mode, and drops it; nothing on an empty history.
	void PopCameraHistory();
	// The plan camera over the top of the innermost focused level; nothing without one.
	void SetPlanHeightFromFocus(const FBFFocusChain& FocusChain, const UBFProjectData* ProjectData);
	// Views a document or the page sent: a transform that is not finite, a field of view outside
	// (0, 180) or an ortho width of 0 or less is replaced by the tuneables' default (and reported),
	// then the views are applied.
	void SetCameraViewsFromOutside(const FBFProjectCameraViews& Views);
	// Every project made from a shared document brings its own views.
	void PostInitializeComponents() override;
	const std::vector<FBFCameraHistoryEntry>& GetCameraHistory() const { return CameraHistory; }

	TObjectPtr<UCameraComponent> CameraComponent;
	TObjectPtr<UBFCameraControlComponent> ControlComponent;

private:
	std::vector<FBFCameraHistoryEntry> CameraHistory;
};
