/*
 * Checks how the visibility state owner fills its state from a document, the camera and the focus
 * chain, and which broadcasts that causes. The setting's recorder writes the events into Heard, so
 * an empty Heard means nothing was told. Binding works in two steps: the camera mode and the focus
 * chain are taken at once, while the stored layers wait for a queued task that runs in
 * PumpGameThread. Tests therefore pump before they look for the layers' events, and use
 * TakeReports to see what was reported on the way.
 */
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFVisibilityStateOwner.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Source/Brackenfold/Services/Support/ServicesTestOwner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using enum EBFVisibilityLayerName;

struct FVisibilityStateOwnerTest : testing::Test
{
	// Outlives the setting, whose end may still run queued broadcasts.
	std::vector<std::string> Heard;
	// Declared after Heard because members are destroyed in reverse order of declaration; swapping
	// the two would let a late broadcast write into a destroyed vector.
	FBFServicesTestOwner Setting;

	FVisibilityStateOwnerTest()
	{
		Setting.RecordVisibilityEvents(Heard);
	}

	static std::shared_ptr<BFSchema::visibilityLayer> MakeLayer(BFSchema::EVisibilityLayerName Name, bool bVisible, float Opacity)
	{
		// Editability is fixed at false here while the init test expects true in the state, which
		// is how that test shows the value is not taken over.
		auto Layer = BFSchema::New<BFSchema::visibilityLayer>();
		Layer->Name = Name;
		Layer->bVisibility = bVisible;
		Layer->Opacity = Opacity;
		Layer->bDrawOnTop = true;
		Layer->bEditable = false;
		return Layer;
	}
};

TEST_F(FVisibilityStateOwnerTest, InitFromCrdtReadsTheNamedLayersAndSkipsTheRest)
{
	auto State = BFSchema::New<BFSchema::visibilityState>();
	// Only Program and FacadeWalls name a layer here. A document name maps to the index one above
	// it, so 15 gives 16, just past the 16 layers, and -1 gives 0, the Undefined layer, which must
	// stay untouched. The null entry is skipped too, but without a report, hence two reports for
	// three unusable entries.
	State->VisibilityLayers = {MakeLayer(BFSchema::EVisibilityLayerName::Program, false, 0.25f),
		MakeLayer(static_cast<BFSchema::EVisibilityLayerName>(15), false, 0.5f),
		MakeLayer(static_cast<BFSchema::EVisibilityLayerName>(-1), false, 0.5f), nullptr,
		MakeLayer(BFSchema::EVisibilityLayerName::FacadeWalls, false, 0.75f)};
	State->CameraMode = BFSchema::ECameraMode::Plan;
	UBFVisibilityStateOwner* Owner = Setting.StateOwner();
	Owner->InitFromCrdt(State);

	const FBFVisibleLayers& Layers = Owner->GetCurrentState().Layers;
	const FBFVisibilityLayer& Program = *Layers.GetLayer(EBFVisibilityLayerName::Program);
	EXPECT_FALSE(Program.bVisible);
	EXPECT_EQ(Program.Opacity, 0.25f);
	EXPECT_TRUE(Program.GetDrawOnTop());
	EXPECT_TRUE(Program.bEditable) << "editability is not read from the document";
	EXPECT_EQ(Layers.GetLayer(FacadeWalls)->Opacity, 0.75f);
	EXPECT_TRUE(Layers.GetLayer(Undefined)->bVisible) << "index -1 + 1 is no document layer";
	EXPECT_EQ(Layers.GetLayers().size(), 16u);
	EXPECT_EQ(Owner->GetCurrentState().CameraMode, static_cast<int32>(EBFCameraMode::Plan));
	EXPECT_EQ(Setting.TakeReports().size(), 2u) << "the two entries that name no layer";
	EXPECT_TRUE(Heard.empty()) << "nothing is broadcast";
}

TEST_F(FVisibilityStateOwnerTest, BindingAppliesTheStoredLayersOnALaterPass)
{
	UBFVisibilityStateOwner* Owner = Setting.StateOwner();
	// Written straight into the stored state before binding, so the write itself tells nobody and
	// the queued task finds a layer that is switched off.
	Owner->GetCurrentState().Layers.GetLayer(Site)->bVisible = false;
	Owner->BindDataEvents(Setting.Project());
	EXPECT_TRUE(Heard.empty()) << "the layers wait for the queued task";
	FBFServicesTestOwner::PumpGameThread();
	EXPECT_EQ(Heard, (std::vector<std::string>{"possibly", "settings"})) << "forced, though nothing differs";
	// Applying must carry the stored value through, not put the layer back to visible.
	EXPECT_FALSE(Owner->GetCurrentState().Layers.GetLayer(Site)->bVisible);
}

TEST_F(FVisibilityStateOwnerTest, ATaskWhoseOwnerLeftTheProjectChangesNothing)
{
	UBFVisibilityStateOwner* Owner = Setting.StateOwner();
	Owner->BindDataEvents(Setting.Project());
	// Has to stand between binding and pumping: the task is already queued, and it is the running
	// task that must notice its owner is gone.
	Setting.Project()->UnregisterCreatedObject(Owner);
	FBFServicesTestOwner::PumpGameThread();
	EXPECT_TRUE(Heard.empty());
	EXPECT_TRUE(Setting.TakeReports().empty());
}

