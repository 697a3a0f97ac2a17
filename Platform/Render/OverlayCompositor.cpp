/*
 * Lays out a root's flat widget list as a tree and blends it into a pixel buffer. Composite makes
 * one painter per root. Painting starts at the parentless widgets and goes down, each parent
 * handing its children their rectangles, while sizes come back up from the texts through recursive
 * measuring. Measuring and drawing text share one process-wide font face behind a mutex, and both
 * set the pixel size anew because the last user may have left another.
 */
#include "Platform/Render/OverlayCompositor.h"

#include "Platform/Core/Math/LinearColor.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

namespace
{
	const char* const FallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

	// One FreeType library and face for the process; FreeType objects are not thread-safe.
	struct FFont
	{
		FT_Library Library = nullptr;
		FT_Face Face = nullptr;
		std::mutex Mutex;

		// A null Face is the one sign of failure that the text functions test. The static instance
		// is built once, so the message appears at most once, and later texts measure as zero and
		// draw nothing.
		FFont()
		{
			if (FT_Init_FreeType(&Library) != 0 || FT_New_Face(Library, FallbackFontPath, 0, &Face) != 0)
			{
				std::fprintf(stderr, "Overlay texts are not drawn: the font %s could not be loaded.\n", FallbackFontPath);
				Face = nullptr;
			}
		}
	};

	// Built on the first text measured or drawn; C++ makes that initialisation run once even when
	// threads race for it.
	FFont& Font()
	{
		static FFont Instance;
		return Instance;
	}

	// Points to whole pixels: 12 becomes 16, and 10 becomes 13.33, then 13. A zero or negative
	// size still gives 1.
	int32 PixelSize(int32 FontSize)
	{
		return std::max(1, static_cast<int32>(std::lround(FontSize * 96.0 / 72.0)));
	}

	// The code points of UTF-8 text; a malformed byte stands for itself.
	std::vector<uint32> DecodeUtf8(std::string_view Text)
	{
		std::vector<uint32> CodePoints;
		for (std::size_t Index = 0; Index < Text.size();)
		{
			const auto Lead = static_cast<uint8>(Text[Index]);
			// The lead byte tells how many bytes follow. A stray continuation byte (0x80 to 0xBF)
			// gets 0 and so stands for itself.
			const int32 Extra = Lead >= 0xF0 ? 3 : Lead >= 0xE0 ? 2 : Lead >= 0xC0 ? 1 : 0;
			// The mask keeps the lead's payload bits. For E2 82 AC, Extra is 2 and the mask 0x0F,
			// leaving 0x2; the loop then makes 0x82 and finally 0x20AC.
			uint32 CodePoint = Extra == 0 ? Lead : Lead & (0x3Fu >> Extra);
			// The last continuation byte must lie inside the text. E2 as the final byte of five
			// gives 4 + 2 < 5, which is false, so the loop reads nothing past the end.
			bool bValid = Index + static_cast<std::size_t>(Extra) < Text.size() + (Extra == 0 ? 1 : 0);
			for (int32 Next = 1; bValid && Next <= Extra; ++Next)
			{
				const auto Byte = static_cast<uint8>(Text[Index + static_cast<std::size_t>(Next)]);
				bValid = (Byte & 0xC0) == 0x80;
				CodePoint = (CodePoint << 6) | (Byte & 0x3Fu);
			}
			CodePoints.push_back(bValid ? CodePoint : Lead);
			// A malformed sequence advances by one byte only, so the bytes after its lead are
			// decoded afresh.
			Index += bValid ? static_cast<std::size_t>(Extra) + 1 : 1;
		}
		return CodePoints;
	}

	struct FRect
	{
		double X = 0;
		double Y = 0;
		double Width = 0;
		double Height = 0;
	};

	class FPainter
	{
	public:
		FPainter(const FSlateIMRoot& InRoot, FIntPoint InSize, std::vector<FColor>& InPixels) : Root(InRoot), Size(InSize), Pixels(InPixels) {}

