/*
 * Lets a state reach the objects around it through chained getters. The controller comes from the
 * outer chain and is cached; the pawn, data owner, tools manager and input component are read from
 * it, and the project, broker and focus manager from those. A null at one link comes out as null
 * at the end, so a caller need test only the final result. The tuneables, the viewport client and
 * the input modes go through the world instead, and the page through the owning machine.
 */
#include "Source/Brackenfold/FSMStates/BaseUIFSMState.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Framework/Engine/GameInstance.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/FSMStates/UIFSM.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/BFMainScreenUI.h"
#include "Source/Brackenfold/UI/Controllers/BFBindingsController.h"

namespace
{
APlayerController* FirstPlayerController(const UObject& State)
{
	UWorld* World = State.GetWorld();
	return World != nullptr ? World->GetFirstPlayerController() : nullptr;
}
}

void UBaseUIFSMState::BeforeActive()
{
	UUIFSM* Machine = GetUIFSM();
	if (Machine == nullptr || UIMode == EFSMUIMode::NoChange)
	{
		return;
	}
	if (UIMode == EFSMUIMode::ReplaceIfDifferent)
	{
		UBFTopLevelHTMLUI* Current = Machine->GetCurrentUI();
		// The classes are compared by identity, so a page of a subclass of UIWidgetClass counts as
		// different and is replaced.
		if (Current != nullptr && Current->GetClass() == UIWidgetClass.Get())
		{
			return;
		}
		// A null or abstract class cannot give a page, so it falls through to ClearCurrentUI
		// below, just as a mode other than the two tested above does.
		if (UClass* PageClass = UIWidgetClass.Get(); PageClass != nullptr && !PageClass->HasAnyClassFlags(CLASS_Abstract))
		{
			Machine->ShowUI(NewObject<UBFTopLevelHTMLUI>(Machine, PageClass));
			return;
		}
	}
	Machine->ClearCurrentUI();
}

ABFPlayerControllerV2* UBaseUIFSMState::GetBFPlayerController()
{
	if (CachedPlayerController != nullptr)
	{
		return CachedPlayerController;
	}
	// The walk starts at the outer, not at the state itself, and stops at the nearest match. Only
	// a hit is stored, so a failed search is repeated on the next call. A stored controller is
	// returned without another look at the chain, even if the state's outer has changed since.
	for (UObject* Outer = GetOuter(); Outer != nullptr; Outer = Outer->GetOuter())
	{
		if (auto* Controller = Cast<ABFPlayerControllerV2>(Outer))
		{
			CachedPlayerController = Controller;
			return Controller;
		}
	}
	return nullptr;
}

ABFCameraPawn* UBaseUIFSMState::GetBFCameraPawn()
{
	ABFPlayerControllerV2* Controller = GetBFPlayerController();
	return Controller != nullptr ? Controller->GetPawn<ABFCameraPawn>() : nullptr;
}

UBFCameraControlComponent* UBaseUIFSMState::GetCameraControl()
{
	ABFCameraPawn* Pawn = GetBFCameraPawn();
	return Pawn != nullptr ? Pawn->ControlComponent.Get() : nullptr;
}

UBFDataOwner* UBaseUIFSMState::GetDataOwner()
{
	ABFPlayerControllerV2* Controller = GetBFPlayerController();
	return Controller != nullptr ? Controller->ProjectDataOwner.Get() : nullptr;
}

UBFToolsManagerComponent* UBaseUIFSMState::GetToolsManager()
{
	ABFPlayerControllerV2* Controller = GetBFPlayerController();
	return Controller != nullptr ? Controller->ToolsManager.Get() : nullptr;
}

UBFFocusManager* UBaseUIFSMState::GetFocusManager()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	return Tools != nullptr ? Tools->FocusManager.Get() : nullptr;
}

UBFProjectData* UBaseUIFSMState::GetProjectData()
{
	UBFDataOwner* Owner = GetDataOwner();
	return Owner != nullptr ? Owner->ProjectData.Get() : nullptr;
}

UBFDataObjectChangeBroker* UBaseUIFSMState::GetChangeBroker()
{
	UBFDataOwner* Owner = GetDataOwner();
	return Owner != nullptr ? Owner->Broker.Get() : nullptr;
}

UBFDesignCanvas* UBaseUIFSMState::GetFocusedDesignCanvas()
{
	UBFDataOwner* Owner = GetDataOwner();
	// The focus manager is asked of the data owner here, while GetFocusManager in this class reads
	// it from the tools manager. A missing owner leaves both pointers null, so the one test below
	// covers it too.
	UBFFocusManager* Focus = Owner != nullptr ? Owner->GetFocusManager() : nullptr;
	UBFProjectData* Project = Owner != nullptr ? Owner->ProjectData.Get() : nullptr;
	if (Focus == nullptr || Project == nullptr)
	{
		return nullptr;
	}
	// The root focus can be another kind of object than a design option; the cast then yields
	// null, and so does the function.
	auto* Option = Cast<UBFTopLevelDesignOptionData>(Focus->GetFocusChain(Project).GetRootFocus(Project));
	return Option != nullptr ? Option->Canvas.Get() : nullptr;
}

