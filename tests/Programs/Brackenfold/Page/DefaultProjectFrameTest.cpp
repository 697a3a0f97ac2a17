// The first rendered frame of the program's default project: the default perspective and plan
// views put the site's boundary where their projections say, and the frames are written as PNGs.
#include "ApplicationPageFixture.h"

#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Render/PngFrameWriter.h"
#include "Platform/Render/SceneRenderer.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "tests/Support/RenderTestScene.h"

#include <algorithm>
#include <filesystem>

namespace
{
	// Draws the application's start project through a real scene renderer and judges the frames by
	// the red channel of single pixels. SetUp registers the renderer before the test starts the
	// application, and each RenderFrame call yields one frame. The test finds the pixels to read
	// by asking the player controller to project world points, so picture and projection are
	// checked against each other. It does this for the opening view, then again after a key press
	// has switched the camera to plan mode.
	class DefaultProjectFrame : public FApplicationPageTest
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
			// The application goes down while the renderer is still registered; the global pointer
			// is then cleared before the object it names is destroyed.
			FApplicationPageTest::TearDown();
			IGameRenderer::Set(nullptr);
			Renderer.reset();
		}

		FRenderedFrame RenderFrame()
		{
			TickFrames(1);
			Renderer->Flush();
			return Renderer->GetLastFrame();
		}

		std::unique_ptr<FSceneRenderer> Renderer;
	};
} // namespace

TEST_F(DefaultProjectFrame, TheFirstFrameShowsTheSiteAndThePlanViewShowsItFromAbove)
{
	UseCommandLine("");
	ASSERT_TRUE(StartApplication());
	ABFPlayerControllerV2& Player = *Controller();
	const UBFProjectData* Project = Player.ProjectDataOwner->ProjectData;
	ASSERT_NE(Project, nullptr) << "the default project is there before the first frame";
	const double Side = 6361.4912109375;
	// Along each edge of the site, where the view projects it, the boundary covers the red ground
	// grid; a line just inside, 3 % of the side further in, crosses the grid.
	const auto ExpectTheBoundaryWhereTheViewPutsIt = [&](const FRenderedFrame& Frame, const char* View) {
		// Also guards the pixel index below, which takes Width as the row length. A failure leaves
		// only this lambda, not the test.
		ASSERT_EQ(Frame.Size, FIntPoint(Width, Height)) << View;
		const FVector Corners[] = {FVector(0, 0, 0), FVector(Side, 0, 0), FVector(Side, Side, 0), FVector(0, Side, 0)};
		const FVector Centre(Side / 2, Side / 2, 0);
		for (int32 Edge = 0; Edge < 4; ++Edge)
		{
			int32 RedOnTheEdge = 0;
			int32 RedInside = 0;
			for (int32 Step = 1; Step < 200; ++Step)
			{
				// The modulo closes the loop: edge 3 runs from corner 3 back to corner 0. Step 50
				// of edge 0 gives about (1590.4, 0, 0).
				const FVector OnEdge = Corners[Edge] + (Corners[(Edge + 1) % 4] - Corners[Edge]) * (Step / 200.0);
				const auto IsRedAt = [&](const FVector& World) {
					FVector2D Pixel;
					EXPECT_TRUE(Player.ProjectWorldLocationToScreen(World, Pixel));
					EXPECT_TRUE(Pixel.X >= 0 && Pixel.X < Width && Pixel.Y >= 0 && Pixel.Y < Height)
						<< View << " edge " << Edge << " leaves the frame";
					// A failed EXPECT does not stop the lambda, so the clamp keeps the index
					// inside the frame even for a point outside it.
					const int32 X = std::clamp(static_cast<int32>(Pixel.X), 0, Width - 1);
					const int32 Y = std::clamp(static_cast<int32>(Pixel.Y), 0, Height - 1);
					return Frame.Pixels[static_cast<size_t>(Y) * Width + static_cast<size_t>(X)].R > 128;
				};
				RedOnTheEdge += IsRedAt(OnEdge) ? 1 : 0;
				// Moves about 190.8 units towards the centre: the middle of edge 0 goes from
				// (3180.7, 0) to (3180.7, 190.8).
				RedInside += IsRedAt(OnEdge + (Centre - OnEdge).GetSafeNormal2D() * (0.03 * Side)) ? 1 : 0;
			}
			EXPECT_EQ(RedOnTheEdge, 0) << View << " edge " << Edge;
			EXPECT_GT(RedInside, 10) << View << " edge " << Edge;
		}
	};
	const auto Write = [&](const FRenderedFrame& Frame, const char* Name) {
		const std::filesystem::path Output = std::filesystem::path(BF_TEST_OUTPUT_DIR) / "page" / Name;
		std::filesystem::create_directories(Output.parent_path());
		EXPECT_TRUE(PngFrameWriter::Write(Output.string(), Frame.Size, Frame.Pixels));
	};

	const FRenderedFrame First = RenderFrame();
	// The projection uses the player's current view, so the check has to come before another tick
	// can change it.
	ExpectTheBoundaryWhereTheViewPutsIt(First, "perspective");
	Write(First, "default-project-perspective.png");

	// "V" through the viewport: the plan view.
	GEngine->GameViewport->InputKey(FKey("V"), IE_Pressed);
	GEngine->GameViewport->InputKey(FKey("V"), IE_Released);
	TickFrames(2);
	ASSERT_EQ(Player.GetPawn<ABFCameraPawn>()->ControlComponent->GetCameraMode(), EBFCameraMode::Plan);
	const FRenderedFrame Plan = RenderFrame();
	ExpectTheBoundaryWhereTheViewPutsIt(Plan, "plan");
	Write(Plan, "default-project-plan.png");
}
