// A top-level window of the application; it may or may not have a native window behind it. It
// keeps its place on the desktop, whether it is shown and its render opacity; a headless run only
// records them. Closing it (the system's close button, the page's) asks its request-destroy
// override when one is bound, else destroys it.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Desktop/GenericWindow.h"
#include "Platform/Framework/Slate/Widget.h"

#include <memory>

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
	FVector2D Position = FVector2D(0.0, 0.0);
	FVector2D Size = FVector2D(1280.0, 720.0);
	float RenderOpacity = 1.0f;
	bool bVisible = true;
	bool bDestroyed = false;
};
