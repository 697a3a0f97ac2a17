// The browser widget's colour pick on an inert view (no browser) in the engine loop's window:
// the page's texture is a stand-in, the cursor a desktop position over the game viewport. The
// alpha rule, one read in flight, the clamped point, the read that gives no colour and re-arms the
// pick, the radial menu, no view or viewport, the blueprint call and a widget gone meanwhile.
#include "BrowserWidgetTestFixture.h"

#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Framework/Slate/SlateApplication.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/Reflection/Function.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Platform/Tasks/GameThread.h"

// Replaces the source of the page's pixels with an image the test sets. Until then the texture is
// null, which counts as no texture.
class UColorPickTestWidget : public UTestBrowserWidget
{
	DECLARE_CLASS(UColorPickTestWidget, UTestBrowserWidget)

public:
	std::shared_ptr<const FImage> Texture;

protected:
	std::shared_ptr<const FImage> GetBrowserTexture() const override { return Texture; }
};

IMPLEMENT_CLASS(UColorPickTestWidget, "/Script/UELocalWebUITests")
{
}

namespace
{
// A texture whose pixel at (X, Y) has the alpha X + 10 Y, blue X, green Y and red 7.
std::shared_ptr<const FImage> MakeTexture(int32 Width, int32 Height)
{
	auto Image = std::make_shared<FImage>();
	Image->SizeX = Width;
	Image->SizeY = Height;
	for (int32 Y = 0; Y < Height; ++Y)
	{
		for (int32 X = 0; X < Width; ++X)
		{
			// Four bytes per pixel in the order blue, green, red, alpha: pixel (3, 4) is stored as
			// 3, 4, 7, 43. The largest texture used here is 8 by 10, whose last alpha is 7 + 90 =
			// 97, so nothing wraps at 255.
			Image->RawData.insert(Image->RawData.end(), {uint8(X), uint8(Y), uint8(7), uint8(X + 10 * Y)});
		}
	}
	return Image;
}

// 4 by 4 pixels of one alpha.
std::shared_ptr<const FImage> MakeFlatTexture(uint8 Alpha)
{
	auto Image = std::make_shared<FImage>();
	Image->SizeX = 4;
	Image->SizeY = 4;
	for (int32 Index = 0; Index < 16; ++Index)
	{
		Image->RawData.insert(Image->RawData.end(), {uint8(1), uint8(2), uint8(3), Alpha});
	}
	return Image;
}

// Adds a second, rooted widget to the base fixture and fixes the viewport's geometry, so that a
// desktop position converts to a known texture pixel.
class ColorPick : public FBrowserWidgetTest
{
protected:
	void SetUp() override
	{
		FBrowserWidgetTest::SetUp();
		Picker = NewObject<UColorPickTestWidget>(Loop.GetWorld());
		Picker->AddToRoot();
		// The view exists only after the build, and the checks and the viewport set-up below reach
		// the window through it.
		Picker->Build();
		ASSERT_NE(Picker->GetWebBrowserWidget(), nullptr);
		const std::shared_ptr<SWindow> Window = Picker->GetWebBrowserWidget()->GetParentWindow();
		ASSERT_NE(Window, nullptr);
		ASSERT_NE(Window->GetViewport(), nullptr);
		// The game viewport at (100, 50) on the desktop, one device pixel per desktop pixel.
		Window->GetViewport()->SetCachedGeometry(FGeometry::MakeRoot(FVector2f(800.0f, 600.0f), FVector2f(100.0f, 50.0f)));
	}

	void TearDown() override
	{
		// Completions still queued by the test run now, while the widget and the loop exist, and
		// not during a later test.
		ProcessGameThreadTasks();
		// Null when the test has already had the widget collected.
		if (Picker != nullptr)
		{
			Picker->RemoveFromRoot();
		}
		FBrowserWidgetTest::TearDown();
	}

	EVisibility ViewVisibility() const { return Picker->GetWebBrowserWidget()->GetBrowserView()->GetVisibility(); }

	// The cursor at the texture pixel, one hit-test step and the pump after it.
	void StepAt(FVector2D Pixel)
	{
		// Adding the viewport's origin cancels the conversion's subtraction: pixel (1.5, 2.5) is
		// the desktop position (101.5, 52.5).
		FSlateApplication::Get().SetCursorPos(Pixel + FVector2D(100.0, 50.0));
		// The step only queues the read. The colour arrives in the pump that follows, and the
		// visibility changes there.
		Picker->UpdateHitTestUnderCursor();
		ProcessGameThreadTasks();
	}

	UColorPickTestWidget* Picker = nullptr;
};
}

