// FViewport: the game's drawing surface: its size in pixels and the mouse position over it. The
// headless application has no window: sizes and mouse positions are set by the caller. Resizing
// broadcasts the process-wide resized event.
#pragma once

#include "Platform/Core/Delegates/MulticastDelegate.h"
#include "Platform/Core/Math/IntPoint.h"

class FViewport
{
public:
	FIntPoint GetSizeXY() const { return SizeXY; }
	void SetSizeXY(FIntPoint NewSize);

	int32 GetMouseX() const { return MousePosition.X; }
	int32 GetMouseY() const { return MousePosition.Y; }
	bool HasMouse() const { return bHasMouse; }
	void SetMousePosition(FIntPoint Position);
	// The mouse left the viewport.
	void ClearMousePosition() { bHasMouse = false; }

	// (viewport, unused) after every size change.
	static TMulticastDelegate<void(FViewport*, uint32)>& ViewportResizedEvent();

private:
	FIntPoint SizeXY{1280, 720};
	FIntPoint MousePosition;
	bool bHasMouse = false;
};