UInputComponent* UBaseUIFSMState::GetInputComponent()
{
	ABFPlayerControllerV2* Controller = GetBFPlayerController();
	return Controller != nullptr ? Controller->InputComponent.Get() : nullptr;
}

UBFTuneables* UBaseUIFSMState::GetTuneables() const
{
	// Going through the world keeps this usable for a state that has no player controller in its
	// outer chain.
	UWorld* World = GetWorld();
	auto* GameInstance = World != nullptr ? Cast<UBFGameInstance>(World->GetGameInstance()) : nullptr;
	return GameInstance != nullptr ? GameInstance->TuneableDataAsset.Get() : nullptr;
}

UBFGameViewportClient* UBaseUIFSMState::GetViewportClient() const
{
	UWorld* World = GetWorld();
	UGameInstance* GameInstance = World != nullptr ? World->GetGameInstance() : nullptr;
	return GameInstance != nullptr ? Cast<UBFGameViewportClient>(GameInstance->GetGameViewportClient()) : nullptr;
}

UUIFSM* UBaseUIFSMState::GetUIFSM() const
{
	// Only the direct outer is examined, unlike the climb in GetBFPlayerController. A state nested
	// any deeper gets null here, and its BeforeActive then leaves the page alone.
	return Cast<UUIFSM>(GetOuter());
}

UBFMainScreenUI* UBaseUIFSMState::GetMainScreenUI() const
{
	UUIFSM* Machine = GetUIFSM();
	return Machine != nullptr ? Cast<UBFMainScreenUI>(Machine->GetCurrentUI()) : nullptr;
}

std::shared_ptr<UBFBindingsController> UBaseUIFSMState::FindControllerByTypeName(std::string_view TypeName) const
{
	UBFMainScreenUI* Page = GetMainScreenUI();
	if (Page == nullptr)
	{
		return nullptr;
	}
	for (const TObjectPtr<UBFBindingsControllerWrapper>& Wrapper : Page->Controllers)
	{
		// Empty wrappers and wrappers without a controller are skipped. The shared pointer is
		// copied, so the controller handed back stays alive for the caller even if the page lets
		// go of it.
		std::shared_ptr<UBFBindingsController> Controller = Wrapper != nullptr ? Wrapper->Controller : nullptr;
		if (Controller != nullptr && FStringUtils::Equals(Controller->GetTypeName(), TypeName, ESearchCase::IgnoreCase))
		{
			return Controller;
		}
	}
	return nullptr;
}

void UBaseUIFSMState::SetInputModeGameplay()
{
	// This takes the world's first player controller, not the cached one from the outer chain, so
	// the controller may be of any class.
	APlayerController* Controller = FirstPlayerController(*this);
	if (Controller == nullptr)
	{
		return;
	}
	Controller->SetInputMode(EInputMode::GameOnly);
	Controller->SetShowMouseCursor(false);
	// Without a pawn the input mode and the cursor have still changed; only this last step is
	// skipped, and a pawn possessed later is not touched by this call.
	if (APawn* Pawn = Controller->GetPawn())
	{
		Pawn->EnableInput(Controller);
	}
}

// Sets the same things as SetInputModeGameplay to their opposites, so whichever of the two ran
// last decides the mode, the cursor and the current pawn's input.
void UBaseUIFSMState::SetInputModeUI()
{
	APlayerController* Controller = FirstPlayerController(*this);
	if (Controller == nullptr)
	{
		return;
	}
	Controller->SetInputMode(EInputMode::UIOnly);
	Controller->SetShowMouseCursor(true);
	if (APawn* Pawn = Controller->GetPawn())
	{
		Pawn->DisableInput(Controller);
	}
}

IMPLEMENT_CLASS(UBaseUIFSMState, "/Script/Brackenfold")
{
	// These flags let the editor set the two page properties while Blueprints can only read them;
	// the cached controller further down is registered without flags.
	Class.Property("UIMode", &ThisClass::UIMode, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("UIWidgetClass", &ThisClass::UIWidgetClass, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("CachedPlayerController", &ThisClass::CachedPlayerController);
	Class.Function("GetBFCameraPawn", &ThisClass::GetBFCameraPawn, {}, FUNC_BlueprintCallable);
	Class.Function("GetBFPlayerController", &ThisClass::GetBFPlayerController, {}, FUNC_BlueprintCallable);
	Class.Function("SetInputModeGameplay", &ThisClass::SetInputModeGameplay, {}, FUNC_BlueprintCallable);
	Class.Function("SetInputModeUI", &ThisClass::SetInputModeUI, {}, FUNC_BlueprintCallable);
}
