// FBFProductSnapBlinks: the product instances snapped or unsnapped lately, and how long each blinks.
// A key blinks while the time since its snap is not past its settings' duration.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Source/Brackenfold/Data/Structures/BFDisplayRecords.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"

#include <optional>

struct FBFRecentProductSnap
{
	double Time = 0.0;
	bool bSnapped = false;
};

struct FBFProductSnapBlinks
{
	TMap<FBFProductInstanceKey, FBFRecentProductSnap> RecentSnaps;
	FBFBlinkSettings SnapSettings;
	FBFBlinkSettings UnsnapSettings;

	[[nodiscard]] const FBFBlinkSettings& SettingsOf(const FBFRecentProductSnap& Snap) const { return Snap.bSnapped ? SnapSettings : UnsnapSettings; }
	// The seconds since the key's snap, in single precision, while it still blinks.
	[[nodiscard]] std::optional<float> FindBlinkElapsed(double Now, const std::optional<FBFProductInstanceKey>& Key) const
	{
		const FBFRecentProductSnap* Snap = Key.has_value() ? RecentSnaps.Find(*Key) : nullptr;
		if (Snap == nullptr)
		{
			return std::nullopt;
		}
		const float Elapsed = static_cast<float>(Now - Snap->Time);
		return Elapsed <= SettingsOf(*Snap).BlinkDuration ? std::optional<float>(Elapsed) : std::nullopt;
	}
};
