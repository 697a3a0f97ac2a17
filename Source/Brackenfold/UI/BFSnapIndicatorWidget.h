// UBFSnapIndicatorWidget: the small marker that follows the cursor while it snaps: a dot at the
// snapped point and a tooltip with the kind of snap. The tools manager makes it when play begins
// and hands itself to BindToToolsManager; the widget then shows itself on the tools manager's
// OnDisplaySnapWidget and collapses on its OnRemoveSnapWidget.
#pragma once

#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Core/String/Text.h"
#include "Platform/Framework/UMG/UserWidget.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Enums/BFSnappablePointType.h"

#include <optional>

class UBorder;
class UBFToolsManagerComponent;
class UImage;

class UBFSnapIndicatorWidget : public UUserWidget
{
	DECLARE_CLASS(UBFSnapIndicatorWidget, UUserWidget)

public:
	void BindToToolsManager(UBFToolsManagerComponent* ToolsManager);

	// The snap was found: the dot and the tooltip go to the screen position with the kind's
	// picture and text (or the label, when given); a kind without settings collapses the widget.
	// The world location and the offset are not used.
	void ShowSnapIndicator(FVector WorldLocation, FVector2D ScreenPosition, FVector2D Offset, EBFSnappablePointType Kind,
		std::optional<FText> Label);
	// The snap ended: the widget collapses.
	void HideSnapIndicator();

	TObjectPtr<UBorder> Tooltip;
	TObjectPtr<UImage> DotIndicator;
	FText IndicatorLabelText;

private:
	// A screen position (viewport pixels) in the viewport's local space.
	FVector2D ToViewportLocal(FVector2D ScreenPosition) const;
};
