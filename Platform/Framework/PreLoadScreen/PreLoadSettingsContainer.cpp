/*
 * Keeps one process-wide table of named brushes, filled only while loading is switched on and read
 * back as copies, with one mutex held for each access to the table or the switch.
 */
#include "Platform/Framework/PreLoadScreen/PreLoadSettingsContainer.h"

#include <filesystem>

FPreLoadSettingsContainer& FPreLoadSettingsContainer::Get()
{
	static FPreLoadSettingsContainer Container;
	return Container;
}

void FPreLoadSettingsContainer::SetShouldLoadBrushes(bool bShouldLoad)
{
	const std::lock_guard Guard(Lock);
	bShouldLoadBrushes = bShouldLoad;
}

void FPreLoadSettingsContainer::AddBrush(const std::string& Name, const std::string& ImagePath, FVector2D Size)
{
	// The error code overload turns a missing or unreadable file into false instead of an
	// exception, and the disk is queried before locking so other threads do not wait on it.
	std::error_code Error;
	const bool bHasImage = std::filesystem::is_regular_file(ImagePath, Error);
	const std::lock_guard Guard(Lock);
	if (bShouldLoadBrushes)
	{
		Brushes[Name] = FPreLoadBrush{ImagePath, Size, bHasImage};
	}
}

std::optional<FPreLoadBrush> FPreLoadSettingsContainer::GetBrush(const std::string& Name) const
{
	const std::lock_guard Guard(Lock);
	const auto Found = Brushes.find(Name);
	return Found != Brushes.end() ? std::optional(Found->second) : std::nullopt;
}

void FPreLoadSettingsContainer::Reset()
{
	const std::lock_guard Guard(Lock);
	Brushes.clear();
	bShouldLoadBrushes = false;
}
