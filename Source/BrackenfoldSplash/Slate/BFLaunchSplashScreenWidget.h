// SBFLaunchSplashScreenWidget: the square splash: the product's background, logo and pulsing logo
// highlight, with a status text below. The background and logo fade in over the first second; the
// highlight then pulses with the processor's clock. It holds the start-up progress, 0 to 1.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Core/String/Text.h"
#include "Platform/Framework/Slate/Widget.h"

#include <string>
#include <vector>

class SBFLaunchSplashScreenWidget : public SWidget
{
public:
	// One image layer as it is painted: its brush and its opacity.
	struct FLayer
	{
		std::string BrushName;
		float Opacity = 0.0f;
	};

	static constexpr const char* BackgroundBrush = "KorvexalSplashBackground";
	static constexpr const char* LogoBrush = "KorvexalSplashLogo";
	static constexpr const char* LogoHighlightBrush = "KorvexalSplashLogoHighlight";
	static constexpr float FadeInSeconds = 1.0f;

	// The fade-in starts now (seconds of the processor's clock).
	SBFLaunchSplashScreenWidget(FVector2D InSize, double InStartSeconds);

	float GetProgress() const { return Progress; }
	void SetProgress(float InProgress) { Progress = InProgress; }
	const FText& GetText() const { return Text; }
	void SetText(FText InText) { Text = std::move(InText); }
	FVector2D GetSize() const { return Size; }
	float GetRenderOpacity() const { return RenderOpacity; }
	void SetRenderOpacity(float InOpacity) { RenderOpacity = InOpacity; }

	// The image layers painted at the given time, from the bottom up; a brush without an image
	// draws nothing, and neither does a layer of no opacity.
	std::vector<FLayer> Paint(double NowSeconds) const;

private:
	float GetFadeIn(double NowSeconds) const;

	float Progress = 0.0f;
	FText Text;
	FVector2D Size;
	double StartSeconds;
	float RenderOpacity = 1.0f;
};
