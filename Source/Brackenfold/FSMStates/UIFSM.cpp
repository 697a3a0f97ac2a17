/*
 * Puts the full-screen web widget in the viewport before the state machine starts, then keeps the
 * current page object and the widget in step. ShowUI and ClearCurrentUI change both, and they test
 * the widget with IsValid because it may never have been made or may already be destroyed.
 */
#include "Source/Brackenfold/FSMStates/UIFSM.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/UI/BFEmbedWebWidget.h"
#include "Source/Brackenfold/UI/BFTopLevelHTMLUI.h"

namespace
{
constexpr int32 FullScreenUIZOrder = 100;
}

void UUIFSM::Init()
{
	UWorld* World = GetWorld();
	auto* GameInstance = World != nullptr ? Cast<UBFGameInstance>(World->GetGameInstance()) : nullptr;
	if (GameInstance != nullptr && GameInstance->FullScreenHTMLUIClass.Get() != nullptr)
	{
		if (auto* Widget = Cast<UBFEmbedWebWidget>(CreateWidget(World, GameInstance->FullScreenHTMLUIClass.Get())))
		{
			Widget->Rename("WebEmbedWidget");
			FullScreenUI = Widget;
			// Set before the widget enters the viewport, so that it knows its machine by the time
			// it is shown.
			Widget->FSMOwner = this;
			Widget->AddToViewport(FullScreenUIZOrder);
		}
	}
	// Runs last, so that the widget exists before any initial state is made or the startup state
	// requested.
	Super::Init();
}

void UUIFSM::ShowUI(UBFTopLevelHTMLUI* NewUI)
{
	CurrentUI = NewUI;
	if (IsValid(FullScreenUI.Get()))
	{
		FullScreenUI->SetActiveUI(NewUI);
	}
}

void UUIFSM::ClearCurrentUI()
{
	if (IsValid(FullScreenUI.Get()))
	{
		FullScreenUI->SetActiveUI(nullptr);
	}
	CurrentUI = nullptr;
}

IMPLEMENT_CLASS(UUIFSM, "/Script/Brackenfold")
{
	Class.Property("FullScreenUI", &ThisClass::FullScreenUI);
	Class.Property("CurrentUI", &ThisClass::CurrentUI, CPF_Transient | CPF_Protected);
	Class.Function("GetCurrentUI", &ThisClass::GetCurrentUI, {}, FUNC_BlueprintCallable | FUNC_BlueprintPure);
}
