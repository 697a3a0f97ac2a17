// ULocalWebBrowserWidget's colour pick: the pixel of the page's texture under the cursor, read
// and handed back to the game thread, whose alpha decides whether the page or the viewport below
// takes the mouse.
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"

#include "Platform/Framework/Engine/GameInstance.h"
#include "Platform/Framework/Engine/Image.h"
#include "Platform/Framework/Slate/SlateApplication.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Tasks/GameThread.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebBrowserUltra.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// The texel at the point clamped into the texture; none for a texture without its pixels.
std::optional<FColor> ReadClampedTexel(const FImage& Texture, FIntPoint Point)
{
	const std::size_t Width = static_cast<std::size_t>(std::max(Texture.SizeX, 0));
	const std::size_t Height = static_cast<std::size_t>(std::max(Texture.SizeY, 0));
	if (Width == 0 || Height == 0 || Texture.RawData.size() < Width * Height * FImage::BytesPerPixel)
	{
		return std::nullopt;
	}
	const std::size_t X = static_cast<std::size_t>(std::clamp(Point.X, 0, Texture.SizeX - 1));
	const std::size_t Y = static_cast<std::size_t>(std::clamp(Point.Y, 0, Texture.SizeY - 1));
	const uint8* Texel = &Texture.RawData[(Y * Width + X) * FImage::BytesPerPixel];
	FColor Color;
	Color.B = Texel[0];
	Color.G = Texel[1];
	Color.R = Texel[2];
	Color.A = Texel[3];
	return Color;
}

// Toward zero; beyond the range of 32 bits the nearest end, which the read clamps anyway.
int32 TruncateToInt32(double Value)
{
	if (std::isnan(Value))
	{
		return 0;
	}
	return static_cast<int32>(std::clamp(std::trunc(Value), static_cast<double>(std::numeric_limits<int32>::min()),
		static_cast<double>(std::numeric_limits<int32>::max())));
}

bool HasGameViewport(const UWorld* World)
{
	const UGameInstance* GameInstance = World != nullptr ? World->GetGameInstance() : nullptr;
	return GameInstance != nullptr && GameInstance->GetGameViewportClient() != nullptr;
}
}

void ULocalWebBrowserWidget::UpdateHitTestUnderCursor()
{
	if (!WebBrowserWidget || bRadialMenuShown || !HasGameViewport(GetWorld()))
	{
		return;
	}
	const FVector2D Pixel = WebBrowserWidget->ScreenToBrowserPixel(FSlateApplication::Get().GetCursorPos());
	QueueColorPick(FIntPoint(TruncateToInt32(Pixel.X), TruncateToInt32(Pixel.Y)));
}

FColor ULocalWebBrowserWidget::QueueColorPick(FIntPoint PickPoint)
{
	const FColor Nothing;
	const std::shared_ptr<const FImage> Texture = GetBrowserTexture();
	if (Texture == nullptr || !bColorPickReady)
	{
		return Nothing;
	}
	const double Width = Texture->SizeX;
	const double Height = Texture->SizeY;
	if (static_cast<int64>(std::sqrt(Width * Width + Height * Height)) < 2)
	{
		return Nothing;
	}
	// The texture is the page's frame in memory, so the read needs no device; its result comes back
	// like a read-back's, at the next pump. Every read completes, with a colour or without: one
	// that gave none must not leave the pick disarmed for good.
	const std::optional<FColor> Color = ReadClampedTexel(*Texture, PickPoint);
	EnqueueGameThreadTask([Owner = TWeakObjectPtr<ULocalWebBrowserWidget>(this), Color] {
		if (ULocalWebBrowserWidget* Widget = Owner.Get())
		{
			Widget->CompleteColorPick(Color);
		}
	});
	bColorPickReady = false;
	return Nothing;
}

void ULocalWebBrowserWidget::CompleteColorPick(std::optional<FColor> Color)
{
	bColorPickReady = true;
	if (Color.has_value())
	{
		OnColorPicked.ExecuteIfBound(*Color);
	}
}

bool ULocalWebBrowserWidget::IsPixelHitTestable(FColor Color) const
{
	return Color.A != 0 && (Color.A < 250 || Color.A == 255);
}

std::shared_ptr<const FImage> ULocalWebBrowserWidget::GetBrowserTexture() const
{
	return WebBrowserWidget ? WebBrowserWidget->GetBrowserView()->GetTexture() : nullptr;
}
