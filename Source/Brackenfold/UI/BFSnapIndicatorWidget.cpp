/*
 * Places a dot and a tooltip on a canvas in answer to the tools manager's snap events.
 * BindToToolsManager has to run first to subscribe; each show event then looks up the settings of
 * the snap kind, sets the dot's picture, moves both parts through ToViewportLocal and refreshes
 * the label. A hide event, or a kind with no settings, collapses the widget.
 */
#include "Source/Brackenfold/UI/BFSnapIndicatorWidget.h"

#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Framework/UMG/Border.h"
#include "Platform/Framework/UMG/CanvasPanelSlot.h"
#include "Platform/Framework/UMG/Image.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFTuneables.h"

IMPLEMENT_CLASS(UBFSnapIndicatorWidget, "/Script/Brackenfold")
{
	constexpr uint64 Visible = CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	Class.Property("Tooltip", &ThisClass::Tooltip, Visible | CPF_InstancedReference | CPF_ExportObject);
	Class.Property("DotIndicator", &ThisClass::DotIndicator, Visible | CPF_InstancedReference | CPF_ExportObject);
	Class.Property("IndicatorLabelText", &ThisClass::IndicatorLabelText, Visible);
}

void UBFSnapIndicatorWidget::BindToToolsManager(UBFToolsManagerComponent* ToolsManager)
{
	if (ToolsManager == nullptr)
	{
		return;
	}
	ToolsManager->OnDisplaySnapWidget.AddUObject(this, &UBFSnapIndicatorWidget::ShowSnapIndicator);
	ToolsManager->OnRemoveSnapWidget.AddUObject(this, &UBFSnapIndicatorWidget::HideSnapIndicator);
}

void UBFSnapIndicatorWidget::ShowSnapIndicator(FVector WorldLocation, FVector2D ScreenPosition, FVector2D Offset, EBFSnappablePointType Kind,
	std::optional<FText> Label)
{
	(void)WorldLocation;
	(void)Offset;
	// Made visible before the layout pass because a collapsed widget is left out of layout;
	// HitTestInvisible keeps the marker from taking mouse input meant for what lies under it.
	SetVisibility(ESlateVisibility::HitTestInvisible);
	ForceLayoutPrepass();
	const UWorld* World = GetWorld();
	const UBFGameInstance* GameInstance = World != nullptr ? Cast<UBFGameInstance>(World->GetGameInstance()) : nullptr;
	const UBFTuneables* Tuneables = GameInstance != nullptr ? GameInstance->TuneableDataAsset.Get() : nullptr;
	const FBFSnapWidgetSettings* Settings = Tuneables != nullptr ? Tuneables->SnapTypeToWidgetSettings.Find(Kind) : nullptr;
	// A missing world, game instance, tuneables asset or entry for the kind all arrive here as
	// null, and the visibility set above is taken back.
	if (Settings == nullptr)
	{
		SetVisibility(ESlateVisibility::Collapsed);
		return;
	}
	double DotHeight = 0.0;
	if (DotIndicator != nullptr)
	{
		DotIndicator->SetBrushFromTexture(Settings->SnapIndicatorWidget.Get());
		if (UCanvasPanelSlot* DotSlot = Cast<UCanvasPanelSlot>(DotIndicator->Slot.Get()))
		{
			DotSlot->SetPosition(ToViewportLocal(ScreenPosition));
			DotHeight = DotIndicator->GetCachedAbsoluteSize().Y;
		}
	}
	if (Tooltip != nullptr)
	{
		if (UCanvasPanelSlot* TooltipSlot = Cast<UCanvasPanelSlot>(Tooltip->Slot.Get()))
		{
			// The tooltip sits off the point along its own half-diagonal, clear of the dot.
			const FVector2D HalfSize = Tooltip->GetCachedAbsoluteSize() * 0.5;
			const double HalfDiagonal = HalfSize.Size();
			// A 60 by 80 tooltip has a half-diagonal of 50; with a dot 20 high the factor is 1.05
			// * (10 + 50) / 50 = 1.26, giving an offset of (37.8, 50.4), 63 pixels long. A tooltip
			// of zero size stays on the point, which avoids dividing by zero.
			const FVector2D Away = HalfDiagonal > 0.0 ? HalfSize * (1.05 * (0.5 * DotHeight + HalfDiagonal) / HalfDiagonal) : FVector2D(0.0, 0.0);
			TooltipSlot->SetPosition(ToViewportLocal(ScreenPosition + Away));
		}
	}
	IndicatorLabelText = Label.has_value() ? *Label : Settings->SnapDisplayText;
}

void UBFSnapIndicatorWidget::HideSnapIndicator()
{
	SetVisibility(ESlateVisibility::Collapsed);
}

FVector2D UBFSnapIndicatorWidget::ToViewportLocal(FVector2D ScreenPosition) const
{
	const UGameViewportClient* ViewportClient = FindViewportClient();
	// At a DPI scale of 1.5, (300, 150) becomes (200, 100); without a viewport client the position
	// passes unscaled.
	const double Scale = ViewportClient != nullptr ? ViewportClient->GetDPIScale() : 1.0;
	return ScreenPosition / Scale;
}
