/*
 * Draws the lists gathered on one actor: lines and points go to the global line renderer in world
 * space, labels go onto a canvas in a viewport overlay. The two drawing functions share nothing
 * but the actor. The label path sorts the list, finds a viewport position for each label,
 * projecting it if needed, and draws it boxed or plain in one common text style.
 */
#include "Source/Brackenfold/Actors/BFRepresentationOverlayDrawing.h"

#include "Platform/Framework/ImmediateUI/SlateIM.h"
#include "Source/Brackenfold/Actors/BFRepresentationManagerActor.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"

#include <algorithm>
#include <cmath>

namespace
{
	// The label font; the default font stands in while the asset is missing.
	const char* const LabelFontPath = "/Game/UI/Fonts/Lato-Regular_Font.Lato-Regular_Font";
	constexpr int32 LabelFontSize = 6;
	const FLinearColor OutlineColor(0.411458f, 0.411458f, 0.411458f, 1.0f);
	const FLinearColor FillColor(1.0f, 1.0f, 1.0f, 1.0f);
	const FLinearColor TextColor(0.057292f, 0.057292f, 0.057292f, 1.0f);

	const FSlateIMTextStyle& LabelStyle()
	{
		static const FSlateIMTextStyle Style{FSlateIMFont{LabelFontPath, LabelFontSize}, TextColor};
		return Style;
	}

	// Halves go up, also below zero: 2.5 becomes 3 and -2.5 becomes -2, where std::round would
	// give -3.
	FVector2D RoundHalfUp(const FVector2D& Position)
	{
		return FVector2D(std::floor(Position.X + 0.5), std::floor(Position.Y + 0.5));
	}

	void DrawBoxedLabel(const FVector2D& Position, const std::string& Text)
	{
		SlateIM::NextCanvasSlot(RoundHalfUp(Position), /*bAutoSize=*/true, ESlateIMAlignment::Center, ESlateIMAlignment::Center);
		SlateIM::BeginBorder(OutlineColor, FSlateIMMargin::Uniform(0.75f));
		// Padding, width and alignment apply to the widget begun next, so the order matters: these
		// two shape the inner border, the two alignments below it the text.
		SlateIM::Padding(FSlateIMMargin::Uniform(1.5f));
		SlateIM::MinWidth(48.0f);
		SlateIM::BeginBorder(FillColor, FSlateIMMargin());
		SlateIM::HAlign(ESlateIMAlignment::Center);
		SlateIM::VAlign(ESlateIMAlignment::Center);
		SlateIM::Text(Text, LabelStyle());
		SlateIM::EndBorder();
		SlateIM::EndBorder();
	}
}

namespace BFRepresentationOverlayDrawing
{
	void FlushRepresentationPrimitives(ABFRepresentationManagerActor& Actor)
	{
		UBFLineBatchComponent* Renderer = UBFLineBatchComponent::GetGlobal(&Actor);
		if (Renderer == nullptr)
		{
			return;
		}
		for (const FBFRepresentationLineGroup& Group : Actor.LineGroups)
		{
			for (const FBFRepresentationLine& Line : Group.Lines)
			{
				// The transform acts on positions only; thickness, like the point size below,
				// passes through whatever the group's scale.
				Renderer->DrawLine(Group.Transform.TransformPosition(FVector(Line.Start)), Group.Transform.TransformPosition(FVector(Line.End)), Line.Color,
					Line.Flags, Line.Thickness, Line.Id);
			}
		}
		for (const FBFRepresentationPointGroup& Group : Actor.PointGroups)
		{
			for (const FBFRepresentationPoint& Point : Group.Points)
			{
				Renderer->DrawPoint(Group.Transform.TransformPosition(Point.Position), Point.Color, Point.Size, Point.Flags);
			}
		}
	}

	void SortLabels(std::vector<FBFRepresentationLabel>& Labels)
	{
		// std::sort is not stable, so ties need the explicit Index: (Id 2, Index 0), (1, 5), (1,
		// 3) becomes (1, 3), (1, 5), (2, 0).
		std::sort(Labels.begin(), Labels.end(), [](const FBFRepresentationLabel& A, const FBFRepresentationLabel& B) {
			return A.Label.Id != B.Label.Id ? A.Label.Id < B.Label.Id : A.Index < B.Index;
		});
	}

	std::optional<FVector2D> ProjectToViewport(const FBFCursorContext& View, const FVector& World)
	{
		const FVector4 Clip = View.GetViewProjectionMatrix().TransformPosition(World);
		// The negated test also rejects a NaN W, and it keeps the divisions below away from zero.
		if (!(Clip.W > 0.0))
		{
			return std::nullopt;
		}
		// Y is flipped because viewport Y grows downwards: in a 1920 by 1080 viewport, X and Y of
		// 0.5 with W 1 give (1440, 270).
		return FVector2D((Clip.X / Clip.W + 1.0) / 2.0 * View.ViewportWidth, (0.5 - Clip.Y / Clip.W / 2.0) * View.ViewportHeight);
	}

	void DrawRepresentationLabels(ABFRepresentationManagerActor& Actor, const FBFCursorContext& View)
	{
		SortLabels(Actor.Labels);
		if (!SlateIM::BeginViewportRoot("Representation2DViewport"))
		{
			return;
		}
		SlateIM::BeginCanvas();
		for (const FBFRepresentationLabel& Label : Actor.Labels)
		{
			const FVector Location = Label.Transform.GetTranslation();
			// Outside Mode 1 the translation's X and Y already are the viewport position, and Z is
			// ignored.
			std::optional<FVector2D> Position = FVector2D(Location.X, Location.Y);
			if (Label.Label.Mode == 1)
			{
				Position = ProjectToViewport(View, Location);
			}
			if (!Position)
			{
				continue;
			}
			if (Label.Label.bFlag)
			{
				DrawBoxedLabel(*Position, Label.Label.Text);
			}
			else
			{
				SlateIM::NextCanvasSlot(*Position, /*bAutoSize=*/true, ESlateIMAlignment::Center, ESlateIMAlignment::Center);
				SlateIM::Text(Label.Label.Text, LabelStyle());
			}
		}
		SlateIM::EndCanvas();
		SlateIM::EndRoot();
	}
}