		void PaintRoot()
		{
			for (std::size_t Index = 0; Index < Root.Widgets.size(); ++Index)
			{
				// A negative parent marks a top-level widget, which gets the whole frame. Widgets
				// whose parent chain never ends at one are not painted.
				if (Root.Widgets[Index].Parent < 0)
				{
					Paint(static_cast<int32>(Index), FRect{0, 0, static_cast<double>(Size.X), static_cast<double>(Size.Y)});
				}
			}
		}

	private:
		// Scans the whole list on each call. The result keeps list order, which is what puts later
		// siblings on top.
		std::vector<int32> Children(int32 Parent) const
		{
			std::vector<int32> Result;
			for (std::size_t Index = 0; Index < Root.Widgets.size(); ++Index)
			{
				if (Root.Widgets[Index].Parent == Parent)
				{
					Result.push_back(static_cast<int32>(Index));
				}
			}
			return Result;
		}

		// The widget's own size, without its slot's padding.
		FVector2D Measure(int32 Index) const
		{
			const FSlateIMWidget& Widget = Root.Widgets[static_cast<std::size_t>(Index)];
			switch (Widget.Kind)
			{
			case ESlateIMWidgetKind::Text:
				return OverlayCompositor::MeasureText(Widget.Text, Widget.TextStyle.Font.Size);
			case ESlateIMWidgetKind::Border:
			{
				// Children of a border share one area, so the largest width and height count, not
				// the sums. Children of 100x20 and 60x30 with padding 8 all round give 116x46.
				FVector2D Content;
				for (const int32 Child : Children(Index))
				{
					const FVector2D Slotted = MeasureInSlot(Child);
					Content = FVector2D(std::max(Content.X, Slotted.X), std::max(Content.Y, Slotted.Y));
				}
				const FSlateIMMargin& Pad = Widget.ContentPadding;
				return Content + FVector2D(Pad.Left + Pad.Right, Pad.Top + Pad.Bottom);
			}
			// A canvas has no size of its own and reports the whole frame.
			case ESlateIMWidgetKind::Canvas:
				break;
			}
			return FVector2D(Size.X, Size.Y);
		}

		// The minimum width applies before the padding: 50 wide with a minimum of 80 and 4 on each
		// side gives 88. It widens the enclosing border only, since PlaceInContent centres by the
		// measured width.
		FVector2D MeasureInSlot(int32 Index) const
		{
			const FSlateIMSlot& Slot = Root.Widgets[static_cast<std::size_t>(Index)].Slot;
			const FVector2D Own = Measure(Index);
			return FVector2D(std::max(Own.X, static_cast<double>(Slot.MinWidth)) + Slot.Padding.Left + Slot.Padding.Right,
				Own.Y + Slot.Padding.Top + Slot.Padding.Bottom);
		}

		// The child's rectangle inside the parent's content area, by its slot's padding and alignment.
		FRect PlaceInContent(int32 Child, const FRect& Content) const
		{
			const FSlateIMSlot& Slot = Root.Widgets[static_cast<std::size_t>(Child)].Slot;
			const FRect Padded{Content.X + Slot.Padding.Left, Content.Y + Slot.Padding.Top, Content.Width - Slot.Padding.Left - Slot.Padding.Right,
				Content.Height - Slot.Padding.Top - Slot.Padding.Bottom};
			const FVector2D Own = Measure(Child);
			// Without centring the child fills the padded area. Centred, it shrinks to its own
			// size, at most the area's: 40 wide in an area at 10 of width 100 lands at 40.
			FRect Placed = Padded;
			if (Slot.HorizontalAlignment == ESlateIMAlignment::Center)
			{
				Placed.Width = std::min(Own.X, Padded.Width);
				Placed.X = Padded.X + (Padded.Width - Placed.Width) / 2.0;
			}
			if (Slot.VerticalAlignment == ESlateIMAlignment::Center)
			{
				Placed.Height = std::min(Own.Y, Padded.Height);
				Placed.Y = Padded.Y + (Padded.Height - Placed.Height) / 2.0;
			}
			return Placed;
		}

