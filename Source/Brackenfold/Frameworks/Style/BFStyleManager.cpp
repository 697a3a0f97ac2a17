#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"

#include "Platform/Object/Reflection/Registration.h"

void UBFStyleManager::SetIsDarkMode(bool bNewIsDarkMode)
{
	if (bNewIsDarkMode == bIsDarkMode)
	{
		return;
	}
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
	SetModelDisplayMode(
		ModelDisplayMode == EBFModelDisplayMode::Analytical ? EBFModelDisplayMode::Realistic : EBFModelDisplayMode::Analytical);
}

IMPLEMENT_CLASS(UBFStyleManager, "/Script/Brackenfold")
{
}
