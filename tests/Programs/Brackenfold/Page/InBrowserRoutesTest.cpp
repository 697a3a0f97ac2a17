// The three routes of input over the application's viewport, with a test page in the real
// headless browser over a rendered scene: the page's title-bar zone acts on the window, its opaque
// panel takes the mouse and calls the title bar controller, and its transparent area and strip at
// alpha 252 let the mouse through to the viewport client, which names the product the line
// render drew there. A frame of another origin is refused, a navigation away stopped, and the
// viewport under the page is written as a PNG.
#include "ApplicationPageFixture.h"

#include "Platform/Browser/LocalPageServer.h"
#include "Platform/Browser/WebBrowserView.h"
#include "Platform/Framework/Components/InstancedStaticMeshComponent.h"
#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Engine/Image.h"
#include "Platform/Framework/Engine/StaticMesh.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Render/PngFrameWriter.h"
#include "Platform/Render/SceneRenderer.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebBrowserUltra.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebViewportInputRouter.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdRegistry.h"
#include "tests/Support/RenderTestScene.h"

#include <cstdlib>
#include <filesystem>

namespace
{
	const FVector2D InTitleBar(400, 16);
	const FVector2D OnPanel(150, 150);
	const FVector2D OnStrip(150, 320);
	const FVector2D OnTransparentArea(640, 500);

	class InBrowserRoutes : public FApplicationPageTest
	{
	protected:
		void SetUp() override
		{
			BF_REQUIRE_RENDER_THREAD();
			Renderer = std::make_unique<FSceneRenderer>(FSceneRendererSettings{}, RenderTestScene::GetRenderThread());
			IGameRenderer::Set(Renderer.get());
		}

		void TearDown() override
		{
			FApplicationPageTest::TearDown();
			IGameRenderer::Set(nullptr);
			Renderer.reset();
		}

		// The default views look down onto a product that covers the ground far around.
		void AddProductUnderTheCamera()
		{
			FBFProjectCameraViews& Defaults = Cast<UBFGameInstance>(Loop.GetGameInstance())->TuneableDataAsset->DefaultCameraSettings;
			Defaults.PerspectiveCameraTransform = FTransform(FRotator(-60.0, 45.0, 0.0), FVector(-2000.0, -2000.0, 3000.0));
			FBFProductInstanceKey Key;
			Key.InstanceId = FGuid(1, 2, 3, 4);
			Key.LevelId = FGuid(5, 6, 7, 8);
			ProductId = Controller()->ProjectDataOwner->GetSelectionData()->SelectionIdRegistry->GetProductId(Key);
			AActor* Actor = Loop.GetWorld()->SpawnActor<AActor>();
			UInstancedStaticMeshComponent* Instances = NewObject<UInstancedStaticMeshComponent>(Actor);
			Actor->SetRootComponent(Instances);
			Instances->RegisterComponent();
			Instances->SetStaticMesh(RenderTestScene::MakeBoxMesh(FVector(-200000, -200000, 0), FVector(200000, 200000, 300)));
			Instances->SetNumCustomDataFloats(1);
			Instances->AddInstance(FTransform());
			Instances->SetCustomDataWord(0, 0, ProductId);
		}

		UBFGameViewportClient* ViewportClient() const { return Cast<UBFGameViewportClient>(Loop.GetViewportClient()); }

		// What the id read-back names after the mouse moved: two rendered frames later.
		uint16 SelectionIdAfterTwoFrames()
		{
			for (int32 Frame = 0; Frame < 2; ++Frame)
			{
				TickFrames(1);
				Renderer->Flush();
			}
			return ViewportClient()->GetSelectionIdUnderCursor();
		}

		std::string PageLog() { return Evaluate("pageLog.join('; ')")->AsString(); }

		std::unique_ptr<FSceneRenderer> Renderer;
		uint16 ProductId = 0;
	};

	// The page's frame laid over the viewport's by its alpha.
	std::vector<FColor> Compose(const FRenderedFrame& Viewport, const FImage& Page)
	{
		std::vector<FColor> Pixels = Viewport.Pixels;
		for (size_t Index = 0; Index < Pixels.size() && Index * 4 + 3 < Page.RawData.size(); ++Index)
		{
			const uint8* Texel = &Page.RawData[Index * 4];
			const int32 Alpha = Texel[3];
			const auto Over = [Alpha](uint8 Top, uint8 Below) { return static_cast<uint8>((Top * Alpha + Below * (255 - Alpha) + 127) / 255); };
			Pixels[Index] = FColor(Over(Texel[2], Pixels[Index].R), Over(Texel[1], Pixels[Index].G), Over(Texel[0], Pixels[Index].B), 255);
		}
		return Pixels;
	}
} // namespace

