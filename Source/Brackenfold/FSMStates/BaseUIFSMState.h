// UBaseUIFSMState: the base of the application's states. On activation its UI mode says what
// happens to the HTML page: nothing, a page of UIWidgetClass unless that class is shown already, or
// no page. It reaches what the states work with through the player controller found in its outer
// chain (state, machine, state-machine component, controller): the data owner, the tools manager,
// the camera pawn and its control, the tuneables and the main screen's page controllers, each null
// when missing. It switches the player's input routing between the game and the page.
#pragma once

#include "Platform/Core/String/Name.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/SubclassOf.h"
#include "Source/Brackenfold/Enums/FSMUIMode.h"
#include "Source/Brackenfold/FSMStates/FSMState.h"

#include <memory>
#include <string_view>

class ABFCameraPawn;
class ABFPlayerControllerV2;
class UBFBindingsController;
class UBFCameraControlComponent;
class UBFDataObjectChangeBroker;
class UBFDataOwner;
class UBFDesignCanvas;
class UBFFocusManager;
class UBFMainScreenUI;
class UBFProjectData;
class UBFGameViewportClient;
class UBFToolsManagerComponent;
class UBFTopLevelHTMLUI;
class UBFTuneables;
class UInputComponent;
class UUIFSM;

class UBaseUIFSMState : public UFSMState
{
	DECLARE_CLASS(UBaseUIFSMState, UFSMState)

public:
	// The page handling of UIMode; nothing unless the owner is a UUIFSM.
	void BeforeActive() override;

	// The first player controller in the outer chain, kept once found.
	ABFPlayerControllerV2* GetBFPlayerController();
	// The controller's pawn while it is a camera pawn; not kept.
	ABFCameraPawn* GetBFCameraPawn();
	UBFCameraControlComponent* GetCameraControl();
	UBFDataOwner* GetDataOwner();
	UBFToolsManagerComponent* GetToolsManager();
	UBFFocusManager* GetFocusManager();
	UBFProjectData* GetProjectData();
	UBFDataObjectChangeBroker* GetChangeBroker();
	// The canvas of the current project's focus root while that is a top-level design option.
	UBFDesignCanvas* GetFocusedDesignCanvas();
	// The input component the states bind to: the player controller's own. The states empty it
	// wholesale, so nothing else binds there.
	UInputComponent* GetInputComponent();
	// The tuneables of the world's game instance.
	UBFTuneables* GetTuneables() const;
	UUIFSM* GetUIFSM() const;
	// The world's game viewport client while it is the application's.
	UBFGameViewportClient* GetViewportClient() const;
	// The owning UI machine's current page object while it is the main screen.
	UBFMainScreenUI* GetMainScreenUI() const;
	// The first controller of the main screen whose type name equals the name ignoring letter case;
	// null without a main screen or a match.
	std::shared_ptr<UBFBindingsController> FindControllerByTypeName(std::string_view TypeName) const;
	// The controller of that type name when it is of the class.
	template <typename ControllerType>
	std::shared_ptr<ControllerType> FindController(std::string_view TypeName) const
	{
		return std::dynamic_pointer_cast<ControllerType>(FindControllerByTypeName(TypeName));
	}

	// Input to the game only (capturing mouse presses), cursor hidden, the pawn's input on; or to
	// the page only (mouse locked in full screen), cursor shown, the pawn's input off. On the
	// world's first player controller; nothing without one.
	void SetInputModeGameplay();
	void SetInputModeUI();

	// The handler child states bind to the release of the input that keeps them alive.
	void HandleReturnToParent() { ReturnFromChildState(nullptr); }

	EFSMUIMode UIMode = EFSMUIMode::NoChange;
	TSubclassOf<UBFTopLevelHTMLUI> UIWidgetClass;
	TObjectPtr<ABFPlayerControllerV2> CachedPlayerController;
};
