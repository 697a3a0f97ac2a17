/*
 * Stores the viewport's size and mouse position, and announces real size changes only.
 */
#include "Platform/Framework/Engine/Viewport.h"

void FViewport::SetSizeXY(FIntPoint NewSize)
{
	if (NewSize == SizeXY)
	{
		return;
	}
	SizeXY = NewSize;
	// Sent after the size is stored, so listeners read the new one.
	ViewportResizedEvent().Broadcast(this, 0);
}

void FViewport::SetMousePosition(FIntPoint Position)
{
	MousePosition = Position;
	bHasMouse = true;
}

TMulticastDelegate<void(FViewport*, uint32)>& FViewport::ViewportResizedEvent()
{
	static TMulticastDelegate<void(FViewport*, uint32)>* Event = new TMulticastDelegate<void(FViewport*, uint32)>();
	return *Event;
}
