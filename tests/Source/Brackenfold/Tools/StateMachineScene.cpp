/*
 * Starts the application for a test and drives it frame by frame. The constructor starts the loop,
 * takes the player controller from its world, installs the machine on that controller and only
 * then swaps the aliases. The accessors reach through the controller or the world, so they need a
 * running loop. The input methods deliver their event and then run one frame, so a test sees the
 * state after that update.
 */
#include "tests/Source/Brackenfold/Tools/StateMachineScene.h"

#include "Platform/Framework/Modules/ModuleManager.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/BFApplicationLoopSettings.h"
#include "Source/Brackenfold/FSMStates/BFShippedStateMachine.h"
#include "Source/Brackenfold/UI/BFMainScreenUI.h"

DECLARE_MODULE_FACTORY(RuntimeDesktopPlatform);

UToolsTestGameInstance::UToolsTestGameInstance()
{
	FullScreenHTMLUIClass = UToolsTestEmbedWebWidget::StaticClass();
}

UToolsTestWorkspaceState::UToolsTestWorkspaceState()
{
	UIMode = EFSMUIMode::ReplaceIfDifferent;
	UIWidgetClass = UBFMainScreenUI::StaticClass();
}

IMPLEMENT_CLASS(UToolsTestBrowserWidget, "/Script/BrackenfoldTests")
{
}

IMPLEMENT_CLASS(UToolsTestEmbedWebWidget, "/Script/BrackenfoldTests")
{
}

IMPLEMENT_CLASS(UToolsTestGameInstance, "/Script/BrackenfoldTests")
{
}

IMPLEMENT_CLASS(UToolsTestWorkspaceState, "/Script/BrackenfoldTests")
{
}

IMPLEMENT_CLASS(UToolsTestOtherWorkspaceState, "/Script/BrackenfoldTests")
{
}

StateMachineScene::StateMachineScene(std::string_view Flags)
	: FeatureFlags(Flags)
{
	// The save dialogs reach the recording shell through the desktop platform module.
	if (!FModuleManager::Get().IsModuleRegistered("RuntimeDesktopPlatform"))
	{
		// The module manager outlives a scene, so only the first scene of the process registers
		// the table.
		const FStaticModule Table[] = {BF_STATIC_MODULE(RuntimeDesktopPlatform, EModuleStartup::OnDemand)};
		FModuleManager::Get().RegisterStaticModules(Table);
	}
	// This trace is shared by all controllers; resetting it keeps one test's cursor out of the
	// next.
	ABFPlayerControllerV2::GetPreviousBroadcastTrace() = FBFCursorContext();
	FEngineLoopSettings Settings = MakeApplicationLoopSettings(&Clock);
	Settings.GameInstanceClass = UToolsTestGameInstance::StaticClass();
	Loop.Init(Settings);
	Controller = Cast<ABFPlayerControllerV2>(Loop.GetWorld()->GetFirstPlayerController());
	BFShippedStateMachine::Install(*Controller->FSMComponent);
	// As the page would once it has loaded.
	Controller->bIsInSuspense = false;
	Loop.GetViewportClient()->SetWindow(Window);
	if (UBFEmbedWebWidget* Widget = Machine()->FullScreenUI)
	{
		Browser = NewObject<UToolsTestBrowserWidget>(Widget);
		Widget->BrowserWidget = Browser;
	}
	// Must be read before the aliases are emptied on the next line.
	ShippedMainState = Machine()->StateAliases.begin()->Value.Get();
	Machine()->StateAliases.Empty();
	Machine()->StateAliases.Add("Main", UToolsTestWorkspaceState::StaticClass());
}

StateMachineScene::~StateMachineScene()
{
	// Runs before the members are destroyed, so the loop shuts down while the clock, dialogs and
	// window still exist.
	Loop.Exit();
}

void StateMachineScene::Frame(int32 Count)
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// The clock moves only here, ahead of the tick that measures it; Frame(60) is one second
		// of test time.
		Clock.Advance(1.0 / 60.0);
		Loop.Tick();
	}
}

void StateMachineScene::Key(const FKey& Key, EInputEvent Event)
{
	Loop.GetViewportClient()->InputKey(Key, Event);
	Frame();
}

void StateMachineScene::Action(FName Name, EInputEvent Event)
{
	Controller->InjectInputAction(Name, Event);
	Frame();
}

void StateMachineScene::MoveMouse(int32 X, int32 Y)
{
	Loop.GetViewportClient()->GetGameViewport()->SetMousePosition(FIntPoint(X, Y));
	Frame();
}

UUIFSM* StateMachineScene::Machine() const
{
	return Cast<UUIFSM>(Controller->FSMComponent->FSM.Get());
}

UFSMState* StateMachineScene::Current() const
{
	return Machine()->GetCurrentState();
}

UBFTuneables* StateMachineScene::Tuneables() const
{
	return Cast<UBFGameInstance>(Loop.GetWorld()->GetGameInstance())->TuneableDataAsset;
}
