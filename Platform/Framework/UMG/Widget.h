// UWidget: one piece of the on-screen user interface. It holds what the renderer needs to show it:
// its visibility and its translation from its layout position, in viewport pixels.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Object.h"

enum class ESlateVisibility : uint8
{
	Visible,
	Collapsed,
	Hidden,
	HitTestInvisible,
	SelfHitTestInvisible,
};

class UWidget : public UObject
{
	DECLARE_CLASS(UWidget, UObject)

public:
	virtual void SetVisibility(ESlateVisibility InVisibility) { Visibility = InVisibility; }
	ESlateVisibility GetVisibility() const { return Visibility; }
	// Drawn: neither collapsed nor hidden.
	bool IsVisible() const { return Visibility != ESlateVisibility::Collapsed && Visibility != ESlateVisibility::Hidden; }

	void SetRenderTranslation(FVector2D Translation) { RenderTranslation = Translation; }
	FVector2D GetRenderTranslation() const { return RenderTranslation; }

private:
	ESlateVisibility Visibility = ESlateVisibility::Visible;
	FVector2D RenderTranslation = FVector2D(0.0, 0.0);
};
