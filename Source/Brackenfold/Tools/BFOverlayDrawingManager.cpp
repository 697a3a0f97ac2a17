#include "Source/Brackenfold/Tools/BFOverlayDrawingManager.h"

void FBFOverlayDrawingManager::SetOverlayLines(int32 Kind, FOverlayLines NewLines)
{
	if (Kind >= 0 && Kind < NumOverlayKinds)
	{
		Lines[static_cast<std::size_t>(Kind)] = std::move(NewLines);
	}
}

const FBFOverlayDrawingManager::FOverlayLines& FBFOverlayDrawingManager::GetOverlayLines(int32 Kind) const
{
	static const FOverlayLines None;
	return Kind >= 0 && Kind < NumOverlayKinds ? Lines[static_cast<std::size_t>(Kind)] : None;
}

void FBFOverlayDrawingManager::RefreshAllOverlays()
{
	for (int32 Kind = 0; Kind < NumOverlayKinds; ++Kind)
	{
		OnRefreshOverlay.Broadcast(Kind);
	}
}
