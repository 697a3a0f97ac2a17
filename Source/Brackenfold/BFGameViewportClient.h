// UBFGameViewportClient: the application's viewport client. It saves power while the user is idle
// (a low frame-rate range and vertical sync after one second without activity, restored at the
// next activity), lets interaction states override the mouse cursor, answers which selectable
// object lies under the mouse, and draws the marquee rectangle of the marquee select tool.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Math/IntRect.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Engine/GameViewportClient.h"

#include <optional>

class IConsoleVariable;

// What the marquee select tool shows: its rectangle in whole viewport pixels (Min the minimum x
// and y, Max the maximum), the selection mode it selects with (0 exclusive, 1 additive, any other
// negative) and whether it selects partially covered objects.
struct FBFMarquee
{
	std::optional<FIntRect> Rect;
	int32 Kind = 0;
	bool bPartial = false;

	bool operator==(const FBFMarquee&) const = default;
};

class UBFGameViewportClient : public UGameViewportClient
{
	DECLARE_CLASS(UBFGameViewportClient, UGameViewportClient)

public:
	// The selection id drawn at a position normalised to the viewport (0 to 1 on each axis), or -1.
	using FSelectionIdReader = TDelegate<int32(FVector2D)>;

	// Power saving after the base tick.
	void Tick(float DeltaTime) override;
	// The base draw, then the marquee's four edges while it has a rectangle.
	void Draw(FViewport* InViewport) override;
	// The override while one is set, else the base cursor.
	EMouseCursor::Type GetCursor(FViewport* InViewport, int32 X, int32 Y) override;

	std::optional<EMouseCursor::Type> GetCursorOverride() const { return CursorOverride; }
	// Replaces the override (an empty one clears it) and empties the given optional.
	void SetCursorOverride(std::optional<EMouseCursor::Type>&& InOverride);

	// 0 while the reader is unbound, the mouse is not over the viewport or the reader answers -1.
	uint16 GetSelectionIdUnderCursor() const;
	// The render module binds it to its read of the selection-id buffer whenever it is unbound.
	FSelectionIdReader SelectionIdReader;

	// Replaces the marquee; none clears it.
	void SetMarquee(std::optional<FBFMarquee> InMarquee) { Marquee = std::move(InMarquee); }
	const std::optional<FBFMarquee>& GetMarquee() const { return Marquee; }

	bool IsPowerSaving() const { return bPowerSaving; }

private:
	void ApplyPowerSaving(bool bEnter);
	void DrawMarquee(const FBFMarquee& Shown, const FIntRect& Rect) const;

	std::optional<EMouseCursor::Type> CursorOverride;
	std::optional<FBFMarquee> Marquee;
	IConsoleVariable* VSyncVariable = nullptr;
	bool bPowerSaving = false;
};
