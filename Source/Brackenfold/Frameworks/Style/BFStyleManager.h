// UBFStyleManager: the current look of the model: dark mode and the model display mode.
#pragma once

#include "Platform/Object/Object.h"
#include "Source/Brackenfold/Enums/BFModelDisplayMode.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

class UBFStyleManager : public UObject
{
	DECLARE_CLASS(UBFStyleManager, UObject)

public:
	// Each setter broadcasts only a change.
	void SetIsDarkMode(bool bNewIsDarkMode);
	bool IsDarkMode() const { return bIsDarkMode; }
	void SetModelDisplayMode(EBFModelDisplayMode NewMode);
	// Switches between Analytical and Realistic.
	void ToggleModelDisplayMode();
	EBFModelDisplayMode GetModelDisplayMode() const { return ModelDisplayMode; }

	TBFNamedEvent<bool> OnDarkModeChanged;
	TBFNamedEvent<EBFModelDisplayMode> OnModelDisplayModeChanged;

private:
	bool bIsDarkMode = false;
	EBFModelDisplayMode ModelDisplayMode = EBFModelDisplayMode::Analytical;
};