TEST_F(ColorPick, TheAlphaUnderTheCursorDecidesWhoTakesTheInput)
{
	const struct
	{
		uint8 Alpha;
		// The rows stand on both sides of each change: 0 passes through, 1 to 249 belong to the
		// page, 250 to 254 pass through again and 255 belongs to the page.
		bool bPageTakes;
	} Cases[] = {{0, false}, {1, true}, {128, true}, {249, true}, {250, false}, {252, false}, {254, false}, {255, true}};
	EXPECT_EQ(ViewVisibility(), EVisibility::Visible) << "the view starts taking hits";
	for (const auto& Case : Cases)
	{
		// The bare rule is checked first, then the whole path from cursor to visibility. As the
		// view carries over from row to row, going from 0 to 1 also shows that a view which
		// ignores hits is still sampled and can win the input back.
		FColor Color;
		Color.A = Case.Alpha;
		EXPECT_EQ(Picker->IsPixelHitTestable(Color), Case.bPageTakes) << int32(Case.Alpha);
		Picker->Texture = MakeFlatTexture(Case.Alpha);
		StepAt(FVector2D(1.5, 2.5));
		EXPECT_EQ(ViewVisibility(), Case.bPageTakes ? EVisibility::Visible : EVisibility::HitTestInvisible) << int32(Case.Alpha);
	}
}

TEST_F(ColorPick, OneReadIsInFlightAndRequestsMeanwhileAreDropped)
{
	std::vector<FColor> Picked;
	Picker->OnColorPicked.BindLambda([&Picked](FColor Color) { Picked.push_back(Color); });
	Picker->Texture = MakeTexture(8, 8);
	Picker->QueueColorPick(FIntPoint(1, 2));
	EXPECT_FALSE(Picker->bColorPickReady);
	// Dropped, not postponed: the single result has alpha 1 + 10 * 2 = 21, where this request
	// would have given 43.
	Picker->QueueColorPick(FIntPoint(3, 4));
	EXPECT_TRUE(Picked.empty()) << "the colour comes back at the next pump, not at once";
	ProcessGameThreadTasks();
	ASSERT_EQ(Picked.size(), 1u);
	EXPECT_EQ(Picked[0].A, 21) << "the first request's pixel";
	EXPECT_TRUE(Picker->bColorPickReady);

	// The same request that was dropped above is accepted once the flag is set again.
	Picker->QueueColorPick(FIntPoint(3, 4));
	ProcessGameThreadTasks();
	ASSERT_EQ(Picked.size(), 2u);
	EXPECT_EQ(Picked[1], FColor(7, 4, 3, 43)) << "red, green, blue, alpha of (3, 4)";
}

TEST_F(ColorPick, APointOutsideTheTextureReadsTheNearestEdgePixel)
{
	const struct
	{
		FVector2D Pixel;
		// The expected alpha names the pixel that was read. (9999, 1) is held to column 7 and
		// gives 7 + 10 = 17; (2, 1e12) is held to row 9 and gives 92, although 1e12 does not fit
		// an int32. Fractions are cut off, not rounded: (7.99, 9.99) reads (7, 9), which is 97.
		uint8 Alpha;
	} Cases[] = {
		{{-40.0, -3.0}, 0},
		{{9999.0, 1.0}, 17},
		{{2.0, 1e12}, 92},
		{{-0.7, 3.9}, 30},
		{{7.99, 9.99}, 97},
	};
	std::vector<uint8> Alphas;
	Picker->OnColorPicked.BindLambda([&Alphas](FColor Color) { Alphas.push_back(Color.A); });
	// With 8 columns and 10 rows each pixel has an alpha of its own, so a wrong row or column
	// cannot pass unnoticed.
	Picker->Texture = MakeTexture(8, 10);
	for (const auto& Case : Cases)
	{
		// Emptied for each row, so the comparison also proves that one step gives exactly one
		// colour.
		Alphas.clear();
		StepAt(Case.Pixel);
		EXPECT_EQ(Alphas, std::vector<uint8>{Case.Alpha}) << Case.Pixel.X << ", " << Case.Pixel.Y;
	}
}

TEST_F(ColorPick, NoTextureOrATinyOneQueuesNothing)
{
	int32 Picked = 0;
	Picker->OnColorPicked.BindLambda([&Picked](FColor) { ++Picked; });
	for (const std::shared_ptr<const FImage>& Texture : {std::shared_ptr<const FImage>(), MakeTexture(1, 1), MakeTexture(0, 0), MakeTexture(1, 0)})
	{
		Picker->Texture = Texture;
		EXPECT_EQ(Picker->QueueColorPick(FIntPoint(0, 0)), FColor(0, 0, 0, 0));
		// A refused request must leave the flag set. Otherwise the pick would wait for a
		// completion that never comes and drop each request after it.
		EXPECT_TRUE(Picker->bColorPickReady);
		ProcessGameThreadTasks();
	}
	EXPECT_EQ(Picked, 0);

	// The limit is on the diagonal, not on each side: 1 by 1 has about 1.41 and is refused, 1 by 2
	// has about 2.24 and is read.
	Picker->Texture = MakeTexture(1, 2);
	Picker->QueueColorPick(FIntPoint(0, 0));
	ProcessGameThreadTasks();
	EXPECT_EQ(Picked, 1) << "1 by 2 is long enough along its diagonal";
}

