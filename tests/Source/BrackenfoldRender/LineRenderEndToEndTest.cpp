// The render module in the running engine loop: a product instance with its selection id, a
// polyline's lines queued every frame, the mouse over the viewport; the viewport client names the
// product two frames later, and once selected it is tinted in the next frame's PNG.
#include "tests/Source/Brackenfold/Scene/CameraSceneFixture.h"

#include "Platform/Framework/Components/InstancedStaticMeshComponent.h"
#include "Platform/Framework/Engine/SceneView.h"
#include "Platform/Framework/Engine/SceneViewFamily.h"
#include "Platform/Framework/Engine/StaticMesh.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Platform/Render/PngFrameWriter.h"
#include "Platform/Render/SceneRenderer.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/BrackenfoldRender/BFLineRenderSceneViewExtension.h"
#include "Source/BrackenfoldRender/BFLineRenderSubsystem.h"
#include "tests/Source/BrackenfoldRender/LineRenderScene.h"

#include <filesystem>

IMPLEMENT_CLASS(ACameraSceneGameMode, "/Script/BrackenfoldRenderTests")
{
}

namespace
{
	class LineRenderEndToEnd : public CameraScene
	{
	public:
		void SetUp() override
		{
			StartRenderModuleOnce();
			BF_REQUIRE_RENDER_THREAD();
			// One folder per test: ctest runs this fixture's tests side by side.
			OutputDirectory = std::filesystem::path(BF_TEST_OUTPUT_DIR) / "render" / "end-to-end" /
							  ::testing::UnitTest::GetInstance()->current_test_info()->name();
			// Frames of an earlier run are removed, so a PNG found later was written by this one.
			std::filesystem::remove_all(OutputDirectory);
			std::filesystem::create_directories(OutputDirectory);
			Renderer = std::make_unique<FSceneRenderer>(FSceneRendererSettings{OutputDirectory.string()}, RenderTestScene::GetRenderThread());
			IGameRenderer::Set(Renderer.get());
		}

		void TearDown() override
		{
			// The global pointer does not own the renderer, so it is cleared before the renderer
			// is destroyed.
			IGameRenderer::Set(nullptr);
			Renderer.reset();
		}

		// One product instance of a box that the default perspective camera looks at.
		FBFProductInstanceKey AddProduct()
		{
			FBFProductInstanceKey Key;
			Key.InstanceId = FGuid(1, 2, 3, 4);
			Key.LevelId = FGuid(5, 6, 7, 8);
			UBFSelectionData* Selection = Controller->ProjectDataOwner->GetSelectionData();
			// The registry's id for the key is what the mesh instance carries below and what the
			// viewport client should report for the pixel under the mouse.
			ProductId = Selection->SelectionIdRegistry->GetProductId(Key);
			AActor* Actor = Loop.GetWorld()->SpawnActor<AActor>();
			UInstancedStaticMeshComponent* Instances = NewObject<UInstancedStaticMeshComponent>(Actor);
			Actor->SetRootComponent(Instances);
			Instances->RegisterComponent();
			Instances->SetStaticMesh(RenderTestScene::MakeBoxMesh(FVector(-800, -800, 0), FVector(800, 800, 300)));
			// The instance gets its one custom data slot before the id is written into it.
			Instances->SetNumCustomDataFloats(1);
			Instances->AddInstance(FTransform());
			Instances->SetCustomDataWord(0, 0, ProductId);
			return Key;
		}

		// A frame with the polyline's lines queued first, as its render component does each tick.
		void FrameWithPolyline()
		{
			UBFLineBatchComponent* Lines = Cast<UBFGameInstance>(Loop.GetGameInstance())->GlobalLineRenderer;
			const FVector Nodes[] = {FVector(-1500, -1500, 0), FVector(1500, -1500, 0), FVector(1500, 1500, 0)};
			// Three nodes make two lines; the loop stops one node early because each pass also
			// reads the next one.
			for (int32 Node = 0; Node + 1 < 3; ++Node)
			{
				Lines->DrawLine(Nodes[Node], Nodes[Node + 1], FLinearColor(1.0f, 0.5f, 0.0f, 1.0f), 32, 4.0f, UBFLineBatchComponent::NoPriority);
			}
			Frame();
			// Flushing finishes the frame, so the last frame that a test reads next is the one
			// just made.
			Renderer->Flush();
		}

