/*
 * Keeps a list of rectangles with at most one slot per zone number, and answers which zone a point
 * falls in. SetWindowZone alone changes the list, while the hit test and the lookup read it. List
 * order is stacking order: the hit test walks it from the back, so the zone added last wins an
 * overlap.
 */
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebWindowZoneLayer.h"

#include "Platform/Framework/Desktop/Window.h"

#include <algorithm>

void SWebWindowZoneLayer::SetWindowZone(const std::shared_ptr<SWindow>& Window, int32 Zone, const FIntRect& Rect, bool bScaleByDpi)
{
	if (Window == nullptr)
	{
		return;
	}
	const double Scale = bScaleByDpi ? Window->GetDPIScaleFactor() : 1.0;
	const FVector2D Position(Rect.Min.X * Scale, Rect.Min.Y * Scale);
	// Widened before subtracting, since corners far apart on either side of 0 can overflow int32.
	const FVector2D Size((static_cast<int64>(Rect.Max.X) - Rect.Min.X) * Scale, (static_cast<int64>(Rect.Max.Y) - Rect.Min.Y) * Scale);
	// Only both extents 0 remove: a zone of zero width keeps its proxy, which no point hits.
	const bool bEmpty = Rect.Max.X == Rect.Min.X && Rect.Max.Y == Rect.Min.Y;

	const auto Found = std::find_if(ZoneSlots.begin(), ZoneSlots.end(), [Zone](const FZoneSlot& Slot) { return Slot.Zone == Zone; });
	if (Found != ZoneSlots.end())
	{
		if (bEmpty)
		{
			ZoneSlots.erase(Found);
			return;
		}
		// Updated in place, so a moved zone keeps its stacking position and its proxy.
		Found->Position = Position;
		Found->Size = Size;
		return;
	}
	if (!bEmpty)
	{
		ZoneSlots.push_back(FZoneSlot{Zone, Position, Size, std::make_shared<SWebWindowZoneProxy>(Zone, Window)});
	}
}

int32 SWebWindowZoneLayer::GetWindowZoneOverrideAt(FVector2D Point) const
{
	for (auto Slot = ZoneSlots.rbegin(); Slot != ZoneSlots.rend(); ++Slot)
	{
		const FVector2D End = Slot->Position + Slot->Size;
		// Half-open: a zone at X 0 with width 10 contains 0 but not 10, so adjoining zones never
		// both claim an edge.
		const bool bContains = Point.X >= Slot->Position.X && Point.X < End.X && Point.Y >= Slot->Position.Y && Point.Y < End.Y;
		// A proxy answering 0 does not decide; the ones below are asked.
		if (const int32 Answer = bContains ? Slot->Proxy->GetWindowZoneOverride() : EWindowZone::NotInWindow; Answer != EWindowZone::NotInWindow)
		{
			return Answer;
		}
	}
	return EWindowZone::NotInWindow;
}

const SWebWindowZoneLayer::FZoneSlot* SWebWindowZoneLayer::FindZone(int32 Zone) const
{
	const auto Found = std::find_if(ZoneSlots.begin(), ZoneSlots.end(), [Zone](const FZoneSlot& Slot) { return Slot.Zone == Zone; });
	// Points into the vector; adding or removing a zone can invalidate it.
	return Found != ZoneSlots.end() ? &*Found : nullptr;
}