TEST_F(InBrowserRoutes, ZonePageAndPassThroughRoutesOverTheRenderedViewport)
{
	const std::filesystem::path Root = std::filesystem::path(BF_SOURCE_DIR) / "tests/Programs/Brackenfold/Page/TestPage";
	FLocalPageServer PageServer(Root);
	FLocalPageServer OtherOrigin(Root);
	ASSERT_TRUE(PageServer.IsListening() && OtherOrigin.IsListening());
	UseCommandLine("-webuiurl=" + PageServer.Url("index.html"));
	ASSERT_TRUE(StartApplication());
	AddProductUnderTheCamera();
	ASSERT_NE(ProductId, 0);

	// The page loads behind the main screen's objects, reports its title bar and pulls its queue.
	ASSERT_TRUE(TickUntil([&] { return !LoadedUrls.empty(); }));
	ASSERT_NE(View(), nullptr);
	EXPECT_EQ(LoadedUrls.front().rfind(PageServer.Url("index.html") + "?crdt_websocket_url=ws://127.0.0.1:", 0), 0u) << LoadedUrls.front();
	ASSERT_TRUE(TickUntil([&] { return View()->GetCanvas()->FindZone(EWindowZone::TitleBar) != nullptr; }));
	EXPECT_EQ(View()->GetCanvas()->FindZone(EWindowZone::TitleBar)->Size.X, Width * Window()->GetDPIScaleFactor());
	EXPECT_TRUE(TickUntilPage("pulls > 0"));

	FWebViewportInputRouter Router(View(), GEngine->GameViewport);

	// The title bar: a double click toggles the window's maximised state, and nobody else hears it.
	ASSERT_FALSE(Window()->IsWindowMaximized());
	RestAt(Router, InTitleBar, EVisibility::Visible);
	EXPECT_EQ(Click(Router, InTitleBar), EWebInputTarget::Window);
	EXPECT_EQ(Router.MouseButtonDoubleClick(InTitleBar, EKeys::LeftMouseButton), EWebInputTarget::Window);
	EXPECT_EQ(Router.MouseButtonUp(InTitleBar, EKeys::LeftMouseButton), EWebInputTarget::Window);
	EXPECT_TRUE(Window()->IsWindowMaximized());
	EXPECT_EQ(Router.MouseButtonDoubleClick(InTitleBar, EKeys::LeftMouseButton), EWebInputTarget::Window);
	EXPECT_FALSE(Window()->IsWindowMaximized());
	EXPECT_EQ(PageLog(), "");

	// The transparent area and the strip at alpha 252 pass the mouse to the viewport client.
	for (const FVector2D& Through : {OnTransparentArea, OnStrip})
	{
		RestAt(Router, Through, EVisibility::HitTestInvisible);
		EXPECT_EQ(Click(Router, Through), EWebInputTarget::Viewport);
		EXPECT_EQ(SelectionIdAfterTwoFrames(), ProductId) << "at " << Through.X << ", " << Through.Y;
	}
	EXPECT_EQ(PageLog(), "");

	// The viewport under the page, as the desktop would show it.
	const std::shared_ptr<const FImage> Earlier = View()->GetBrowserView()->GetTexture();
	View()->GetBrowserView()->CaptureFrameNow();
	ASSERT_TRUE(TickUntil([&] { return View()->GetBrowserView()->GetTexture() != Earlier; })) << "a fresh frame";
	Renderer->Flush();
	const FRenderedFrame Scene = Renderer->GetLastFrame();
	const std::shared_ptr<const FImage> PageFrame = View()->GetBrowserView()->GetTexture();
	ASSERT_EQ(Scene.Size, FIntPoint(Width, Height));
	ASSERT_EQ(FIntPoint(PageFrame->SizeX, PageFrame->SizeY), Scene.Size);
	const std::vector<FColor> Composed = Compose(Scene, *PageFrame);
	const auto At = [&](const std::vector<FColor>& Pixels, FVector2D Point) { return Pixels[static_cast<size_t>(Point.Y) * Width + static_cast<size_t>(Point.X)]; };
	const FColor Panel = At(Composed, OnPanel);
	EXPECT_TRUE(std::abs(Panel.R - 30) <= 2 && std::abs(Panel.G - 60) <= 2 && std::abs(Panel.B - 200) <= 2) << "the panel hides the scene";
	EXPECT_EQ(At(Composed, OnTransparentArea), At(Scene.Pixels, OnTransparentArea)) << "the scene shows through";
	EXPECT_NE(At(Composed, OnStrip), At(Scene.Pixels, OnStrip)) << "the strip looks opaque";
	const std::filesystem::path Output = std::filesystem::path(BF_TEST_OUTPUT_DIR) / "page" / "in-browser-routes.png";
	std::filesystem::create_directories(Output.parent_path());
	EXPECT_TRUE(PngFrameWriter::Write(Output.string(), Scene.Size, Composed));

	// A frame of another origin finds the bound objects but is refused: the window stays.
	const int32 RefusedBefore = View()->GetBrowserView()->GetRefusedCallCount();
	Evaluate("routes.frameAnotherOrigin('" + OtherOrigin.GetOrigin() + "')");
	EXPECT_TRUE(TickUntil([&] { return View()->GetBrowserView()->GetRefusedCallCount() > RefusedBefore; }));
	EXPECT_FALSE(Loop.IsExitRequested());

	// Leaving for another origin is stopped; the page stays and keeps its objects.
	Evaluate("routes.leaveFor('" + OtherOrigin.GetOrigin() + "')");
	EXPECT_TRUE(TickUntil([&] { return !View()->GetBrowserView()->GetStoppedNavigations().empty(); }));
	EXPECT_EQ(View()->GetBrowserView()->GetStoppedNavigations().front(), OtherOrigin.Url("index.html"));

	// The panel takes the mouse; its handler asks the title bar controller to minimise the window.
	RestAt(Router, OnPanel, EVisibility::Visible);
	EXPECT_EQ(Click(Router, OnPanel), EWebInputTarget::Page);
	EXPECT_TRUE(TickUntil([&] { return Window()->IsWindowMinimized(); }));
	EXPECT_EQ(PageLog(), "mousedown panel; mouseup panel; click panel");
	EXPECT_EQ(Evaluate("document.title")->AsString(), "Routes");
}
