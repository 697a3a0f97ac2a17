// The product style driver on the test clock: when it installs a new style pair, how snaps blink
// and fade, which overlay colours show, and when the gravity overlays draw.
#include "Source/Brackenfold/Actors/DataViz/BFBuildingPlacementDataActor.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Structures/BFVisibleLayers.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductStyleDriver.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductStyleFilter.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductStyleStrategy.h"

#include "tests/Source/Brackenfold/Frameworks/RepresentationManager/RepresentationWorldFixture.h"

namespace
{
	// The tests run UpdateProductRepresentationStyles against the fixture's world and read back
	// the pair it leaves in the representation manager. Inputs are put where the driver looks for
	// them: pending snap keys and validity flags on the plans, selection and gravity mode on the
	// project owner, overlay styles on the building. A test then calls Drive, whose answer tells a
	// fresh install from a call that left the pair alone. Time moves only when a test calls Tick,
	// so a snap's age is exact. The last test reaches the driver through the placement actor's own
	// tick instead.
	class ProductStyleDriver : public FRepresentationWorldFixture
	{
	protected:
		// One call of the driver, the manager clean before it; whether it installed a new pair.
		bool Drive()
		{
			// The flag must be cleared first, or an install from an earlier call would count as
			// this one's. Dirty state and a changed strategy pointer are both required for true.
			Representations().ClearDirty();
			const auto* Before = Installed();
			UpdateProductRepresentationStyles(*PlacementA, nullptr);
			return Representations().IsDirty() && Installed() != Before;
		}
		const FBFProductStyleStrategy* Installed() const
		{
			const auto& Pair = Representations().GetInstalledStyle();
			// Null means either that nothing is installed yet or that the installed strategy is of
			// another type, so tests assert on it before they dereference it.
			return Pair ? dynamic_cast<const FBFProductStyleStrategy*>(Pair->Strategy.get()) : nullptr;
		}
		const FBFProductStyleFilter* InstalledFilter() const
		{
			const auto& Pair = Representations().GetInstalledStyle();
			return Pair ? dynamic_cast<const FBFProductStyleFilter*>(Pair->Filter.get()) : nullptr;
		}
		FBFRepresentationStyle Keyed(const FBFProductInstanceKey& Key) const
		{
			FBFRepresentationStyle Style;
			Style.Role = EBFStructuralRole::Column;
			Style.ProductInstanceKey = Key;
			return Style;
		}

		// No test here adds an instance under this id; it stands for a product known by key alone.
		const FBFProductInstanceKey Snapped = KeyOn(0, FGuid(7, 7, 7, 7));
	};
}

TEST_F(ProductStyleDriver, TheFirstCallInstallsAnEmptyPairAndTheNextInstallsNothing)
{
	ASSERT_FALSE(Representations().GetInstalledStyle().has_value());
	EXPECT_TRUE(Drive());
	ASSERT_NE(Installed(), nullptr);
	EXPECT_EQ(Installed()->SelectedOrHoveredKeys.Num() + Installed()->InvalidKeys.Num() + Installed()->OverlayStyles.Num(), 0);
	EXPECT_EQ(Installed()->Blinks.RecentSnaps.Num(), 0);
	EXPECT_FALSE(Drive());
	EXPECT_FALSE(Representations().IsDirty());
	Tick(0.5);
	EXPECT_FALSE(Drive()) << "time alone changes nothing";
}

TEST_F(ProductStyleDriver, ASnapBlinksOnTopForItsDurationThenANewPairDropsIt)
{
	Theme().ProductSnapEffectSettings.BlinkDuration = 1.0f;
	ASSERT_TRUE(Drive());
	// The clock moves off zero so that the recorded time of 2.0 can't be mistaken for a default
	// value.
	Tick(2.0);
	PlanOf(0).PendingSnapKeys.Add(Snapped);
	EXPECT_TRUE(Drive());
	// The driver consumes the pending set; a key left there would be stamped anew on the next call
	// and its blink would never end.
	EXPECT_TRUE(PlanOf(0).PendingSnapKeys.IsEmpty());
	const FBFRecentProductSnap* Snap = Installed()->Blinks.RecentSnaps.Find(Snapped);
	ASSERT_NE(Snap, nullptr);
	EXPECT_TRUE(Snap->bSnapped);
	EXPECT_DOUBLE_EQ(Snap->Time, 2.0);

	const FBFVisibleLayers Layers;
	std::optional<int32> LevelIndex;
	Tick(0.5);
	// The clock is at 2.5, so the snap is 0.5 old against a duration of 1.0. The fade is worked
	// out from the time passed to the strategy, which is why the same pair can serve the whole
	// blink.
	EXPECT_FALSE(Drive()) << "a fading key keeps the pair";
	const double Now = World()->GetTimeSeconds();
	EXPECT_TRUE(InstalledFilter()->ShouldApplyStyle(Now, LevelIndex, Layers, Keyed(Snapped)));
	EXPECT_EQ(Installed()->GetDrawOnTop(Now, Keyed(Snapped), Layers), true);
	EXPECT_NE(Installed()->GetMeshEffect(Now, Keyed(Snapped), Layers), std::nullopt);

	// The clock reaches 3.1 and the age 1.1, past the duration, so the key leaves the recent snaps
	// and that change alone calls for a new pair.
	Tick(0.6);
	EXPECT_TRUE(Drive());
	EXPECT_EQ(Installed()->Blinks.RecentSnaps.Num(), 0);
	EXPECT_FALSE(InstalledFilter()->ShouldApplyStyle(World()->GetTimeSeconds(), LevelIndex, Layers, Keyed(Snapped)));
}

