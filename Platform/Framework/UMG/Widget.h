// UWidget: one piece of the on-screen user interface. It holds what the renderer needs to show it:
// its visibility, its translation from its layout position, in viewport pixels, the slot of the
// panel it sits in, and its size as the last layout pass measured it.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <memory>

class SWidget;
class UPanelSlot;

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

	// Lays the widget out now instead of before the next frame; the headless viewport keeps the
	// sizes the last layout gave.
	virtual void ForceLayoutPrepass() {}
	// The widget's size in absolute (viewport pixel) space, through its render transform, as the
	// last layout pass measured it.
	FVector2D GetCachedAbsoluteSize() const { return CachedAbsoluteSize; }
	void SetCachedAbsoluteSize(FVector2D Size) { CachedAbsoluteSize = Size; }

	// The widget's desktop content, built by RebuildWidget on first use.
	std::shared_ptr<SWidget> TakeWidget();

	// The slot of the panel holding the widget; null while it is in none.
	TObjectPtr<UPanelSlot> Slot;

protected:
	// Builds the desktop content; null for none.
	virtual std::shared_ptr<SWidget> RebuildWidget() { return nullptr; }

private:
	ESlateVisibility Visibility = ESlateVisibility::Visible;
	FVector2D RenderTranslation = FVector2D(0.0, 0.0);
	FVector2D CachedAbsoluteSize = FVector2D(0.0, 0.0);
	std::shared_ptr<SWidget> SlateWidget;
	bool bSlateWidgetBuilt = false;
};
