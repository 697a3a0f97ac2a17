// UBFStyleManager: the current look of the model: dark mode, the model display mode and the theme
// that follows from dark mode.
#pragma once

#include "Platform/Object/Object.h"
#include "Source/Brackenfold/Enums/BFModelDisplayMode.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

struct FBFTheme;

class UBFStyleManager : public UObject
{
	DECLARE_CLASS(UBFStyleManager, UObject)

public:
	// Each setter broadcasts only a change.
	void SetIsDarkMode(bool bNewIsDarkMode);
	bool IsDarkMode() const { return bIsDarkMode; }
	bool GetIsDarkMode() const { return bIsDarkMode; }
	void SetModelDisplayMode(EBFModelDisplayMode NewMode);
	// Analytical becomes Realistic, any other mode Analytical; broadcasts every time.
	void ToggleModelDisplayMode();
	// The tuneables' dark or light theme, the tuneables reached through the world's game instance;
	// the default theme while there is none.
	const FBFTheme& GetTheme() const;
	EBFModelDisplayMode GetModelDisplayMode() const { return ModelDisplayMode; }

	TBFNamedEvent<bool> OnDarkModeChanged;
	TBFNamedEvent<EBFModelDisplayMode> OnModelDisplayModeChanged;

private:
	bool bIsDarkMode = false;
	EBFModelDisplayMode ModelDisplayMode = EBFModelDisplayMode::Analytical;
};