		FColor CentreOfLastFrame() const
		{
			const FRenderedFrame Last = Renderer->GetLastFrame();
			// Pixels are stored row by row. For 1280 by 720 the centre is 360 * 1280 + 640, and
			// the cast comes first so that the product is computed as size_t.
			return Last.Pixels[static_cast<size_t>(Last.Size.Y / 2) * Last.Size.X + Last.Size.X / 2];
		}

		UBFGameViewportClient* ViewportClient() const { return Cast<UBFGameViewportClient>(Loop.GetViewportClient()); }

		std::filesystem::path OutputDirectory;
		std::unique_ptr<FSceneRenderer> Renderer;
		// Zero stands for no product, which is also what the viewport client gives when it has
		// nothing to name.
		uint16 ProductId = 0;
	};
} // namespace

TEST_F(LineRenderEndToEnd, TheClientNamesTheMeshUnderTheMouseAndASelectionIsTinted)
{
	const FBFProductInstanceKey Key = AddProduct();
	ASSERT_NE(ProductId, 0);
	// The centre of the viewport, so the mouse is over the same pixel whose colour is compared
	// below.
	Viewport()->SetMousePosition(FIntPoint(640, 360));
	EXPECT_EQ(ViewportClient()->GetSelectionIdUnderCursor(), 0) << "nothing is bound before the first frame";
	// The id arrives late by design: this frame binds the query, but its read-back was not yet at
	// the mouse. Only the second frame gives the product under it.
	FrameWithPolyline();
	EXPECT_EQ(ViewportClient()->GetSelectionIdUnderCursor(), 0) << "the first read-back was at the corner";
	FrameWithPolyline();
	EXPECT_EQ(ViewportClient()->GetSelectionIdUnderCursor(), ProductId);
	EXPECT_TRUE(Cast<UBFGameInstance>(Loop.GetGameInstance())->GlobalLineRenderer->GetLines().empty()) << "each frame takes its lines";
	// Taken before the selection changes, since the next frame replaces the last one.
	const FColor Unselected = CentreOfLastFrame();

	// The representation manager actor hands product ids out afresh at each rebuild; this product
	// is drawn outside the representations, so it takes its id again (the table's first, as before).
	ASSERT_EQ(Controller->ProjectDataOwner->GetSelectionData()->SelectionIdRegistry->GetProductId(Key), ProductId);
	Controller->ProjectDataOwner->GetSelectionData()->AddSelectedProductObject(Key);
	FrameWithPolyline();
	const FColor Selected = CentreOfLastFrame();
	// The same pixel of the same scene, so only the selection can account for a new colour.
	EXPECT_NE(Selected, Unselected);

	FIntPoint Size;
	// Frames are numbered from zero, so index 2 is the third one, the frame drawn after the
	// selection.
	const std::optional<std::vector<FColor>> Written = PngFrameWriter::Read(PngFrameWriter::MakeFramePath(OutputDirectory.string(), 2), Size);
	ASSERT_TRUE(Written.has_value()) << "the third frame's PNG";
	EXPECT_EQ(Size, FIntPoint(1280, 720));
	EXPECT_EQ((*Written)[360 * 1280 + 640], Selected);
}

