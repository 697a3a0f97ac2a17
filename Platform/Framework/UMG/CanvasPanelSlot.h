// UCanvasPanelSlot: a child of a canvas panel, placed at a position in the panel's local space.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/UMG/PanelSlot.h"

class UCanvasPanelSlot : public UPanelSlot
{
	DECLARE_CLASS(UCanvasPanelSlot, UPanelSlot)

public:
	void SetPosition(FVector2D InPosition) { Position = InPosition; }
	FVector2D GetPosition() const { return Position; }

	FVector2D Position = FVector2D(0.0, 0.0);
};
