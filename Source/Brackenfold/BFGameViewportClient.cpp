/*
 * Lowers the frame rate while the user is idle, answers questions about the cursor and draws the
 * selection marquee. Each Tick compares the activity tracker's verdict with bPowerSaving and calls
 * ApplyPowerSaving only when they differ. Draw hands a marquee that has a rectangle to
 * DrawMarquee, which sends its edges to the game instance's GlobalLineRenderer, so the marquee
 * depends on that renderer being alive.
 */
#include "Source/Brackenfold/BFGameViewportClient.h"

#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <array>

namespace
{
struct FPowerSavingRange
{
	float Lower;
	float Upper;
};
// Frames per second: going idle lets the rate fall to between 5 and 10, so a frame takes 100 ms or
// more, and activity brings it back to between 40 and 60.
constexpr FPowerSavingRange SavingRange{5.0f, 10.0f};
constexpr FPowerSavingRange ActiveRange{40.0f, 60.0f};
}

void UBFGameViewportClient::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::DisableEcoMode))
	{
		return;
	}
	const UWorld* World = GetWorld();
	const ABFPlayerControllerV2* Controller = World != nullptr ? Cast<ABFPlayerControllerV2>(World->GetFirstPlayerController()) : nullptr;
	const std::shared_ptr<FBFUserActivityTracker> Tracker = BFInitializedSingleton<FBFUserActivityTracker>::Pin();
	// Without a tracker the user counts as active, so the full frame rate is the fallback.
	// Controller may be null here.
	const bool bIdle = Tracker != nullptr && Tracker->IsIdleForPowerSaving(Controller);
	if (bIdle != bPowerSaving)
	{
		ApplyPowerSaving(bIdle);
	}
}

void UBFGameViewportClient::ApplyPowerSaving(bool bEnter)
{
	if (GEngine != nullptr)
	{
		const FPowerSavingRange Range = bEnter ? SavingRange : ActiveRange;
		GEngine->bSmoothFrameRate = true;
		GEngine->SmoothedFrameRateLower = Range.Lower;
		GEngine->SmoothedFrameRateUpper = Range.Upper;
	}
	if (VSyncVariable == nullptr)
	{
		VSyncVariable = IConsoleManager::Get().FindOrAddConsoleVariable("r.VSync");
	}
	// VSync is on while saving power and off while active.
	VSyncVariable->Set(bEnter ? "1" : "0", ECVF_SetByCode);
	bPowerSaving = bEnter;
}

EMouseCursor::Type UBFGameViewportClient::GetCursor(FViewport* InViewport, int32 X, int32 Y)
{
	return CursorOverride.has_value() ? *CursorOverride : Super::GetCursor(InViewport, X, Y);
}

// An empty optional removes the override and gives the choice back to the base class. Assigning
// from an optional leaves the source engaged, so the caller's is reset explicitly.
void UBFGameViewportClient::SetCursorOverride(std::optional<EMouseCursor::Type>&& InOverride)
{
	CursorOverride = InOverride;
	InOverride.reset();
}

// Zero stands for nothing under the cursor: no reader bound, no mouse position, a viewport without
// area, or -1 from the reader.
uint16 UBFGameViewportClient::GetSelectionIdUnderCursor() const
{
	FVector2D Mouse;
	FVector2D Size;
	if (!SelectionIdReader.IsBound() || !GetMousePosition(Mouse))
	{
		return 0;
	}
	GetViewportSize(Size);
	if (Size.X <= 0.0 || Size.Y <= 0.0)
	{
		return 0;
	}
	// The reader gets the position as a fraction of the viewport: a mouse at (480, 270) in 1920 by
	// 1080 becomes (0.25, 0.25). The size check above keeps this from dividing by zero.
	const int32 Id = SelectionIdReader.Execute(FVector2D(Mouse.X / Size.X, Mouse.Y / Size.Y));
	return Id == -1 ? 0 : static_cast<uint16>(Id);
}

void UBFGameViewportClient::Draw(FViewport* InViewport)
{
	Super::Draw(InViewport);
	if (Marquee.has_value() && Marquee->Rect.has_value())
	{
		DrawMarquee(*Marquee, *Marquee->Rect);
	}
}

void UBFGameViewportClient::DrawMarquee(const FBFMarquee& Shown, const FIntRect& Rect) const
{
	const UBFGameInstance* Instance = Cast<UBFGameInstance>(GetGameInstance());
	UBFLineBatchComponent* Renderer = Instance != nullptr ? Instance->GlobalLineRenderer.Get() : nullptr;
	if (!IsValid(Renderer))
	{
		return;
	}
	const UBFDataOwner* Owner = BFWorldAccess::GetDataOwnerOrNull(this);
	// Used when there is no data owner or no style manager yet; static, so it is built once and
	// outlives the reference taken to it.
	static const FBFMarqueeStyle DefaultStyle;
	const FBFMarqueeStyle& Styles = Owner != nullptr && Owner->StyleManager != nullptr ? Owner->StyleManager->GetTheme().MarqueeStyle : DefaultStyle;
	const FBFLineActorSettings& Style = Styles.GetLineStyle(Shown.Kind, Shown.bPartial);
	const std::array<FVector2D, 4> Corners = {
		FVector2D(Rect.Min.X, Rect.Min.Y),
		FVector2D(Rect.Max.X, Rect.Min.Y),
		FVector2D(Rect.Max.X, Rect.Max.Y),
		FVector2D(Rect.Min.X, Rect.Max.Y),
	};
	for (size_t Index = 0; Index < Corners.size(); ++Index)
	{
		// The modulo closes the outline: at Index 3 the end is corner (3 + 1) % 4 = 0. A rectangle
		// from (10, 20) to (110, 70) ends with the line from (10, 70) back to (10, 20).
		Renderer->DrawScreenLine(Corners[Index], Corners[(Index + 1) % Corners.size()], Style.LineColor, Style.RenderFlags, Style.LineSize);
	}
}

IMPLEMENT_CLASS(UBFGameViewportClient, "/Script/Brackenfold")
{
}