TEST_F(FVisibilityStateOwnerTest, BindingOutsideADataOwnerIsReportedWhenTheTaskRuns)
{
	// Made without an outer, so no data owner stands above this project. Binding to it stays
	// quiet, and the failure shows only once the queued task looks for the owner.
	UBFProjectData* Loose = NewObject<UBFProjectData>();
	UBFVisibilityStateOwner* Owner = NewObject<UBFVisibilityStateOwner>(Loose);
	Owner->BindDataEvents(Loose);
	EXPECT_TRUE(Setting.TakeReports().empty());
	FBFServicesTestOwner::PumpGameThread();
	const std::vector<std::string> Reports = Setting.TakeReports();
	ASSERT_EQ(Reports.size(), 1u);
	EXPECT_NE(Reports[0].find("Assertion Failed"), std::string::npos);
	EXPECT_TRUE(Heard.empty());
}

TEST_F(FVisibilityStateOwnerTest, TheCameraModeHandlerTellsOnlyChanges)
{
	UBFVisibilityStateOwner* Owner = Setting.StateOwner();
	Owner->HandleCameraModeChanged(static_cast<int32>(EBFCameraMode::Parallel));
	// The second call brings the mode the state already has, so Heard keeps a single entry for the
	// two calls.
	Owner->HandleCameraModeChanged(static_cast<int32>(EBFCameraMode::Parallel));
	EXPECT_EQ(Heard, std::vector<std::string>{"possibly"});
	EXPECT_EQ(Owner->GetCurrentState().CameraMode, static_cast<int32>(EBFCameraMode::Parallel));
}

TEST_F(FVisibilityStateOwnerTest, BindingTakesTheCameraModeAndTheFocusChainAtOnce)
{
	// Pawn, camera mode and focus chain are all in place before the bind, and the game thread is
	// not pumped afterwards, so whatever the state holds below was read inside BindDataEvents
	// itself.
	ABFCameraPawn* Pawn = NewObject<ABFCameraPawn>();
	Setting.PlayerController()->Possess(Pawn);
	Pawn->ControlComponent->SetCameraMode(EBFCameraMode::Plan);
	UBFFocusManager* FocusManager = Setting.FocusManager();
	FocusManager->GetFocusChain(Setting.Project()).Entries = {FBFDataObjectKey(FGuid(1, 2, 3, 4))};
	UBFVisibilityStateOwner* Owner = Setting.StateOwner();
	Owner->BindDataEvents(Setting.Project());
	EXPECT_EQ(Owner->GetCurrentState().CameraMode, static_cast<int32>(EBFCameraMode::Plan));
	EXPECT_TRUE(Owner->GetCurrentState().FocusChain.Equals(FocusManager->GetFocusChain(Setting.Project())));
	EXPECT_TRUE(Heard.empty()) << "taking the state at binding tells nothing";

	// The pawn's control component is still in plan mode, so Perspective can only come from the
	// fallback used when no camera pawn is possessed.
	Setting.PlayerController()->UnPossess();
	EXPECT_EQ(Setting.Owner()->GetCameraMode(), EBFCameraMode::Perspective) << "no camera pawn: the control's own start";
}

TEST_F(FVisibilityStateOwnerTest, AfterBindingCameraAndFocusChangesReachTheStateUntilUnbound)
{
	ABFCameraPawn* Pawn = NewObject<ABFCameraPawn>();
	Setting.PlayerController()->Possess(Pawn);
	UBFVisibilityStateOwner* Owner = Setting.StateOwner();
	UBFFocusManager* FocusManager = Setting.FocusManager();
	// A reference into the focus manager, so later edits to Entries change what the manager holds.
	// The edits alone tell nobody; the owner looks again only when OnFocusChanged is broadcast.
	FBFFocusChain& Chain = FocusManager->GetFocusChain(Setting.Project());
	Chain.Entries = {FBFDataObjectKey(FGuid(1, 2, 3, 4))};
	Owner->BindDataEvents(Setting.Project());
	// A repeated bind must not leave the owner listening twice, and the one UnbindDataEvents call
	// below must still silence it completely.
	Owner->BindDataEvents(Setting.Project());
	FBFServicesTestOwner::PumpGameThread();
	// The pump ran the queued layer task; its events are dropped so that the counts below start at
	// zero.
	Heard.clear();

	Pawn->ControlComponent->SetCameraMode(EBFCameraMode::Plan);
	EXPECT_EQ(Owner->GetCurrentState().CameraMode, static_cast<int32>(EBFCameraMode::Plan));
	FocusManager->OnFocusChanged.Broadcast("test");
	EXPECT_EQ(Heard, std::vector<std::string>{"possibly"}) << "bound once; an unchanged chain tells nothing";

	// The chain keeps its length of one and only the key differs, so the comparison has to look at
	// the entries themselves.
	Chain.Entries.back() = FBFDataObjectKey(FGuid(5, 6, 7, 8));
	FocusManager->OnFocusChanged.Broadcast("test");
	EXPECT_EQ(Heard, (std::vector<std::string>{"possibly", "possibly"})) << "a different last entry is a change";
	EXPECT_TRUE(Owner->GetCurrentState().FocusChain.Equals(Chain));

	// Both sources change after this, yet the state keeps the plan mode and Heard stays at the two
	// earlier entries.
	Owner->UnbindDataEvents();
	Pawn->ControlComponent->SetCameraMode(EBFCameraMode::Parallel);
	Chain.Entries.clear();
	FocusManager->OnFocusChanged.Broadcast("test");
	EXPECT_EQ(Heard.size(), 2u);
	EXPECT_EQ(Owner->GetCurrentState().CameraMode, static_cast<int32>(EBFCameraMode::Plan));
}
}
