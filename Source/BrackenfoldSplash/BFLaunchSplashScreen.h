// FBFLaunchSplashScreen: the splash as a pre-load screen. While the manager plays it, each of its
// ticks runs one engine frame, so the application starts underneath; it is done once the start-up
// progress reaches 1.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/PreLoadScreen/PreLoadScreen.h"

#include <memory>

class SBFLaunchSplashScreenWidget;

class FBFLaunchSplashScreen : public IPreLoadScreen
{
public:
	FBFLaunchSplashScreen(FVector2D InPosition, FVector2D InSize);
	~FBFLaunchSplashScreen() override;

	// Builds the widget; its fade-in starts now.
	void Init() override;
	void Tick(float DeltaTime) override;
	float GetAddedTickDelay() override { return 0.0f; }
	void OnPlay(std::weak_ptr<SWindow> PlayWindow) override;
	bool IsDone() const override;
	EPreLoadScreenTypes GetPreLoadScreenType() const override { return EPreLoadScreenTypes::CustomSplashScreen; }
	std::shared_ptr<SWidget> GetWidget() override;

	const std::shared_ptr<SBFLaunchSplashScreenWidget>& GetSplashWidget() const { return Widget; }
	FVector2D GetPosition() const { return Position; }
	FVector2D GetSize() const { return Size; }

private:
	FVector2D Position;
	FVector2D Size;
	std::shared_ptr<SBFLaunchSplashScreenWidget> Widget;
	std::weak_ptr<SWindow> Window;
};
