/*
 * Shows the radial menu while the state is active and turns its buttons into state changes. Entry
 * flushes held keys, announces the menu and binds the controller's delegates; StateReady then
 * sends the cursor position at which the ring opens. A tool button runs HandleChangeState with the
 * class bound to it, while Escape and the page's hide event return to the parent. Leaving
 * announces the close, hides the ring and unbinds the delegates.
 */
#include "Source/Brackenfold/FSMStates/BFFSMRadialMenuState.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Framework/Input/PlayerInput.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/FSMStates/BFFSMBuildingSpineDrawingState.h"
#include "Source/Brackenfold/FSMStates/BFFSMGuideToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMJoinToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMeasureToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMirrorState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMoveState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPerimeterMassDrawingState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPointEditState.h"
#include "Source/Brackenfold/FSMStates/BFFSMRotateState.h"
#include "Source/Brackenfold/FSMStates/BFFSMScaleState.h"
#include "Source/Brackenfold/FSMStates/BFFSMSplitToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMWallCorridorDrawingState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/BFFSMDeckPartitionState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMDeckPolylineDrawingState.h"
#include "Source/Brackenfold/UI/Controllers/BFRadialMenuController.h"
#include "Source/Brackenfold/Utils/BFDesktopUtils.h"

namespace
{
// The key under which FindController looks the controller up, so it must match the name the
// controller is registered with.
constexpr const char* RadialMenuControllerName = "FBFRadialMenuController";

using FSlot = TDelegate<void()> FBFRadialMenuController::*;
// One row of the button table: the controller delegate that a button fires and the state it leads
// to.
struct FToolChoice
{
	// A pointer to member, so the table names the delegate without needing a controller until the
	// binding loop applies it.
	FSlot Slot;
	// A function rather than a class pointer, so the class is asked for only when the row is
	// bound.
	UClass* (*StateClass)();
};
}

std::shared_ptr<FBFRadialMenuController> UBFFSMRadialMenuState::FindRadialMenuController() const
{
	// Looked up on each use instead of being stored, so every caller has to cope with null.
	return FindController<FBFRadialMenuController>(RadialMenuControllerName);
}

void UBFFSMRadialMenuState::BeforeActive()
{
	Super::BeforeActive();
	ABFPlayerControllerV2* Controller = GetBFPlayerController();
	if (UPlayerInput* Input = Controller != nullptr ? Controller->GetPlayerInput() : nullptr)
	{
		// Held keys are forgotten before BindInputs adds the Escape binding, so that none of them
		// stays down while the page has the mouse.
		Input->FlushPressedKeys();
	}
	if (auto Menu = FindRadialMenuController())
	{
		Menu->OnRadialMenuShown.ExecuteIfBound();
	}
	BindInputs();
}

void UBFFSMRadialMenuState::StateReady()
{
	const ABFPlayerControllerV2* Controller = GetBFPlayerController();
	auto Menu = FindRadialMenuController();
	// Without a controller there is no cursor position, and without a menu nobody to send it to,
	// so the ring is not shown.
	if (Controller == nullptr || Menu == nullptr)
	{
		return;
	}
	const UBFGameViewportClient* Viewport = GetViewportClient();
	const std::shared_ptr<SWindow> Window = Viewport != nullptr ? Viewport->GetWindow() : nullptr;
	Menu->SendShowRadial(BFDesktopUtils::ApplyInverseDpiScale(Controller->LastMouseTrace.ScreenPosition, Window));
}

void UBFFSMRadialMenuState::AfterInactive()
{
	Super::AfterInactive();
	if (auto Menu = FindRadialMenuController())
	{
		// The hidden notice pairs with the shown notice in BeforeActive and goes out while the
		// delegates are still bound.
		Menu->OnRadialMenuHidden.ExecuteIfBound();
		Menu->SendHideRadial();
	}
	UnbindInputs();
}

void UBFFSMRadialMenuState::BindInputs()
{
	Super::BindInputs();
	if (UInputComponent* Input = GetInputComponent())
	{
		Input->BindAction(BFInputActions::EscapeAction, IE_Released, this, &ThisClass::HandleReturnToParent);
	}
	BindRadialMenuEvents();
}

void UBFFSMRadialMenuState::UnbindInputs()
{
	Super::UnbindInputs();
	UnbindRadialMenuEvents();
}

// "duplicate" and "isolate" have no native action: the page may send them and nothing happens.
void UBFFSMRadialMenuState::BindRadialMenuEvents()
{
	auto Menu = FindRadialMenuController();
	if (Menu == nullptr)
	{
		return;
	}
	using M = FBFRadialMenuController;
	// These delegates hold one binding each, so binding again replaces the old one and does not
	// add a second call.
	Menu->OnHideRadial.BindUObject(this, &ThisClass::HandleReturnToParent);
	// A new tool button needs only a row here. The OnRotate row, for example, makes that button
	// call HandleChangeState with the class of UBFFSMRotateState.
	const FToolChoice Choices[] = {
		{&M::OnDrawSpine, &UBFFSMBuildingSpineDrawingState::StaticClass},
		{&M::OnDrawPerimeter, &UBFFSMPerimeterMassDrawingState::StaticClass},
		{&M::OnPointEdit, &UBFFSMPointEditState::StaticClass},
		{&M::OnDrawCorridor, &UBFFSMWallCorridorDrawingState::StaticClass},
		{&M::OnTranslate, &UBFFSMMoveState::StaticClass},
		{&M::OnRotate, &UBFFSMRotateState::StaticClass},
		{&M::OnScale, &UBFFSMScaleState::StaticClass},
		{&M::OnMirror, &UBFFSMMirrorState::StaticClass},
		{&M::OnMeasure, &UBFFSMMeasureToolState::StaticClass},
		{&M::OnGuide, &UBFFSMGuideToolState::StaticClass},
		{&M::OnJoin, &UBFFSMJoinToolState::StaticClass},
		{&M::OnSplit, &UBFFSMSplitToolState::StaticClass},
		{&M::OnDrawDeckPartition, &UBFFSMDeckPartitionState::StaticClass},
		{&M::OnDrawDeckPolyline, &UBFFSMDeckPolylineDrawingState::StaticClass},
	};
	// The slots take no arguments, so the state class is fixed at binding time and delivered as
	// the handler's parameter. That lets one handler serve all the rows.
	for (const FToolChoice& Choice : Choices)
	{
		((*Menu).*Choice.Slot).BindUObject(this, &ThisClass::HandleChangeState, Choice.StateClass());
	}
	// Kept out of the table because it acts on the selection and names no state to change to.
	Menu->OnWeldCut.BindUObject(this, &ThisClass::HandleWeldOrCut);
}

void UBFFSMRadialMenuState::UnbindRadialMenuEvents()
{
	if (auto Menu = FindRadialMenuController())
	{
		// The controller drops its own bindings, so the table in BindRadialMenuEvents needs no
		// counterpart here.
		Menu->UnbindDataEvents();
	}
}

void UBFFSMRadialMenuState::HandleChangeState(UClass* StateClass)
{
	// The tool state replaces the menu instead of becoming its child, so it does not return to the
	// menu. It gets no user data.
	ChangeState(StateClass, nullptr);
}

IMPLEMENT_CLASS(UBFFSMRadialMenuState, "/Script/Brackenfold")
{
}