TEST_F(LineRenderEndToEnd, OnlyGameWorldsGetAnExtension)
{
	const UBFLineRenderSubsystem* Game = Loop.GetWorld()->GetSubsystem<UBFLineRenderSubsystem>();
	ASSERT_NE(Game, nullptr);
	EXPECT_NE(Game->GetExtension(), nullptr);
	// The editor world does get the subsystem, but with a null extension, so callers have to check
	// for that.
	UWorld* Editor = UWorld::CreateWorld(EWorldType::Editor, nullptr);
	const UBFLineRenderSubsystem* EditorSubsystem = Editor->GetSubsystem<UBFLineRenderSubsystem>();
	ASSERT_NE(EditorSubsystem, nullptr);
	EXPECT_EQ(EditorSubsystem->GetExtension(), nullptr);
	Editor->DestroyWorld();
}

TEST_F(LineRenderEndToEnd, EndingTheWorldUnbindsTheQuery)
{
	// The query is bound during a frame, so without this one there would be nothing to unbind.
	FrameWithPolyline();
	ASSERT_TRUE(ViewportClient()->SelectionIdReader.IsBound());
	// A weak pointer, because a shared one held here would keep the extension alive and the expiry
	// check below could never pass.
	std::weak_ptr<FBFLineRenderSceneViewExtension> Extension = Loop.GetWorld()->GetSubsystem<UBFLineRenderSubsystem>()->GetExtension();
	Loop.GetWorld()->GetSubsystem<UBFLineRenderSubsystem>()->Deinitialize();
	// Work still queued for the renderer is finished before the test checks that nobody holds the
	// extension any longer.
	Renderer->Flush();
	EXPECT_FALSE(ViewportClient()->SelectionIdReader.IsBound());
	EXPECT_TRUE(Extension.expired());
	EXPECT_EQ(ViewportClient()->GetSelectionIdUnderCursor(), 0);
}

TEST_F(LineRenderEndToEnd, EveryViewOfAFrameDrawsThatFramesLines)
{
	const std::shared_ptr<FBFLineRenderSceneViewExtension> Extension = Loop.GetWorld()->GetSubsystem<UBFLineRenderSubsystem>()->GetExtension();
	UBFLineBatchComponent* Lines = Cast<UBFGameInstance>(Loop.GetGameInstance())->GlobalLineRenderer;
	Lines->DrawLine(FVector(0, 0, 0), FVector(100, 0, 0), FLinearColor::White, 0, 1.0f, UBFLineBatchComponent::NoPriority);
	Lines->DrawLine(FVector(0, 50, 0), FVector(100, 50, 0), FLinearColor::White, 0, 1.0f, UBFLineBatchComponent::NoPriority);
	FSceneViewFamily Family;
	Family.World = Loop.GetWorld();
	// The frame number is what tells views of one frame from a new frame. Both gathers below use
	// 1000.
	Family.FrameNumber = 1000;
	FSceneView Left;
	FSceneView Right;
	size_t LeftLines = 0;
	size_t RightLines = 0;
	// The first gather of a frame takes the two lines out of the batch. The second finds the batch
	// empty, and has to keep what was gathered instead of replacing it with nothing.
	Extension->GatherPrimitives(Family, Left);
	// The gathered data is read on the render thread, and only the count is brought back.
	RenderTestScene::RunOnRenderThread([&] { LeftLines = Extension->GetRenderThreadData().WorldLines.size(); });
	Extension->GatherPrimitives(Family, Right);
	RenderTestScene::RunOnRenderThread([&] { RightLines = Extension->GetRenderThreadData().WorldLines.size(); });
	EXPECT_EQ(LeftLines, 2u);
	EXPECT_EQ(RightLines, 2u) << "the second view of the frame keeps the frame's lines";
	// With a new number and nothing queued since, the old lines have to go; otherwise they would
	// be drawn again.
	Family.FrameNumber = 1001;
	Extension->GatherPrimitives(Family, Left);
	RenderTestScene::RunOnRenderThread([&] { LeftLines = Extension->GetRenderThreadData().WorldLines.size(); });
	EXPECT_EQ(LeftLines, 0u) << "the next frame starts empty";
}