		void Paint(int32 Index, const FRect& Area)
		{
			const FSlateIMWidget& Widget = Root.Widgets[static_cast<std::size_t>(Index)];
			switch (Widget.Kind)
			{
			case ESlateIMWidgetKind::Canvas:
				for (const int32 Child : Children(Index))
				{
					const FSlateIMSlot& Slot = Root.Widgets[static_cast<std::size_t>(Child)].Slot;
					const FVector2D Own = Measure(Child);
					// For a centred slot the position is the child's middle: position 200 and
					// width 50 start at 175. Slot padding and minimum width play no part on a
					// canvas.
					const double X = Slot.HorizontalAlignment == ESlateIMAlignment::Center ? Slot.Position.X - Own.X / 2.0 : Slot.Position.X;
					const double Y = Slot.VerticalAlignment == ESlateIMAlignment::Center ? Slot.Position.Y - Own.Y / 2.0 : Slot.Position.Y;
					Paint(Child, FRect{Area.X + X, Area.Y + Y, Own.X, Own.Y});
				}
				break;
			case ESlateIMWidgetKind::Border:
			{
				// Filled before the children are painted, or it would cover them.
				FillRect(Area, Widget.BrushColor.ToFColorSRGB());
				const FSlateIMMargin& Pad = Widget.ContentPadding;
				const FRect Content{Area.X + Pad.Left, Area.Y + Pad.Top, Area.Width - Pad.Left - Pad.Right, Area.Height - Pad.Top - Pad.Bottom};
				for (const int32 Child : Children(Index))
				{
					Paint(Child, PlaceInContent(Child, Content));
				}
				break;
			}
			case ESlateIMWidgetKind::Text:
				DrawText(Widget, Area);
				break;
			}
		}

		// The single place where painting is clipped to the frame, so callers may pass coordinates
		// outside it. Coverage scales the colour's alpha: 200 over 100 at alpha 128 and full
		// coverage gives 150. The result is stored opaque.
		void Blend(int32 X, int32 Y, const FColor& Color, float Coverage)
		{
			if (X < 0 || Y < 0 || X >= Size.X || Y >= Size.Y || Coverage <= 0.0f)
			{
				return;
			}
			FColor& Target = Pixels[static_cast<std::size_t>(Y) * static_cast<std::size_t>(Size.X) + static_cast<std::size_t>(X)];
			const float Alpha = std::clamp(Coverage * Color.A / 255.0f, 0.0f, 1.0f);
			const auto Mix = [Alpha](uint8 Under, uint8 Over) { return static_cast<uint8>(std::lround(Under + (Over - Under) * Alpha)); };
			Target = FColor(Mix(Target.R, Color.R), Mix(Target.G, Color.G), Mix(Target.B, Color.B), 255);
		}

		// Pixels whose centre lies inside the rectangle.
		void FillRect(const FRect& Area, const FColor& Color)
		{
			// Pixel X has its centre at X + 0.5, hence the shift before rounding up. An area from
			// 10.3 to 15.3 covers pixels 10 to 14, and rectangles sharing an edge neither overlap
			// nor leave a gap.
			const int32 MinX = static_cast<int32>(std::ceil(Area.X - 0.5));
			const int32 MinY = static_cast<int32>(std::ceil(Area.Y - 0.5));
			const int32 MaxX = static_cast<int32>(std::ceil(Area.X + Area.Width - 0.5));
			const int32 MaxY = static_cast<int32>(std::ceil(Area.Y + Area.Height - 0.5));
			for (int32 Y = MinY; Y < MaxY; ++Y)
			{
				for (int32 X = MinX; X < MaxX; ++X)
				{
					Blend(X, Y, Color, 1.0f);
				}
			}
		}