TEST_F(ColorPick, AReadThatGivesNoColourStillArmsThePickAgain)
{
	Picker->Texture = MakeFlatTexture(0);
	// Moves the view away from its initial Visible, so that "left as it was" can be told from
	// "reset to the default".
	StepAt(FVector2D(1.0, 1.0));
	ASSERT_EQ(ViewVisibility(), EVisibility::HitTestInvisible);

	// An image with a size but no pixel bytes. It is large enough for the read to be queued, and
	// the failure comes only when the pixel is fetched.
	auto Empty = std::make_shared<FImage>();
	Empty->SizeX = 4;
	Empty->SizeY = 4;
	Picker->Texture = Empty;
	StepAt(FVector2D(1.0, 1.0));
	EXPECT_TRUE(Picker->bColorPickReady) << "the read completed without a colour";
	EXPECT_EQ(ViewVisibility(), EVisibility::HitTestInvisible) << "and left the visibility as it was";

	Picker->Texture = MakeFlatTexture(255);
	StepAt(FVector2D(1.0, 1.0));
	EXPECT_EQ(ViewVisibility(), EVisibility::Visible) << "the hit test goes on";
}

TEST_F(ColorPick, WhileTheRadialMenuIsShownThePageKeepsTheInput)
{
	Picker->Texture = MakeFlatTexture(0);
	Picker->bRadialMenuShown = true;
	StepAt(FVector2D(1.0, 1.0));
	EXPECT_TRUE(Picker->bColorPickReady) << "no pick while the menu is shown";
	// The request to let input through is overridden while the flag is set, so the view stays
	// Visible.
	Picker->SetBrowserHitTestable(false);
	EXPECT_EQ(ViewVisibility(), EVisibility::Visible);

	Picker->bRadialMenuShown = false;
	StepAt(FVector2D(1.0, 1.0));
	EXPECT_EQ(ViewVisibility(), EVisibility::HitTestInvisible) << "after the menu the next pick decides again";
}

TEST_F(ColorPick, NothingIsPickedWithoutAViewOrAGameViewport)
{
	UColorPickTestWidget* Viewless = NewObject<UColorPickTestWidget>(Loop.GetWorld());
	Viewless->bWithView = false;
	Viewless->Build();
	Viewless->Texture = MakeFlatTexture(0);
	// No pump runs between this call and the check, so a flag that is still set means that no read
	// was queued.
	Viewless->UpdateHitTestUnderCursor();
	EXPECT_TRUE(Viewless->bColorPickReady);

	Picker->Texture = MakeFlatTexture(0);
	// The view and the texture are in place this time, so the missing viewport alone has to stop
	// the pick.
	GEngine->GameViewport = nullptr;
	Picker->UpdateHitTestUnderCursor();
	EXPECT_TRUE(Picker->bColorPickReady);
}

TEST_F(ColorPick, ABlueprintCallAnswersNothingAtOnceAndItsColourStillDecides)
{
	const UFunction* Function = Picker->FindFunction(FName("QueueColorPick"));
	ASSERT_NE(Function, nullptr);
	EXPECT_TRUE(Function->HasAllFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Protected));

	Picker->Texture = MakeFlatTexture(252);
	// The immediate answer is a placeholder of all zeros. The real alpha, 252, comes with the pump
	// below and turns the view to HitTestInvisible.
	EXPECT_EQ(Picker->QueueColorPick(FIntPoint(2, 3)), FColor(0, 0, 0, 0));
	EXPECT_EQ(ViewVisibility(), EVisibility::Visible);
	ProcessGameThreadTasks();
	EXPECT_EQ(ViewVisibility(), EVisibility::HitTestInvisible);
}

TEST_F(ColorPick, ACompletionForAWidgetGoneMeanwhileDoesNothing)
{
	Picker->Texture = MakeFlatTexture(0);
	Picker->QueueColorPick(FIntPoint(0, 0));
	// The read is already queued here. Taking the widget off the root and marking it lets the
	// collection remove it while its completion is still waiting.
	Picker->RemoveFromRoot();
	Picker->MarkAsGarbage();
	CollectGarbage();
	// Keeps TearDown from touching the collected object.
	Picker = nullptr;
	// One task still runs, so the completion was not cancelled; it has to find out for itself that
	// its widget is gone.
	EXPECT_EQ(ProcessGameThreadTasks(), 1);
}
