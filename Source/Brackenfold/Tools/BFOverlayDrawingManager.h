// FBFOverlayDrawingManager: the tools manager's tool overlays, one set of lines per overlay kind
// (kind 0 the plumb-bob lines, kind 1 the extended plumb-bob lines, ...). A refresh re-evaluates
// every kind in order; what draws a kind listens to OnRefreshOverlay.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/MulticastDelegate.h"
#include "Platform/Core/Math/Vector.h"

#include <array>
#include <utility>
#include <vector>

struct FBFOverlayDrawingManager
{
	static constexpr int32 NumOverlayKinds = 14;
	using FOverlayLines = std::vector<std::pair<FVector, FVector>>;

	// Replaces the lines of one kind; a kind out of range changes nothing.
	void SetOverlayLines(int32 Kind, FOverlayLines Lines);
	const FOverlayLines& GetOverlayLines(int32 Kind) const;
	// Every kind, 0 to 13 in order.
	void RefreshAllOverlays();

	TMulticastDelegate<void(int32)> OnRefreshOverlay;

private:
	std::array<FOverlayLines, NumOverlayKinds> Lines;
};