TEST_F(ProductStyleDriver, AKeyThatSnappedAndUnsnappedBlinksAsAnUnsnap)
{
	// The same key waits on two different plans, one as a snap and one as an unsnap. There is one
	// record per key, and the unsnap decides its flag.
	PlanOf(0).PendingSnapKeys.Add(Snapped);
	PlanOf(1).PendingUnsnapKeys.Add(Snapped);
	ASSERT_TRUE(Drive());
	ASSERT_NE(Installed()->Blinks.RecentSnaps.Find(Snapped), nullptr);
	EXPECT_FALSE(Installed()->Blinks.RecentSnaps.Find(Snapped)->bSnapped);
	EXPECT_TRUE(PlanOf(1).PendingUnsnapKeys.IsEmpty());
}

TEST_F(ProductStyleDriver, SelectionErrorsAndOverlayColoursMakeTheirSets)
{
	const FBFProductInstance& Broken = AddInstance(1, EBFStructuralRole::Column, {FVector(0, 0, 0)});
	// Broken is bound as const, so the flag is flipped on the instance found in the plan by its
	// id.
	PlanOf(1).Instances.Get(Broken.InstanceId)->bIsValid = false;
	const FBFProductInstanceKey Selected = KeyOn(2, FGuid(3, 3, 3, 3));
	Owner()->GetSelectionData()->AddSelectedProductObject(Selected);
	FBFProductInstanceStyle Overlay;
	Overlay.Key = Snapped;
	Overlay.OverlayColor = FColor(10, 20, 30, 255);
	BuildingA->SetProductInstanceStyles({Overlay}, /*bReplaceAll=*/true);

	ASSERT_TRUE(Drive());
	EXPECT_TRUE(Installed()->InvalidKeys.Contains(KeyOn(1, Broken.InstanceId)));
	EXPECT_TRUE(InstalledFilter()->InvalidKeys.Contains(KeyOn(1, Broken.InstanceId)));
	EXPECT_TRUE(Installed()->SelectedOrHoveredKeys.Contains(Selected));
	EXPECT_TRUE(InstalledFilter()->OverlayKeys.Contains(Snapped));
	ASSERT_NE(Installed()->OverlayStyles.Find(Snapped), nullptr);
	EXPECT_FALSE(Drive());

	// Only blue changes, from 30 to 31, while the set of overlay keys stays the same. Comparing
	// keys alone would miss this and leave the old colour showing.
	Overlay.OverlayColor = FColor(10, 20, 31, 255);
	BuildingA->SetProductInstanceStyles({Overlay}, /*bReplaceAll=*/true);
	EXPECT_TRUE(Drive()) << "a changed overlay colour is a new pair";

	// In this gravity mode the building still holds its overlay styles, but the driver leaves them
	// out of both the strategy and the filter.
	Owner()->SetGravityVisualizationMode(static_cast<int32>(EBFGravityVisualizationMode::TributaryAreas));
	EXPECT_TRUE(Drive());
	EXPECT_EQ(Installed()->OverlayStyles.Num(), 0);
	EXPECT_EQ(InstalledFilter()->OverlayKeys.Num(), 0);
	EXPECT_TRUE(Installed()->SelectedOrHoveredKeys.Contains(Selected)) << "only the overlays go";
}

TEST_F(ProductStyleDriver, TheTakeDownGraphDrawsOnlyWhileThePlacementIsFocused)
{
	AddInstance(0, EBFStructuralRole::Column, {FVector(0, 0, 0), FVector(0, 0, 300)});
	Owner()->SetGravityVisualizationMode(static_cast<int32>(EBFGravityVisualizationMode::TakeDownGraph));
	// The focus is on the other placement. Taking the lines once before the call discards whatever
	// was collected earlier, so the next check sees this call's lines only.
	Manager()->SetNewFocusChain(Project(), {OptionA, PlacementB});
	(void)Lines().TakeLines();
	Drive();
	EXPECT_TRUE(Lines().TakeLines().empty()) << "not focused";

	// The chain runs on past the placement to one of its levels, and the placement still counts as
	// focused.
	Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[1]});
	Drive();
	EXPECT_FALSE(Lines().TakeLines().empty());

	Owner()->SetGravityVisualizationMode(static_cast<int32>(EBFGravityVisualizationMode::ElementStatus));
	Drive();
	EXPECT_TRUE(Lines().TakeLines().empty()) << "other modes draw nothing";
}

TEST_F(ProductStyleDriver, ThePlacementActorsTickKeepsThePairInStep)
{
	ABFBuildingPlacementDataActor* Actor = World()->SpawnActor<ABFBuildingPlacementDataActor>();
	ASSERT_NE(Actor, nullptr);
	Actor->Tick(0.0f);
	EXPECT_FALSE(Representations().GetInstalledStyle().has_value()) << "no placement, no styles";

	Actor->PlacementData = PlacementA;
	Actor->Tick(0.0f);
	ASSERT_NE(Installed(), nullptr);
	// The first install left the manager dirty, so the flag is reset before the second tick is
	// judged.
	Representations().ClearDirty();
	Actor->Tick(0.0f);
	EXPECT_FALSE(Representations().IsDirty()) << "an unchanged pair is not installed again";
}
