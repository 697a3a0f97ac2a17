/*
 * Joins the game instance's first local player controller to the window on screen: input and
 * cursor queries go to that controller, and closing the window becomes an engine exit request. The
 * controller is looked up afresh on each call, so nothing here goes stale when the player changes.
 * Init supplies the game instance, and until then input is reported as unhandled. SetWindow hooks
 * up the window separately. The widgets over the viewport form one list that is kept sorted as
 * widgets are added.
 */
#include "Platform/Framework/Engine/GameViewportClient.h"

#include "Platform/Framework/Desktop/DesktopWindows.h"
#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Engine/GameInstance.h"
#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Platform/Framework/Slate/Viewport.h"
#include "Platform/Framework/UMG/UserWidget.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"

#include <algorithm>

IMPLEMENT_CLASS(UGameViewportClient, "/Script/Engine")
{
	Class.Flags(CLASS_Config | CLASS_Transient).Config("Engine").Within<UEngine>();
	Class.Property("GameInstance", &ThisClass::GameInstance, CPF_Transient);
	Class.Property("ViewportWidgets", &ThisClass::ViewportWidgets, CPF_Transient);
}

// Both objects exist from construction on, so the size and mouse queries use the viewport without
// a null check, even before Init or SetWindow.
UGameViewportClient::UGameViewportClient()
	: Viewport(std::make_unique<FViewport>())
	, ViewportWidget(std::make_shared<SViewport>())
{
}

UGameViewportClient::~UGameViewportClient() = default;

void UGameViewportClient::Init(UGameInstance* OwningGameInstance) { GameInstance = OwningGameInstance; }

UWorld* UGameViewportClient::GetWorld() const { return GameInstance ? GameInstance->GetWorld() : nullptr; }

EMouseCursor::Type UGameViewportClient::GetCursor(FViewport* InViewport, int32 X, int32 Y)
{
	(void)InViewport;
	(void)X;
	(void)Y;
	const APlayerController* Controller = GameInstance ? GameInstance->GetFirstLocalPlayerController() : nullptr;
	return Controller ? Controller->GetMouseCursor() : EMouseCursor::Default;
}

void UGameViewportClient::GetViewportSize(FVector2D& OutSize) const
{
	const FIntPoint Size = Viewport->GetSizeXY();
	OutSize = FVector2D(Size.X, Size.Y);
}

bool UGameViewportClient::GetMousePosition(FVector2D& OutPosition) const
{
	if (!Viewport->HasMouse())
	{
		// OutPosition keeps the caller's value here.
		return false;
	}
	OutPosition = FVector2D(Viewport->GetMouseX(), Viewport->GetMouseY());
	return true;
}

float UGameViewportClient::GetDPIScale() const
{
	const std::shared_ptr<SWindow> Window = FDesktopWindows::GetGameViewportWindow();
	const float Scale = Window && Window->GetNativeWindow() ? Window->GetNativeWindow()->GetDPIScaleFactor() : 1.0f;
	// The floor keeps the scale above zero, so a caller can divide by it.
	return std::max(Scale, 1e-8f);
}

bool UGameViewportClient::InputKey(const FKey& Key, EInputEvent Event, float AmountDepressed)
{
	// In every input mode: the mode decides who has the focus, and what the page widget does not
	// handle comes on to the viewport, as the engine's widgets pass unhandled input on.
	APlayerController* Controller = GameInstance ? GameInstance->GetFirstLocalPlayerController() : nullptr;
	return Controller != nullptr && Controller->InputKey(Key, Event, AmountDepressed);
}

bool UGameViewportClient::InputAxis(const FKey& Key, float Delta)
{
	APlayerController* Controller = GameInstance ? GameInstance->GetFirstLocalPlayerController() : nullptr;
	return Controller != nullptr && Controller->InputAxis(Key, Delta);
}

void UGameViewportClient::CloseRequested(FViewport* InViewport)
{
	(void)InViewport;
	RequestEngineExit("window_close");
}

void UGameViewportClient::SetWindow(const std::shared_ptr<SWindow>& InWindow)
{
	// Only a weak reference is kept, so the client does not keep the window alive. Passing null
	// just clears it.
	Window = InWindow;
	if (InWindow != nullptr)
	{
		InWindow->SetOnWindowClosed(SWindow::FOnWindowClosed::CreateUObject(this, &UGameViewportClient::HandleWindowClosed));
		InWindow->SetViewport(ViewportWidget);
	}
}

void UGameViewportClient::HandleWindowClosed(const std::shared_ptr<SWindow>& ClosedWindow)
{
	// A window that was replaced by a later SetWindow still has this handler bound, so only the
	// current window may end the game.
	if (ClosedWindow == Window.lock())
	{
		CloseRequested(Viewport.get());
	}
}

void UGameViewportClient::AddViewportWidgetContent(UUserWidget* Widget, int32 ZOrder)
{
	if (Widget == nullptr)
	{
		return;
	}
	// Removal comes first so that a widget already shown is moved, not listed twice. It must also
	// precede the new Z-order, since a changed order on a listed widget would break the sorting
	// that the search below relies on.
	RemoveViewportWidgetContent(Widget);
	Widget->ViewportZOrder = ZOrder;
	// Stops at the first strictly greater order, which puts the widget behind its equals. With
	// orders 0, 5, 5, 10 shown, a new 5 goes in just before the 10; with none greater it goes to
	// the end.
	const auto Above = std::find_if(ViewportWidgets.begin(), ViewportWidgets.end(),
		[ZOrder](const TObjectPtr<UUserWidget>& Shown) { return Shown && Shown->ViewportZOrder > ZOrder; });
	ViewportWidgets.insert(Above, Widget);
}

void UGameViewportClient::RemoveViewportWidgetContent(UUserWidget* Widget)
{
	// A widget that is not shown leaves the list as it was.
	std::erase_if(ViewportWidgets, [Widget](const TObjectPtr<UUserWidget>& Shown) { return Shown.Get() == Widget; });
}
