// End to end on the small project: the level actor shows two structural wall bays that share the
// wall's segment at x = 800 with the plain wall, and a site actor its perimeter. One frame of line
// records per selection state is read back, then a top view is rendered: the hovered bay's line
// lies over the selected bay's and the selected wall's.
#include "tests/Source/Brackenfold/Actors/DataViz/SmallProjectVizFixture.h"

#include "Platform/Core/Math/OrthoMatrix.h"
#include "Platform/Framework/Engine/SceneViewExtension.h"
#include "Platform/Framework/Engine/SceneViewProjectionData.h"
#include "Platform/Render/PngFrameWriter.h"
#include "Platform/Render/SceneRenderer.h"
#include "Source/Brackenfold/Actors/DataViz/BFLevelDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSiteDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFStructuralPolyLineActor.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSitePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Source/BrackenfoldRender/BFLineRenderSceneViewExtension.h"
#include "Source/BrackenfoldRender/BrackenfoldRenderModule.h"
#include "tests/Support/RenderTestScene.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
	// 1600 units over 256 pixels make 6.25 units to a pixel.
	constexpr int32 ImageSize = 256;
	constexpr double ViewSpan = 1600.0;
	// Around this centre the view spans x from -200 to 1400 and y from -400 to 1200, which takes
	// in the whole site perimeter.
	const FVector2D ViewCentre(600.0, 400.0);
	const FLinearColor HoveredColor(0.0f, 1.0f, 0.0f, 1.0f);
	const FLinearColor SelectedColor(0.0f, 0.0f, 1.0f, 1.0f);
	// Differs from both single states, so a hovered and selected line cannot be mistaken for
	// either.
	const FLinearColor BothColor(1.0f, 0.0f, 1.0f, 1.0f);

	// Builds the same layout as a line record's Color, red in the top byte and alpha in the
	// lowest.
	uint32 Packed(const FLinearColor& Color)
	{
		const FColor Srgb = Color.ToFColorSRGB();
		return static_cast<uint32>(Srgb.R) << 24 | static_cast<uint32>(Srgb.G) << 16 | static_cast<uint32>(Srgb.B) << 8 | Srgb.A;
	}

	// The static's initialiser runs once per process, so further calls do not start the module a
	// second time.
	void StartRenderModuleOnce()
	{
		static const bool bStarted = [] {
			FBrackenfoldRenderModule().StartupModule();
			return true;
		}();
		(void)bStarted;
	}

	// The constructor builds the data, publishes it, spawns the actors and empties the batch, in
	// that order; each test then changes only the selection and reads one frame at a time.
	class PolyLineLooksEndToEndTest : public FSmallProjectVizFixture
	{
	protected:
		PolyLineLooksEndToEndTest()
		{
			auto* GameInstance = Cast<UBFGameInstance>(World()->GetGameInstance());
			Renderer = NewObject<UBFLineBatchComponent>(GameInstance);
			// Installed before any actor is spawned, so the lines end up in a batch the tests can
			// read through Renderer.
			GameInstance->GlobalLineRenderer = Renderer;
			FBFTheme& Theme = Tuneables()->Light();
			Theme.ColorBySelectionState.Add(EBFSelectionState::Hovered, HoveredColor);
			Theme.ColorBySelectionState.Add(EBFSelectionState::Selected, SelectedColor);
			Theme.ColorBySelectionState.Add(EBFSelectionState::HoveredAndSelected, BothColor);
			Theme.ThicknessMultBySelectionState.Add(EBFSelectionState::Unselected, 1.0f);
			Theme.ThicknessMultBySelectionState.Add(EBFSelectionState::Hovered, 2.0f);
			Theme.ThicknessMultBySelectionState.Add(EBFSelectionState::Selected, 3.0f);
			Theme.ThicknessMultBySelectionState.Add(EBFSelectionState::HoveredAndSelected, 4.0f);

			// Both bays run up the wall's segment (800, 0) → (800, 800) in its direction.
			const double X = FBFSmallProject::WallX;
			// The shared piece is the segment from node 0 here, but the segment from node 1 in
			// East, whose first segment leads up to the wall. Keys for the shared line have to use
			// these different indices.
			West = AddBay({{X, 0.0}, {X, FBFSmallProject::Depth}, {0.0, FBFSmallProject::Depth}});
			East = AddBay({{FBFSmallProject::Width, 0.0}, {X, 0.0}, {X, FBFSmallProject::Depth}});
			Small.Site->PerimeterData = FBFSmallProject::AddPolyline(Project(), Small.KeyPlan, UBFSitePolylineRole::StaticClass(), /*bClosed=*/true,
				{{-100.0, -100.0}, {1300.0, -100.0}, {1300.0, 900.0}, {-100.0, 900.0}});
			// The perimeter was made with the key plan's help but is the site's to show; taken out
			// of the plan's items, it is not drawn by the level as well.
			Small.KeyPlan->KeyplanItems.Remove(Small.Site->PerimeterData);
			// Asked for once all the data is in place and before the actors that show it are
			// spawned.
			Broker()->RequestSnapshotUpdate();

			LevelActor = SpawnSmallLevelActor(0);
			SiteActor = World()->SpawnActorDeferred<ABFSiteDataActor>(nullptr, FTransform());
			SiteActor->SiteData = Small.Site;
			SiteActor->SetOwningDataKeys(Small.Option, nullptr, nullptr);
			SiteActor->FinishSpawning(FTransform());
			// Meshes requested while spawning are delivered here, and the lines drawn so far are
			// then thrown away, so the first Frame() starts empty.
			DeliverMeshes();
			(void)Renderer->TakeLines();
		}

		// Adds an open bay and marks it as a wall assembly. The cast is used unchecked because the
		// role class is fixed in the call above it.
		UBFPolyLineData* AddBay(const std::vector<FVector2D>& Points)
		{
			UBFPolyLineData* Bay = FBFSmallProject::AddPolyline(Project(), Small.KeyPlan, UBFStructuralBayPolylineRole::StaticClass(), false, Points);
			Cast<UBFStructuralBayPolylineRole>(Bay->GetRoleComponent())->GetAssembly().AssemblyType.Value =
				static_cast<uint8>(EBFAssemblyType::WallAssembly);
			return Bay;
		}

		// The key of the segment from the polyline's node to the next.
		static FBFSelectionKey SegmentKey(UBFPolyLineData* PolyLine, int32 Node)
		{
			// Node + 1 does not wrap round, so Node must be less than the last index; the closing
			// segment of a closed polyline cannot be named this way.
			FBFSelectionKey Key;
			Key.MainObject = PolyLine;
			Key.SubObject1 = PolyLine->GetNodes()[Node].Get();
			Key.SubObject2 = PolyLine->GetNodes()[Node + 1].Get();
			Key.KeyType = EBFSelectionKeyType::LineSegment;
			return Key;
		}

		UBFSelectionData* Selection() const { return Owner()->GetSelectionData(); }

		// This frame's records of the line between the two plan points (dashed lines are laid from
		// either end), at the level's height.
		static std::vector<FBFBatchedLine> LinesBetween(const std::vector<FBFBatchedLine>& Lines, const FVector2D& Start, const FVector2D& End)
		{
			// Half a unit of slack on each axis, far less than the distance between any two of the
			// plan points used here.
			const auto Near = [](float X, float Y, const FVector2D& Point) { return std::abs(X - Point.X) < 0.5 && std::abs(Y - Point.Y) < 0.5; };
			std::vector<FBFBatchedLine> Found;
			for (const FBFBatchedLine& Line : Lines)
			{
				const bool bForward = Near(Line.StartX, Line.StartY, Start) && Near(Line.EndX, Line.EndY, End);
				const bool bBackward = Near(Line.StartX, Line.StartY, End) && Near(Line.EndX, Line.EndY, Start);
				// Records that join the same two plan points higher up, at 1 or above, are left
				// out, so only the line at the foot counts.
				if ((bForward || bBackward) && static_cast<float>(Line.StartZ) < 1.0f && static_cast<float>(Line.EndZ) < 1.0f)
				{
					Found.push_back(Line);
				}
			}
			return Found;
		}

		// Ticks, then takes the records, so each call gives the lines gathered since the last one.
		std::vector<FBFBatchedLine> Frame()
		{
			Tick();
			return Renderer->TakeLines();
		}

		static FSceneViewProjectionData TopView()
		{
			FSceneViewProjectionData View = RenderTestScene::MakeTopDownView({ImageSize, ImageSize}, FIntRect(), 3000.0, 6000.0);
			// The eye is 3000 above the plan, centred on the part of it that PixelOf assumes; the
			// two have to be changed together.
			View.ViewOrigin = FVector(ViewCentre.X, ViewCentre.Y, 3000.0);
			// The matrix takes half extents, so 800 each way makes the full span of 1600. The
			// depth scale of 1 / 6000 fits the range of 6000 given above.
			View.ProjectionMatrix = FReversedZOrthoMatrix(ViewSpan * 0.5, ViewSpan * 0.5, 1.0 / 6000.0, 0.0);
			return View;
		}

		// Scale is 0.16 pixels to a unit. The point (800, 400) gives (800 - 600) × 0.16 + 128 =
		// 160 and 0 + 128 = 128. Both axes grow with the plan's, so +x is to the right and +y is
		// down.
		static FIntPoint PixelOf(double X, double Y)
		{
			const double Scale = ImageSize / ViewSpan;
			return FIntPoint(static_cast<int32>((X - ViewCentre.X) * Scale + ImageSize / 2), static_cast<int32>((Y - ViewCentre.Y) * Scale + ImageSize / 2));
		}

		UBFLineBatchComponent* Renderer = nullptr;
		UBFPolyLineData* West = nullptr;
		UBFPolyLineData* East = nullptr;
		ABFLevelDataActor* LevelActor = nullptr;
		ABFSiteDataActor* SiteActor = nullptr;
	};

	TEST_F(PolyLineLooksEndToEndTest, EachSelectionStateDrawsItsColourThicknessAndFlags)
	{
		// Without actors for the bays there would be no lines of theirs, and the cases below would
		// fail for an unclear reason.
		ASSERT_NE(LevelActor->FindStructuralBayActor(West), nullptr);
		ASSERT_NE(LevelActor->FindStructuralBayActor(East), nullptr);
		// The bay's last segment, (800, 800) → (0, 800), is shared with nothing.
		struct FCase
		{
			const char* Name;
			bool bSelect;
			bool bHover;
			uint32 Color;
			uint16 Thickness;
			uint8 Flags;
		};
		// The thicknesses are 8000 times the theme's 1, 2, 3 and 4. Any state but the plain one
		// also swaps the depth-tested flag 4 for the on-top flag 32.
		const FCase Cases[] = {
			{"unselected", false, false, 0x000000FFu, 8000, 4},
			{"hovered", false, true, Packed(HoveredColor), 16000, 32},
			{"selected", true, false, Packed(SelectedColor), 24000, 32},
			{"hovered and selected", true, true, Packed(BothColor), 32000, 32},
		};
		for (const FCase& Case : Cases)
		{
			// Selection and hover outlast a frame, so both are cleared to keep one case from
			// leaking into the next.
			Selection()->ClearDriverSelection();
			Selection()->ClearHoveredObjects();
			if (Case.bSelect)
			{
				ASSERT_TRUE(Selection()->AddSelectedDriverObject(SegmentKey(West, 1), false));
			}
			if (Case.bHover)
			{
				Selection()->SetHoveredObject(SegmentKey(West, 1));
			}
			const std::vector<FBFBatchedLine> All = Frame();
			const std::vector<FBFBatchedLine> Along =
				LinesBetween(All, FVector2D(FBFSmallProject::WallX, FBFSmallProject::Depth), FVector2D(0.0, FBFSmallProject::Depth));
			// Fatal, because Along[0] is read next; it also shows that this segment is drawn once
			// only.
			ASSERT_EQ(Along.size(), 1u) << Case.Name;
			EXPECT_EQ(Along[0].Color, Case.Color) << Case.Name;
			EXPECT_EQ(Along[0].Thickness, Case.Thickness) << Case.Name;
			EXPECT_EQ(Along[0].Flags, Case.Flags) << Case.Name;
		}
	}

	// Unlike the bays' lines, which change to flag 32 when hovered or selected, the perimeter
	// keeps flag 4 throughout.
	TEST_F(PolyLineLooksEndToEndTest, TheSitePerimeterIsDepthTestedInEveryState)
	{
		const auto PerimeterLines = [](const std::vector<FBFBatchedLine>& Lines) {
			return LinesBetween(Lines, FVector2D(-100.0, -100.0), FVector2D(1300.0, -100.0));
		};
		UBFPolyLineData* Perimeter = Small.Site->PerimeterData;
		// The states build up, as nothing is cleared between steps: 0 is plain, 1 is selected, 2
		// is selected and hovered.
		for (int32 Step = 0; Step < 3; ++Step)
		{
			if (Step == 1)
			{
				ASSERT_TRUE(Selection()->AddSelectedDriverObject(SegmentKey(Perimeter, 0), false));
			}
			if (Step == 2)
			{
				Selection()->SetHoveredObject(SegmentKey(Perimeter, 0));
			}
			const std::vector<FBFBatchedLine> Lines = PerimeterLines(Frame());
			ASSERT_EQ(Lines.size(), 1u) << Step;
			EXPECT_EQ(Lines[0].Flags, 4) << Step;
		}
	}

	TEST_F(PolyLineLooksEndToEndTest, AHoveredBayLineLiesOverTheSelectedBayAndTheSelectedWall)
	{
		// Wall segment 0, West segment 0 and East segment 1 all lie between (800, 0) and (800,
		// 800). Two are selected and the third is hovered, so three looks compete for one place.
		ASSERT_TRUE(Selection()->AddSelectedDriverObject(SegmentKey(Small.Wall, 0), false));
		ASSERT_TRUE(Selection()->AddSelectedDriverObject(SegmentKey(West, 0), false));
		Selection()->SetHoveredObject(SegmentKey(East, 1));
		const std::vector<FBFBatchedLine> Lines = Frame();
		const std::vector<FBFBatchedLine> Shared =
			LinesBetween(Lines, FVector2D(FBFSmallProject::WallX, 0.0), FVector2D(FBFSmallProject::WallX, FBFSmallProject::Depth));
		// Of the coinciding lines a single record is left, and the checks that follow show it to
		// be the hovered one.
		ASSERT_EQ(Shared.size(), 1u) << "the three lines coincide";
		EXPECT_EQ(Shared[0].Color, Packed(HoveredColor));
		// Id holds the priority: 2 for a hovered line, above the 1 of a selected line.
		EXPECT_EQ(Shared[0].Id, 2) << "the hovered line's priority";
		EXPECT_EQ(Shared[0].Flags, 32);

		// The module is started before the view extension is created and used for rendering.
		StartRenderModuleOnce();
		BF_REQUIRE_RENDER_THREAD();
		FBFLineRenderFrameData FrameLines;
		// The whole frame is handed over, not just the shared line, so the picture shows the lines
		// with everything around them.
		FrameLines.WorldLines = Lines;
		const std::shared_ptr<FBFLineRenderSceneViewExtension> Extension = FSceneViewExtensions::NewExtension<FBFLineRenderSceneViewExtension>(nullptr);
		FSceneRenderer SceneRenderer(FSceneRendererSettings{}, RenderTestScene::GetRenderThread());
		// The extension's frame data is applied on the render thread, and before the view is
		// rendered, so that the picture includes these lines.
		RenderTestScene::RunOnRenderThread([&] { Extension->ApplyFrameData(FrameLines); });
		SceneRenderer.RenderView(*World(), nullptr, TopView(), {ImageSize, ImageSize});
		// Flushed before the last frame is fetched, so that the picture read back is the one just
		// requested.
		SceneRenderer.Flush();
		const FRenderedFrame Rendered = SceneRenderer.GetLastFrame();
		// The pixel lookup below uses ImageSize as the row length, so another size would read the
		// wrong place or run past the end.
		ASSERT_EQ(Rendered.Size, FIntPoint(ImageSize, ImageSize));

		const std::filesystem::path Directory = std::filesystem::path(BF_TEST_OUTPUT_DIR) / "viz";
		std::filesystem::create_directories(Directory);
		const std::string Path = (Directory / "polyline-looks.png").string();
		// Written before the colours are checked, so that a failure there can point to a picture
		// that exists.
		ASSERT_TRUE(PngFrameWriter::Write(Path, Rendered.Size, Rendered.Pixels));

		// Row times width plus column: 128 × 256 + 160 for the middle of the shared segment.
		const FColor OnShared = Rendered.Pixels[PixelOf(FBFSmallProject::WallX, 400.0).Y * ImageSize + PixelOf(FBFSmallProject::WallX, 400.0).X];
		// Green only has to lead the other channels by more than 100. The rendered shade need not
		// equal the theme's colour, but the selected blue lying on top would fail.
		EXPECT_GT(OnShared.G, OnShared.R + 100) << "the hovered colour; see " << Path;
		EXPECT_GT(OnShared.G, OnShared.B + 100) << "not the selected blue; see " << Path;
	}
}
