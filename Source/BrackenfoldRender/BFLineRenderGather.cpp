// The game-thread half of a frame: the gather, its hand-over and the query binding.
#include "Source/BrackenfoldRender/BFLineRenderSceneViewExtension.h"

#include "Platform/Framework/Engine/GameInstance.h"
#include "Platform/Framework/Engine/SceneViewFamily.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Casts.h"
#include "Platform/Render/RenderThread.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionKeyIds.h"
#include "Source/BrackenfoldRender/BFLineRenderSubsystem.h"

namespace
{
	// Turns lines queued in the world-line format into screen records. The heights and the queued
	// Id are dropped, and the order key is rebuilt from the position in the list.
	std::vector<FBFBatchedScreenLine> ToScreenLines(const std::vector<FBFBatchedLine>& Queued)
	{
		std::vector<FBFBatchedScreenLine> Lines;
		Lines.reserve(Queued.size());
		for (const FBFBatchedLine& Line : Queued)
		{
			FBFBatchedScreenLine Screen;
			Screen.Thickness = Line.Thickness;
			Screen.Flags = Line.Flags;
			Screen.Color = Line.Color;
			// The size is read before the push, so the first line gets key 1 and the third gets
			// key 3. Moving this after the push would start the keys at 2.
			Screen.OrderKey = static_cast<uint32>(Lines.size() + 1);
			Screen.StartX = Line.StartX;
			Screen.StartY = Line.StartY;
			Screen.EndX = Line.EndX;
			Screen.EndY = Line.EndY;
			Lines.push_back(Screen);
		}
		return Lines;
	}

	// Adds colours and ids to a frame's data. An early return keeps what was already written, so
	// without selection data the theme colours are still set and both id lists stay as they came,
	// empty for a new frame.
	void GatherSelection(UWorld& World, FBFLineRenderFrameData& Data)
	{
		UBFDataOwner* DataOwner = BFWorldAccess::GetDataOwnerOrNull(&World);
		if (!DataOwner)
		{
			return;
		}
		if (DataOwner->StyleManager)
		{
			const FBFTheme& Theme = DataOwner->StyleManager->GetTheme();
			Data.SelectedColor = Theme.SelectedMeshColor;
			Data.SelectedOutlineColor = Theme.SelectedMeshOutlineColor;
			Data.HoveredColor = Theme.HoveredMeshColor;
		}
		UBFSelectionData* Selection = DataOwner->GetSelectionData();
		if (!Selection || !Selection->SelectionIdRegistry)
		{
			return;
		}
		const FBFSelectionIdRegistry& Registry = *Selection->SelectionIdRegistry;
		FBFSelectionKey HoveredKey;
		if (Selection->GetFirstHoveredKey(HoveredKey))
		{
			const std::vector<uint16> Ids = BFSelectionIds::GetSelectionKeyIds(Registry, {HoveredKey});
			if (!Ids.empty())
			{
				// A key can map to several ids, but only the first is used. HoveredIds therefore
				// gains at most two entries here, the hovered key's id and then the hovered
				// product's.
				Data.HoveredIds.push_back(Ids.front());
			}
		}
		FBFProductInstanceKey HoveredProduct;
		if (Selection->GetFirstHoveredProductKey(HoveredProduct))
		{
			const std::vector<uint16> Ids = BFSelectionIds::GetProductKeyIds(Registry, {HoveredProduct});
			if (!Ids.empty())
			{
				Data.HoveredIds.push_back(Ids.front());
			}
		}
		// This assignment replaces the list, and the product ids are appended to it below. The
		// order matters, since assigning after the append would lose the product ids. Nothing
		// removes an id that occurs in both.
		Data.SelectedIds = BFSelectionIds::GetSelectionKeyIds(Registry, Selection->GetSelectedKeys());
		std::vector<FBFProductInstanceKey> SelectedProducts;
		for (const FBFProductInstanceKey& Key : Selection->GetSelectedProductKeys())
		{
			SelectedProducts.push_back(Key);
		}
		const std::vector<uint16> ProductIds = BFSelectionIds::GetProductKeyIds(Registry, SelectedProducts);
		Data.SelectedIds.insert(Data.SelectedIds.end(), ProductIds.begin(), ProductIds.end());
	}
} // namespace

