/*
 * Holds two independent look settings, dark mode and model display mode, and announces them
 * through named events. The theme is not stored: GetTheme looks it up on each call, so it follows
 * the current dark mode flag.
 */
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Data/BFTuneables.h"

void UBFStyleManager::SetIsDarkMode(bool bNewIsDarkMode)
{
	if (bNewIsDarkMode == bIsDarkMode)
	{
		return;
	}
	// Stored before the broadcast, so a listener that calls IsDarkMode or GetTheme already gets
	// the new state.
	bIsDarkMode = bNewIsDarkMode;
	OnDarkModeChanged.Broadcast("UBFStyleManager::SetIsDarkMode::OnDarkModeChanged", bIsDarkMode);
}

void UBFStyleManager::SetModelDisplayMode(EBFModelDisplayMode NewMode)
{
	if (NewMode == ModelDisplayMode)
	{
		return;
	}
	ModelDisplayMode = NewMode;
	OnModelDisplayModeChanged.Broadcast("UBFStyleManager::SetModelDisplayMode::OnModelDisplayModeChanged", ModelDisplayMode);
}

void UBFStyleManager::ToggleModelDisplayMode()
{
	ModelDisplayMode = ModelDisplayMode == EBFModelDisplayMode::Analytical ? EBFModelDisplayMode::Realistic : EBFModelDisplayMode::Analytical;
	OnModelDisplayModeChanged.Broadcast("UBFStyleManager::SetModelDisplayMode::OnModelDisplayModeChanged", ModelDisplayMode);
}

const FBFTheme& UBFStyleManager::GetTheme() const
{
	const UWorld* World = GetWorld();
	const UBFGameInstance* GameInstance = World != nullptr ? Cast<UBFGameInstance>(World->GetGameInstance()) : nullptr;
	const UBFTuneables* Tuneables = GameInstance != nullptr ? GameInstance->TuneableDataAsset.Get() : nullptr;
	if (Tuneables == nullptr)
	{
		// Static because a reference is returned and must outlive the call. Dark mode makes no
		// difference to this fallback.
		static const FBFTheme DefaultTheme;
		return DefaultTheme;
	}
	return bIsDarkMode ? Tuneables->GetDarkMode() : Tuneables->GetLightMode();
}

IMPLEMENT_CLASS(UBFStyleManager, "/Script/Brackenfold")
{
}
