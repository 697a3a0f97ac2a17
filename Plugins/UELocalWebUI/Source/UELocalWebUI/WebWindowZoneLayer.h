// SWebWindowZoneLayer: the layer above the page on which the page's window chrome is placed, one
// proxy per reported zone number. It undoes the application's DPI scaling, so its positions are
// device pixels of the browser, from its top left; the layer itself takes no hits, its proxies do.
// Game thread only.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/IntRect.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Slate/Widget.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebWindowZoneProxy.h"

#include <memory>
#include <vector>

class SWindow;

class SWebWindowZoneLayer : public SWidget
{
public:
	// One proxy's place on the layer.
	struct FZoneSlot
	{
		int32 Zone = EWindowZone::NotInWindow;
		FVector2D Position;
		FVector2D Size;
		std::shared_ptr<SWebWindowZoneProxy> Proxy;
	};

	// Places the zone's proxy at the rectangle, moves the one there is, or removes it when both
	// extents are 0; with bScaleByDpi the page's pixels are scaled by the window's DPI. Nothing
	// without a window: the page reports again later.
	void SetWindowZone(const std::shared_ptr<SWindow>& Window, int32 Zone, const FIntRect& Rect, bool bScaleByDpi);
	// The first answer other than 0 of the proxies containing the point (device pixels of the
	// browser), topmost first; 0, no override, where there is none.
	int32 GetWindowZoneOverrideAt(FVector2D Point) const;

	// Null when the zone has no proxy.
	const FZoneSlot* FindZone(int32 Zone) const;
	// In the order they are drawn, the later above.
	const std::vector<FZoneSlot>& GetZoneSlots() const { return ZoneSlots; }

private:
	std::vector<FZoneSlot> ZoneSlots;
};