		// Uses only the area's top left corner; a text larger than its area runs on past it, up to
		// the frame's edge.
		void DrawText(const FSlateIMWidget& Widget, const FRect& Area)
		{
			FFont& Shared = Font();
			// Held for the whole text because each loaded character overwrites the face's one
			// glyph slot. The mutex is not recursive, so MeasureText must not be called from here.
			std::lock_guard Lock(Shared.Mutex);
			if (Shared.Face == nullptr || FT_Set_Pixel_Sizes(Shared.Face, 0, static_cast<FT_UInt>(PixelSize(Widget.TextStyle.Font.Size))) != 0)
			{
				return;
			}
			const FColor Color = Widget.TextStyle.ColorAndOpacity.ToFColorSRGB();
			// FreeType metrics are in 64ths of a pixel: 1024 means 16.
			const double Ascender = static_cast<double>(Shared.Face->size->metrics.ascender) / 64.0;
			double PenX = std::round(Area.X);
			const double Baseline = std::round(Area.Y + Ascender);
			for (const uint32 CodePoint : DecodeUtf8(Widget.Text))
			{
				if (FT_Load_Char(Shared.Face, CodePoint, FT_LOAD_RENDER) != 0)
				{
					// A character that fails to load takes no width, just as in MeasureText, so
					// measured and drawn widths agree.
					continue;
				}
				const FT_GlyphSlot Glyph = Shared.Face->glyph;
				for (unsigned int Row = 0; Row < Glyph->bitmap.rows; ++Row)
				{
					for (unsigned int Column = 0; Column < Glyph->bitmap.width; ++Column)
					{
						// Rows lie pitch bytes apart, which can be more than the bitmap's width.
						const uint8 Value = Glyph->bitmap.buffer[Row * static_cast<unsigned int>(std::abs(Glyph->bitmap.pitch)) + Column];
						// bitmap_top counts upwards from the baseline: with the baseline at 30 and
						// a top of 12, the first row lands on 18.
						Blend(static_cast<int32>(PenX) + Glyph->bitmap_left + static_cast<int32>(Column),
							static_cast<int32>(Baseline) - Glyph->bitmap_top + static_cast<int32>(Row), Color, Value / 255.0f);
					}
				}
				PenX += static_cast<double>(Glyph->advance.x) / 64.0;
			}
		}

		const FSlateIMRoot& Root;
		FIntPoint Size;
		std::vector<FColor>& Pixels;
	};
}

namespace OverlayCompositor
{
	std::vector<FSlateIMRoot> CaptureCurrentRoots()
	{
		std::vector<FSlateIMRoot> Roots;
		for (const FSlateIMRoot* Root : SlateIM::GetCurrentRoots())
		{
			Roots.push_back(*Root);
		}
		return Roots;
	}

	void Composite(const std::vector<FSlateIMRoot>& Roots, FIntPoint Size, std::vector<FColor>& Pixels)
	{
		// Blend indexes by Size without looking at the vector's length, so a mismatch must stop
		// here; the pixels then stay untouched.
		if (Pixels.size() != static_cast<std::size_t>(Size.X) * static_cast<std::size_t>(std::max(Size.Y, 0)))
		{
			return;
		}
		for (const FSlateIMRoot& Root : Roots)
		{
			FPainter(Root, Size, Pixels).PaintRoot();
		}
	}

	FVector2D MeasureText(std::string_view Text, int32 FontSize)
	{
		FFont& Shared = Font();
		std::lock_guard Lock(Shared.Mutex);
		if (Shared.Face == nullptr || FT_Set_Pixel_Sizes(Shared.Face, 0, static_cast<FT_UInt>(PixelSize(FontSize))) != 0)
		{
			return FVector2D();
		}
		// Everything counts as one line; a newline is looked up like any other character.
		double Width = 0.0;
		for (const uint32 CodePoint : DecodeUtf8(Text))
		{
			if (FT_Load_Char(Shared.Face, CodePoint, FT_LOAD_DEFAULT) == 0)
			{
				Width += static_cast<double>(Shared.Face->glyph->advance.x) / 64.0;
			}
		}
		// The descender is negative below the baseline, so subtracting it adds: 960 and -256 give
		// 1216 / 64 = 19. Empty text still has this height.
		const FT_Size_Metrics& Metrics = Shared.Face->size->metrics;
		return FVector2D(std::ceil(Width), static_cast<double>(Metrics.ascender - Metrics.descender) / 64.0);
	}
}