// Runs once per view through SetupView. Owner is a weak pointer, so a released subsystem ends the
// gather here, as does a world without a game instance. Without a line batch nothing is handed
// over and the render thread keeps the data it last received, but the selection query is still
// bound.
void FBFLineRenderSceneViewExtension::GatherPrimitives(FSceneViewFamily& InViewFamily, FSceneView& InView)
{
	(void)InView;
	UBFLineRenderSubsystem* Subsystem = Owner.Get();
	UWorld* World = Subsystem ? Subsystem->GetWorld() : nullptr;
	UGameInstance* GameInstance = World ? World->GetGameInstance() : nullptr;
	if (!GameInstance)
	{
		return;
	}
	UBFGameInstance* BFGameInstance = Cast<UBFGameInstance>(GameInstance);
	UBFLineBatchComponent* LineBatch = BFGameInstance ? BFGameInstance->GlobalLineRenderer.Get() : nullptr;
	if (LineBatch)
	{
		// A second view of the same frame draws the lines the first view took.
		if (!GatheredFrame || *GatheredFrame != InViewFamily.FrameNumber || !GatheredData)
		{
			auto Data = std::make_shared<FBFLineRenderFrameData>();
			// Taking the lines empties the batch's queue, so this may run only once per frame
			// number. A second take for another view would replace the frame's lines with an empty
			// or partial list.
			Data->WorldLines = LineBatch->TakeLines();
			Data->ScreenLines = ToScreenLines(LineBatch->TakeScreenLines());
			GatherSelection(*World, *Data);
			GatheredFrame = InViewFamily.FrameNumber;
			GatheredData = std::move(Data);
		}
		// Each view hands over the same shared data, so with two views the render thread applies
		// identical contents twice.
		HandOver(GatheredData);
	}
	BindSelectionIdQuery(*World);
}

// The command shares ownership of the frame data, which stays alive and unchanged even if the game
// thread gathers the next frame first. The extension is held only weakly, so a command that runs
// after its release does nothing.
void FBFLineRenderSceneViewExtension::HandOver(std::shared_ptr<const FBFLineRenderFrameData> FrameData)
{
	std::weak_ptr<FSceneViewExtensionBase> WeakThis = weak_from_this();
	EnqueueRenderCommand([WeakThis, FrameData = std::move(FrameData)] {
		if (std::shared_ptr<FSceneViewExtensionBase> Self = WeakThis.lock())
		{
			static_cast<FBFLineRenderSceneViewExtension&>(*Self).ApplyFrameData(*FrameData);
		}
	});
}

// Replaces the whole of the previous frame's data, so lines and ids that are gone do not linger.
// It copies instead of moving because the same data may be applied again for another view.
void FBFLineRenderSceneViewExtension::ApplyFrameData(const FBFLineRenderFrameData& FrameData)
{
	RenderData.WorldLines.clear();
	RenderData.WorldLines.insert(RenderData.WorldLines.end(), FrameData.WorldLines.begin(), FrameData.WorldLines.end());
	RenderData.ScreenLines.clear();
	RenderData.ScreenLines.insert(RenderData.ScreenLines.end(), FrameData.ScreenLines.begin(), FrameData.ScreenLines.end());
	RenderData.HoveredColor = FrameData.HoveredColor;
	RenderData.SelectedColor = FrameData.SelectedColor;
	RenderData.SelectedOutlineColor = FrameData.SelectedOutlineColor;
	RenderData.HoveredIds = FrameData.HoveredIds;
	RenderData.SelectedIds = FrameData.SelectedIds;
}

void FBFLineRenderSceneViewExtension::BindSelectionIdQuery(UWorld& World)
{
	UGameInstance* GameInstance = World.GetGameInstance();
	auto* ViewportClient = Cast<UBFGameViewportClient>(GameInstance ? GameInstance->GetGameViewportClient() : nullptr);
	// An existing binding is left alone, whichever object holds it. This makes the call cheap to
	// repeat for every view and means that a second extension cannot take over the query while the
	// first is bound.
	if (!ViewportClient || ViewportClient->SelectionIdReader.IsBound())
	{
		return;
	}
	// Weakly: once the extension is released the query is no longer bound.
	std::shared_ptr<FBFLineRenderSceneViewExtension> Self = std::static_pointer_cast<FBFLineRenderSceneViewExtension>(shared_from_this());
	ViewportClient->SelectionIdReader.BindSP(Self, &FBFLineRenderSceneViewExtension::QuerySelectionId);
}
