// FPreLoadSettingsContainer: the image brushes pre-load screens paint, registered by name with
// their image file and size. Lookups may come from any thread; one lock guards the table.
#pragma once

#include "Platform/Core/Math/Vector2D.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

struct FPreLoadBrush
{
	std::string ImagePath;
	FVector2D Size;
	// False when the image file could not be read: such a brush draws nothing.
	bool bHasImage = false;
};

class FPreLoadSettingsContainer
{
public:
	static FPreLoadSettingsContainer& Get();

	// Brushes added while loading is off are not kept.
	void SetShouldLoadBrushes(bool bShouldLoad);
	void AddBrush(const std::string& Name, const std::string& ImagePath, FVector2D Size);
	std::optional<FPreLoadBrush> GetBrush(const std::string& Name) const;
	void Reset();

private:
	mutable std::mutex Lock;
	std::map<std::string, FPreLoadBrush> Brushes;
	bool bShouldLoadBrushes = false;
};
