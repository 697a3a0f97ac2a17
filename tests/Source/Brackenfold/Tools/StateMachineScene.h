// The state machine in the running application: the engine loop on a test clock with the
// application's game mode and the shipped machine as the start path installs it, a game instance whose full-screen widget
// has a browser, dialogs, file dialogs and reports recorded. The first state alias is a test
// workspace state that shows the main screen, so its page controllers exist; a test may replace
// it before the first frame. Every frame is a 60th of a second.
#pragma once

#include "Platform/Framework/Desktop/DesktopService.h"
#include "Platform/Framework/Desktop/RecordingFileDialogShell.h"
#include "Platform/Framework/Desktop/RecordingMessageDialogHandler.h"
#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Engine/EngineClock.h"
#include "Platform/Framework/Engine/EngineLoop.h"
#include "Platform/Framework/Input/InputCoreTypes.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Components/QXFSMComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"
#include "Source/Brackenfold/FSMStates/UIFSM.h"
#include "Source/Brackenfold/UI/BFEmbedWebWidget.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

// The browser behind the page's widget: counts what is bound into it, unbound and loaded.
class UToolsTestBrowserWidget : public ULocalWebBrowserWidget
{
	DECLARE_CLASS(UToolsTestBrowserWidget, ULocalWebBrowserWidget)

public:
	void BindUObject(const std::string& Name, UObject* Object, bool bIsPermanent) override
	{
		(void)Name, (void)Object, (void)bIsPermanent;
		++Binds;
	}
	void UnbindUObject(const std::string& Name, UObject* Object, bool bIsPermanent) override
	{
		(void)Name, (void)Object, (void)bIsPermanent;
		++Unbinds;
	}
	void LoadInitialUrl() override { ++Loads; }

	int32 Binds = 0;
	int32 Unbinds = 0;
	int32 Loads = 0;
};

// The page's widget, which may be made (its base is abstract).
class UToolsTestEmbedWebWidget : public UBFEmbedWebWidget
{
	DECLARE_CLASS(UToolsTestEmbedWebWidget, UBFEmbedWebWidget)
};

// The application's game instance with the test page widget as the full-screen widget.
class UToolsTestGameInstance : public UBFGameInstance
{
	DECLARE_CLASS(UToolsTestGameInstance, UBFGameInstance)

public:
	UToolsTestGameInstance();
};

// A workspace state as a concrete one is written: the base, then its inputs; it shows the main
// screen and counts what it is told.
class UToolsTestWorkspaceState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UToolsTestWorkspaceState, UBFFSMBaseWorkspaceState)

public:
	UToolsTestWorkspaceState();

	void BeforeActive() override
	{
		Super::BeforeActive();
		BindInputs();
	}
	void AfterInactive() override
	{
		Super::AfterInactive();
		UnbindInputs();
	}
	void HandleZoomCamera(float Amount) override
	{
		Zooms.push_back(Amount);
		Super::HandleZoomCamera(Amount);
	}

	std::vector<float> Zooms;
};

// A second workspace state of the same page, to leave the first one and come back.
class UToolsTestOtherWorkspaceState : public UToolsTestWorkspaceState
{
	DECLARE_CLASS(UToolsTestOtherWorkspaceState, UToolsTestWorkspaceState)
};

class StateMachineScene : public ::testing::Test
{
public:
	explicit StateMachineScene(std::string_view Flags = {});
	~StateMachineScene() override;

	void Frame(int32 Count = 1);
	// A key as the window delivers it, then a frame.
	void Key(const FKey& Key, EInputEvent Event);
	void Press(const FKey& Key) { this->Key(Key, IE_Pressed); }
	void Release(const FKey& Key) { this->Key(Key, IE_Released); }
	// An action by name, as the headless application sends it, then a frame.
	void Action(FName Name, EInputEvent Event = IE_Pressed);
	void MoveMouse(int32 X, int32 Y);

	UUIFSM* Machine() const;
	UFSMState* Current() const;
	template <typename StateType>
	StateType* State() const
	{
		return Cast<StateType>(Machine()->GetState(StateType::StaticClass()));
	}
	ABFCameraPawn* Pawn() const { return Controller->GetPawn<ABFCameraPawn>(); }
	UBFCameraControlComponent* Control() const { return Pawn()->ControlComponent; }
	UBFDataOwner* Owner() const { return Controller->ProjectDataOwner; }
	UBFToolsManagerComponent* Tools() const { return Controller->ToolsManager; }
	UBFGameViewportClient* ViewportClient() const { return Cast<UBFGameViewportClient>(Loop.GetViewportClient()); }
	UBFTuneables* Tuneables() const;
	// The main screen's controller of the class, found by its type name.
	template <typename ControllerType>
	std::shared_ptr<ControllerType> PageController(std::string_view TypeName) const
	{
		return State<UToolsTestWorkspaceState>()->FindController<ControllerType>(TypeName);
	}

	FBFScopedFeatureFlags FeatureFlags;
	FTestEngineClock Clock{0.0};
	FRecordingMessageDialogHandler Dialogs;
	FRecordingFileDialogShell FileDialogs;
	FBFRecordedReports Reports;
	TScopedDesktopService<IMessageDialogHandler> DialogsScope{Dialogs};
	TScopedDesktopService<IFileDialogShell> FileDialogsScope{FileDialogs};
	FEngineLoop Loop;
	ABFPlayerControllerV2* Controller = nullptr;
	UToolsTestBrowserWidget* Browser = nullptr;
	// The machine's first alias as it shipped, before the test state replaced it.
	UClass* ShippedMainState = nullptr;
	std::shared_ptr<SWindow> Window = std::make_shared<SWindow>();
};
