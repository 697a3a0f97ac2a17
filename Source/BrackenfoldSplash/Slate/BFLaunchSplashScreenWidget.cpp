/*
 * Works out which splash images are drawn at a given moment and how opaque each one is. Paint
 * takes the fade from GetFadeIn and looks the brushes up in the pre-load settings container, so a
 * brush has to be registered there before it can appear.
 */
#include "Source/BrackenfoldSplash/Slate/BFLaunchSplashScreenWidget.h"

#include "Platform/Framework/PreLoadScreen/PreLoadSettingsContainer.h"

#include <algorithm>
#include <cmath>

SBFLaunchSplashScreenWidget::SBFLaunchSplashScreenWidget(FVector2D InSize, double InStartSeconds)
	: Text(FText::FromLocalized("BFLaunchSplashScreen", "LoadingMessageDefault", ""))
	, Size(InSize)
	, StartSeconds(InStartSeconds)
{
}

float SBFLaunchSplashScreenWidget::GetFadeIn(double NowSeconds) const
{
	return static_cast<float>(std::clamp((NowSeconds - StartSeconds) / FadeInSeconds, 0.0, 1.0));
}

std::vector<SBFLaunchSplashScreenWidget::FLayer> SBFLaunchSplashScreenWidget::Paint(double NowSeconds) const
{
	const float FadeIn = GetFadeIn(NowSeconds);
	// The sine follows the absolute clock, not the start time, and repeats about every 3.14
	// seconds. In its negative half the opacity test below drops the highlight.
	const float Highlight = FadeIn <= 0.0f ? 0.0f : static_cast<float>(std::sin(2.0 * NowSeconds));
	const FLayer Layers[] = {{BackgroundBrush, FadeIn}, {LogoBrush, FadeIn}, {LogoHighlightBrush, Highlight}};
	std::vector<FLayer> Painted;
	for (const FLayer& Layer : Layers)
	{
		const std::optional<FPreLoadBrush> Brush = FPreLoadSettingsContainer::Get().GetBrush(Layer.BrushName);
		if (Brush.has_value() && Brush->bHasImage && Layer.Opacity > 0.0f)
		{
			Painted.push_back(Layer);
		}
	}
	return Painted;
}
