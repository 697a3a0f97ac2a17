// UGameViewportClient: the game's side of the viewport. It ticks after the world each frame, hands
// viewport input to the first player controller (in every input mode), reports the
// viewport size, mouse position, DPI scale and cursor, and asks the engine to exit when its window
// is closed. Its viewport widget sits in that window and can hold the keyboard focus.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Engine/MouseCursor.h"
#include "Platform/Framework/Engine/Viewport.h"
#include "Platform/Framework/Input/InputCoreTypes.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <memory>
#include <vector>

class SViewport;
class SWindow;
class UGameInstance;
class UUserWidget;

class UGameViewportClient : public UObject
{
	DECLARE_CLASS(UGameViewportClient, UObject)

	UGameViewportClient();
	~UGameViewportClient() override;

	virtual void Init(UGameInstance* OwningGameInstance);
	virtual void Tick(float DeltaTime) { (void)DeltaTime; }
	virtual void Draw(FViewport* InViewport) { (void)InViewport; }
	// The first player controller's cursor while it shows one, else none; the default cursor
	// without a player.
	virtual EMouseCursor::Type GetCursor(FViewport* InViewport, int32 X, int32 Y);

	FViewport* GetGameViewport() const { return Viewport.get(); }
	void GetViewportSize(FVector2D& OutSize) const;
	// False while the mouse is not over the viewport.
	bool GetMousePosition(FVector2D& OutPosition) const;
	// 1.0 without a native window.
	float GetDPIScale() const;

	// Input as a window would deliver it.
	virtual bool InputKey(const FKey& Key, EInputEvent Event, float AmountDepressed = 1.0f);
	virtual bool InputAxis(const FKey& Key, float Delta);
	// The viewport's window was closed: the engine ends ("window_close").
	virtual void CloseRequested(FViewport* InViewport);

	// The window the viewport is shown in; null until the engine gives it one or once it is gone.
	std::shared_ptr<SWindow> GetWindow() const { return Window.lock(); }
	// Destroying the given window then ends the game through CloseRequested.
	void SetWindow(const std::shared_ptr<SWindow>& InWindow);
	// The widget that shows the viewport in its window.
	const std::shared_ptr<SViewport>& GetGameViewportWidget() const { return ViewportWidget; }

	// The widgets shown over the viewport, from the lowest Z-order up; equal orders keep the order
	// they were added in. Adding a shown widget again moves it.
	void AddViewportWidgetContent(UUserWidget* Widget, int32 ZOrder);
	void RemoveViewportWidgetContent(UUserWidget* Widget);
	const std::vector<TObjectPtr<UUserWidget>>& GetViewportWidgets() const { return ViewportWidgets; }

	UGameInstance* GetGameInstance() const { return GameInstance; }
	UWorld* GetWorld() const override;

	TObjectPtr<UGameInstance> GameInstance;

private:
	void HandleWindowClosed(const std::shared_ptr<SWindow>& ClosedWindow);

	std::unique_ptr<FViewport> Viewport;
	std::shared_ptr<SViewport> ViewportWidget;
	std::weak_ptr<SWindow> Window;
	std::vector<TObjectPtr<UUserWidget>> ViewportWidgets;
};
