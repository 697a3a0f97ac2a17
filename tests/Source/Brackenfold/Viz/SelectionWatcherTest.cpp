// The property panel follows the selection: only changes that select or deselect refresh it, once
// per frame; and the page's object lookup by GUID text.
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"
#include "Source/Brackenfold/UI/Controllers/BFPropertiesController.h"
#include "tests/Support/ControllerTestSupport.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The refresh tests share one pattern: bind the controller, feed it state changes, run a frame
// with Tick, then compare the controller's pending flag with the rebinds that Page has recorded.
class SelectionWatcher : public FBFModelTestFixture
{
protected:
	// The properties controller behind a wrapper of its own in the world, its events not bound yet.
	FBFPropertiesController* MakeProperties() { return MakeWrappedController<FBFPropertiesController>(World(), Page, "bfpropertiescontroller"); }

	// A key added here before BindDataEvents is what the controller finds when it binds.
	UBFSelectionData* Selection() const { return Owner()->GetToolsManager()->SelectionData; }

	// Only the two states are filled in and the keys stay default, so whether a batch causes a
	// refresh has to follow from the states alone.
	static std::vector<FBFSelectionKeyStateChange> Batch(std::initializer_list<std::pair<EBFSelectionState, EBFSelectionState>> States)
	{
		std::vector<FBFSelectionKeyStateChange> Changes;
		for (const auto& [Previous, New] : States)
		{
			FBFSelectionKeyStateChange& Change = Changes.emplace_back();
			Change.PreviousState = Previous;
			Change.NewState = New;
		}
		return Changes;
	}

	// Handed to the controller by MakeProperties and kept here too, so a test can read what
	// reached the page.
	std::shared_ptr<FBFRecordedWatch> Page = std::make_shared<FBFRecordedWatch>();
};

TEST_F(SelectionWatcher, HoveringAloneNeverRefreshes)
{
	using enum EBFSelectionState;
	FBFPropertiesController* Properties = MakeProperties();
	Properties->BindDataEvents();
	// The last pair is selected on both sides, so it counts as hovering although its new state
	// includes selection.
	Properties->HandleSelectionStateChanged(Batch({{Unselected, Hovered}, {Hovered, Unselected}, {Selected, HoveredAndSelected}}));
	EXPECT_FALSE(Properties->IsRefreshPending());
	Tick();
	EXPECT_TRUE(Page->Rebinds.empty());
}

TEST_F(SelectionWatcher, QualifyingBatchesWithinAFrameRefreshOnce)
{
	using enum EBFSelectionState;
	FBFPropertiesController* Properties = MakeProperties();
	Properties->BindDataEvents();
	// One qualifying change is enough for a batch: the first pair only hovers, the second goes
	// from Hovered to Selected.
	Properties->HandleSelectionStateChanged(Batch({{Unselected, Hovered}, {Hovered, Selected}}));
	EXPECT_TRUE(Properties->IsRefreshPending());
	// This batch arrives while a refresh is already pending and must join it, which is why one
	// rebind is expected after the frame and not two.
	Properties->HandleSelectionStateChanged(Batch({{Selected, Unselected}}));
	Tick();
	EXPECT_FALSE(Properties->IsRefreshPending());
	EXPECT_EQ(Page->Rebinds.size(), 1u);
	EXPECT_EQ(Properties->GetPendingDebouncedUpdates(), 1);
}

TEST_F(SelectionWatcher, BindingWithASelectionRefreshesAtOnce)
{
	UBFNodeData* Node = MakeRegistered<UBFNodeData>(Project());
	FBFSelectionKey Key;
	Key.MainObject = Node;
	Selection()->AddSelectedDriverObject(Key, /*bWithExtendedKeys=*/false);
	FBFPropertiesController* Properties = MakeProperties();
	// No Tick follows: with a selection already present, binding itself must rebind the page and
	// leave nothing pending for the next frame.
	Properties->BindDataEvents();
	ASSERT_EQ(Page->Rebinds.size(), 1u);
	EXPECT_EQ(Page->Rebinds[0], std::vector<FBFSelectionKey>{Key});
	EXPECT_EQ(Properties->GetPendingDebouncedUpdates(), 1);
	EXPECT_FALSE(Properties->IsRefreshPending());
}

// The page names objects by GUID text; the lookup never moves the object it finds.
TEST_F(SelectionWatcher, ObjectsByGuidTextAreFoundWhereTheyAre)
{
	UBFPolyLineData* Polyline = MakeRegistered<UBFPolyLineData>(Project());
	// The node sits under the polyline, not directly under the project, so the lookup has to reach
	// nested objects.
	UBFNodeData* Node = MakeRegistered<UBFNodeData>(Polyline);
	EXPECT_EQ(BFBindingsAdapter::FindRegistered<UBFBaseDataObject>(*Project(), ""), nullptr);
	EXPECT_EQ(BFBindingsAdapter::FindRegistered<UBFBaseDataObject>(*Project(), "not a guid"), nullptr);
	EXPECT_EQ(BFBindingsAdapter::FindRegistered<UBFBaseDataObject>(*Project(), FGuid().ToString()), nullptr);
	EXPECT_EQ(BFBindingsAdapter::FindRegistered<UBFBaseDataObject>(*Project(), Node->GetObjectId().ToString()), Node);
	EXPECT_EQ(Node->GetOuter(), static_cast<UObject*>(Polyline));
}
} // namespace
