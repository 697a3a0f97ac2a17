// A top-level window of the application; it may or may not have a native window behind it. It
// keeps its place on the desktop, whether it is shown, maximised or minimised, its window mode,
// its render opacity and the viewport widget it shows; a headless run only records them. Closing it (the system's close button, the page's) asks its request-destroy
// override when one is bound, else destroys it.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Desktop/GenericWindow.h"
#include "Platform/Framework/Slate/Widget.h"

#include <memory>

namespace EWindowMode
{
	enum Type : uint8
	{
		Fullscreen,
		WindowedFullscreen,
		Windowed,
	};
} // namespace EWindowMode

class SWindow : public SWidget
{
public:
	using FRequestDestroyWindowOverride = TDelegate<void(const std::shared_ptr<SWindow>&)>;
	using FOnWindowClosed = TDelegate<void(const std::shared_ptr<SWindow>&)>;

	SWindow() = default;
	explicit SWindow(std::shared_ptr<FGenericWindow> InNativeWindow)
		: NativeWindow(std::move(InNativeWindow))
	{
	}

	const std::shared_ptr<FGenericWindow>& GetNativeWindow() const { return NativeWindow; }
	void SetNativeWindow(std::shared_ptr<FGenericWindow> InNativeWindow) { NativeWindow = std::move(InNativeWindow); }

	FVector2D GetPositionInScreen() const { return Position; }
	FVector2D GetSizeInScreen() const { return Size; }
	void ReshapeWindow(FVector2D NewPosition, FVector2D NewSize);
	void ShowWindow() { bVisible = true; }
	void HideWindow() { bVisible = false; }
	bool IsVisible() const { return bVisible; }
	// Maximising or minimising replaces the other; restoring ends both.
	void Maximize();
	void Minimize();
	void Restore();
	bool IsWindowMaximized() const { return bMaximized; }
	bool IsWindowMinimized() const { return bMinimized; }
	EWindowMode::Type GetWindowMode() const { return WindowMode; }
	void SetWindowMode(EWindowMode::Type InWindowMode) { WindowMode = InWindowMode; }
	// The native window's DPI scale, 1 without one.
	float GetDPIScaleFactor() const { return NativeWindow ? NativeWindow->GetDPIScaleFactor() : 1.0f; }
	// The viewport widget the window shows, null for none.
	void SetViewport(const std::shared_ptr<SWidget>& InViewport) { Viewport = InViewport; }
	std::shared_ptr<SWidget> GetViewport() const { return Viewport.lock(); }
	void SetRenderOpacity(float InOpacity) { RenderOpacity = InOpacity; }
	float GetRenderOpacity() const { return RenderOpacity; }

	// Replaces what closing the window does; an unbound delegate restores destruction.
	void SetRequestDestroyWindowOverride(FRequestDestroyWindowOverride InOverride) { RequestDestroyOverride = std::move(InOverride); }
	const FRequestDestroyWindowOverride& GetRequestDestroyWindowOverride() const { return RequestDestroyOverride; }
	// The user asks to close the window.
	void RequestDestroyWindow();
	// Destroys the window now; the closed delegate runs once.
	void DestroyWindowImmediately();
	bool IsDestroyed() const { return bDestroyed; }
	void SetOnWindowClosed(FOnWindowClosed InOnClosed) { OnWindowClosed = std::move(InOnClosed); }

private:
	std::shared_ptr<SWindow> SharedThis();

	std::shared_ptr<FGenericWindow> NativeWindow;
	FRequestDestroyWindowOverride RequestDestroyOverride;
	FOnWindowClosed OnWindowClosed;
	std::weak_ptr<SWidget> Viewport;
	EWindowMode::Type WindowMode = EWindowMode::Windowed;
	bool bMaximized = false;
	bool bMinimized = false;
	FVector2D Position = FVector2D(0.0, 0.0);
	FVector2D Size = FVector2D(1280.0, 720.0);
	float RenderOpacity = 1.0f;
	bool bVisible = true;
	bool bDestroyed = false;
};
