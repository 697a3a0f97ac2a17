#include "RepresentationSceneFixture.h"

#include "Platform/Framework/ImmediateUI/SlateIM.h"
#include "Source/Brackenfold/Actors/BFRepresentationOverlayDrawing.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"

#include <string>
#include <vector>

namespace
{
FBFRepresentationLabel ScreenLabel(const std::string& Text, int32 Order, int32 Index, const FVector2D& At = FVector2D(10.0, 20.0), bool bBox = false)
{
	return FBFRepresentationLabel{FTransform(FVector(At.X, At.Y, 0.0)), Index, FBFRepresentationText{Text, 9.0f, 0, bBox, Order}};
}

std::vector<std::string> Texts(const FSlateIMRoot& Root)
{
	std::vector<std::string> Result;
	for (const FSlateIMWidget& Widget : Root.Widgets)
	{
		if (Widget.Kind == ESlateIMWidgetKind::Text)
		{
			Result.push_back(Widget.Text);
		}
	}
	return Result;
}
}

class RepresentationOverlay : public RepresentationScene
{
public:
	const FSlateIMRoot& Draw(std::vector<FBFRepresentationLabel> Labels)
	{
		Actor()->Labels = std::move(Labels);
		BFRepresentationOverlayDrawing::DrawRepresentationLabels(*Actor(), CursorAt(FVector2D(100.0, 100.0)));
		const FSlateIMRoot* Root = SlateIM::FindRoot("Representation2DViewport");
		EXPECT_NE(Root, nullptr);
		static const FSlateIMRoot None;
		return Root ? *Root : None;
	}
};

TEST_F(RepresentationOverlay, LabelsAreDrawnByOrderThenByGatheringOrder)
{
	const FSlateIMRoot& Root = Draw({ScreenLabel("late, order 5", 5, 0), ScreenLabel("b", -1, 3), ScreenLabel("a", -1, 1), ScreenLabel("c", 0, 2)});
	EXPECT_EQ(Texts(Root), (std::vector<std::string>{"a", "b", "c", "late, order 5"}));
	ASSERT_FALSE(Root.Widgets.empty());
	EXPECT_EQ(Root.Widgets[0].Kind, ESlateIMWidgetKind::Canvas);
}

TEST_F(RepresentationOverlay, BoxedLabelsSitOnWholeUnitsInTwoBordersAndPlainOnesWhereTheyAre)
{
	const FSlateIMRoot& Root = Draw({ScreenLabel("boxed", 0, 0, FVector2D(10.5, 20.25), /*bBox=*/true), ScreenLabel("plain", 1, 1, FVector2D(10.5, 20.25))});
	ASSERT_EQ(Root.Widgets.size(), 5u);
	const FSlateIMWidget& Outline = Root.Widgets[1];
	const FSlateIMWidget& Fill = Root.Widgets[2];
	const FSlateIMWidget& Boxed = Root.Widgets[3];
	const FSlateIMWidget& Plain = Root.Widgets[4];
	EXPECT_EQ(Outline.Kind, ESlateIMWidgetKind::Border);
	EXPECT_EQ(Outline.Slot.Position, FVector2D(11.0, 20.0));
	EXPECT_TRUE(Outline.Slot.bAutoSize);
	EXPECT_EQ(Outline.Slot.HorizontalAlignment, ESlateIMAlignment::Center);
	EXPECT_EQ(Outline.BrushColor, FLinearColor(0.411458f, 0.411458f, 0.411458f, 1.0f));
	EXPECT_EQ(Outline.ContentPadding, FSlateIMMargin::Uniform(0.75f));
	EXPECT_EQ(Fill.Parent, 1);
	EXPECT_EQ(Fill.BrushColor, FLinearColor::White);
	EXPECT_EQ(Fill.Slot.Padding, FSlateIMMargin::Uniform(1.5f));
	EXPECT_EQ(Fill.Slot.MinWidth, 48.0f);
	EXPECT_EQ(Boxed.Parent, 2);
	EXPECT_EQ(Boxed.Slot.HorizontalAlignment, ESlateIMAlignment::Center);
	EXPECT_EQ(Boxed.TextStyle.Font.Size, 6);
	EXPECT_EQ(Boxed.TextStyle.ColorAndOpacity, FLinearColor(0.057292f, 0.057292f, 0.057292f, 1.0f));
	EXPECT_EQ(Plain.Parent, 0);
	EXPECT_EQ(Plain.Slot.Position, FVector2D(10.5, 20.25));
}

TEST_F(RepresentationOverlay, WorldLabelsAreProjectedAndThoseBehindTheCameraLeftOut)
{
	const FBFCursorContext View = CursorAt(FVector2D(100.0, 100.0));
	const FVector Eye = Pawn()->GetActorLocation();
	const FVector Forward = Pawn()->GetActorForwardVector();
	const FVector Ahead = Eye + Forward * 1000.0;
	const std::optional<FVector2D> Expected = BFRepresentationOverlayDrawing::ProjectToViewport(View, Ahead);
	ASSERT_TRUE(Expected.has_value());
	EXPECT_NEAR(Expected->X, View.ViewportWidth / 2.0, 1.0) << "a point straight ahead lies in the middle";
	EXPECT_NEAR(Expected->Y, View.ViewportHeight / 2.0, 1.0);
	FBFRepresentationLabel InFront{FTransform(Ahead), 0, FBFRepresentationText{"ahead", 9.0f, 1, false, -1}};
	FBFRepresentationLabel Behind{FTransform(Eye - Forward * 1000.0), 1, FBFRepresentationText{"behind", 9.0f, 1, false, -1}};
	const FSlateIMRoot& Root = Draw({InFront, Behind});
	EXPECT_EQ(Texts(Root), std::vector<std::string>{"ahead"});
	ASSERT_EQ(Root.Widgets.size(), 2u);
	EXPECT_NEAR(Root.Widgets[1].Slot.Position.X, Expected->X, 1e-9);
}

TEST_F(RepresentationOverlay, LinesThenPointsGoToTheLineRendererInWorldSpace)
{
	UBFLineBatchComponent* Renderer = UBFLineBatchComponent::GetGlobal(Actor());
	ASSERT_NE(Renderer, nullptr);
	(void)Renderer->TakeLines();
	Renderer->DepthTestedPoints.clear();
	Renderer->ForegroundPoints.clear();
	const FBFRepresentationLine Line{FVector3f(1.5f, 2.25f, 0.0f), FVector3f(101.5f, 2.25f, 0.0f), FLinearColor(1, 0, 0, 1), 0, -1, 3.0f, {}};
	Actor()->LineGroups = {{FTransform(), {Line}}, {FTransform(FVector(0, 1000, 0)), {Line}}};
	Actor()->PointGroups = {{FTransform(FVector(0, 0, 50)), {FBFRepresentationPoint{FVector(1, 2, 3), 4.0f, FLinearColor::Blue, 4, {}}}}};
	BFRepresentationOverlayDrawing::FlushRepresentationPrimitives(*Actor());
	const std::vector<FBFBatchedLine> Lines = Renderer->TakeLines();
	ASSERT_EQ(Lines.size(), 2u);
	EXPECT_EQ(Lines[0].StartX, 1.5f) << "an identity group passes its coordinates unchanged";
	EXPECT_EQ(Lines[0].StartY, 2.25f);
	EXPECT_EQ(Lines[0].EndX, 101.5f);
	EXPECT_EQ(Lines[1].StartY, 1002.25f);
	const std::size_t Points = Renderer->DepthTestedPoints.size() + Renderer->ForegroundPoints.size();
	EXPECT_EQ(Points, 1u);
}
