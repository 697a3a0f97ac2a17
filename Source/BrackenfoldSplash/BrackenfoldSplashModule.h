// The splash module: with the "-splash" switch, and unless the run cannot render, it shows the
// start-up splash over the main window (reshaped to a square in the middle of the work area) until
// start-up reports its end with SetProgress(1.0). The main window then returns to where it was and
// is shown again once the HTML application has loaded, or 61 frames later at the latest.
#pragma once

#include "Platform/Core/Delegates/DelegateHandle.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Core/String/Text.h"
#include "Platform/Framework/Modules/ModuleInterface.h"
#include "Platform/Framework/Slate/SlateApplication.h"

#include <memory>
#include <optional>

class FBFLaunchSplashScreen;

class FBrackenfoldSplashModule : public IModuleInterface
{
public:
	static constexpr const char* ModuleName = "BrackenfoldSplash";
	static constexpr double SplashSide = 768.0;

	~FBrackenfoldSplashModule() override;

	void StartupModule() override;
	void ShutdownModule() override {}

	// Clamped to 0..1; 1 ends the splash. Nothing while no splash is shown.
	void SetProgress(float Progress, std::optional<FText> Text = std::nullopt);

	// The splash square in the work area: 768 pixels a side or the work area's width or height where
	// that is smaller, centred, never left of or above the work area.
	static void ComputeSplashRect(const FSlateRect& WorkArea, FVector2D& OutPosition, FVector2D& OutSize);

	const std::shared_ptr<FBFLaunchSplashScreen>& GetSplashScreen() const { return SplashScreen; }
	// Whether the main window is still waiting for the page after the splash ended.
	bool IsFinishing() const { return FinishingTicker != 0; }

private:
	void Finish();
	void CloseTransition();

	FVector2D SavedPosition;
	FVector2D SavedSize;
	std::shared_ptr<FBFLaunchSplashScreen> SplashScreen;
	uint64 FinishingTicker = 0;
	FDelegateHandle LoadedSubscription;
	FDelegateHandle CleanUpSubscription;
};
