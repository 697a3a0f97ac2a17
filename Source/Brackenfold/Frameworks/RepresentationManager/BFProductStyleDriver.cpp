/*
 * Builds a filter and strategy pair from the building's current state and hands it to the
 * representation manager only when it differs from the installed pair. The recent snaps are kept
 * between calls in the installed strategy alone: a call drains the levels' pending sets, carries
 * over the blinks still running and stamps the new ones with the current time. The filter gets
 * copies of the same keys and blinks, so that it lets through the entries the strategy has a look
 * for. The gravity overlays come last and do not depend on whether a pair was installed.
 */
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductStyleDriver.h"

#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFGravityOverlays.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductRepresentationUtils.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductStyleFilter.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductStyleStrategy.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationManager.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <memory>

namespace
{
	// The snapped and unsnapped keys of every level's plan since the last call; the plans' sets are
	// emptied.
	void DrainPendingSnaps(UBFBuildingData& Building, TSet<FBFProductInstanceKey>& Snapped, TSet<FBFProductInstanceKey>& Unsnapped)
	{
		for (const TObjectPtr<UBFLevelData>& Level : Building.GetLevels())
		{
			UBFCalculatedStructuralPlan* Plan = Level != nullptr ? Level->CalculatedStructuralPlan.Get() : nullptr;
			if (Plan == nullptr)
			{
				continue;
			}
			if (!Plan->PendingSnapKeys.IsEmpty())
			{
				Snapped.Append(Plan->PendingSnapKeys);
				// Emptying the set makes each snap count once. Left in place, the key would be
				// stamped with a fresh time on the next call and its blink would not run out.
				Plan->PendingSnapKeys.Empty();
			}
			if (!Plan->PendingUnsnapKeys.IsEmpty())
			{
				Unsnapped.Append(Plan->PendingUnsnapKeys);
				Plan->PendingUnsnapKeys.Empty();
			}
		}
	}

	// The installed strategy's recent snaps without those whose blink is over, then the new snaps
	// and unsnaps at the time; a key that did both ends as an unsnap.
	TMap<FBFProductInstanceKey, FBFRecentProductSnap> UpdateRecentSnaps(const FBFRepresentationManager& Manager, const FBFTheme& Theme,
		double Now, const TSet<FBFProductInstanceKey>& Snapped, const TSet<FBFProductInstanceKey>& Unsnapped)
	{
		TMap<FBFProductInstanceKey, FBFRecentProductSnap> Recent;
		const std::optional<FBFInstalledRepresentationStyle>& Installed = Manager.GetInstalledStyle();
		if (const auto* Strategy = Installed ? dynamic_cast<const FBFProductStyleStrategy*>(Installed->Strategy.get()) : nullptr)
		{
			for (auto It = Strategy->Blinks.RecentSnaps.begin(); It != Strategy->Blinks.RecentSnaps.end(); ++It)
			{
				const FBFBlinkSettings& Settings = It.Value().bSnapped ? Theme.ProductSnapEffectSettings : Theme.ProductUnsnapEffectSettings;
				// With a duration of 0.5, a snap at 10.0 is kept at 10.4 and dropped at 10.5.
				// Survivors keep their original time, so the map compares equal from call to call
				// while a blink runs; the drop makes it differ, which installs a pair without the
				// finished blink.
				if (Now - It.Value().Time < Settings.BlinkDuration)
				{
					Recent.Add(It.Key(), It.Value());
				}
			}
		}
		for (const FBFProductInstanceKey& Key : Snapped)
		{
			// Add replaces a record carried over from above, so a key snapped again in mid-blink
			// starts its blink anew.
			Recent.Add(Key, FBFRecentProductSnap{Now, true});
		}
		for (const FBFProductInstanceKey& Key : Unsnapped)
		{
			Recent.Add(Key, FBFRecentProductSnap{Now, false});
		}
		return Recent;
	}

	template <typename ValueType, typename EqualType>
	bool AreMapsEqual(const TMap<FBFProductInstanceKey, ValueType>& A, const TMap<FBFProductInstanceKey, ValueType>& B, EqualType Equal)
	{
		// With equal counts and unique keys, finding each key of A in B is enough: {1, 2} against
		// {1, 3} fails on 2, and no key of B can be left over when all are found.
		if (A.Num() != B.Num())
		{
			return false;
		}
		for (auto It = A.begin(); It != A.end(); ++It)
		{
			const ValueType* Other = B.Find(It.Key());
			if (Other == nullptr || !Equal(It.Value(), *Other))
			{
				return false;
			}
		}
		return true;
	}

	// A missing focus manager or project counts as not focused, which keeps the gravity overlay
	// from being drawn.
	bool IsPlacementFocused(UBFBuildingPlacementData& Placement, UBFDataOwner& Owner)
	{
		UBFFocusManager* Focus = BFWorldAccess::GetFocusManagerOrNull(&Owner);
		UBFProjectData* Project = Owner.ProjectData.Get();
		return Focus != nullptr && Project != nullptr && Focus->GetFocusChain(Project).Contains(&Placement);
	}
}

bool AreProductStylePairsEqual(const FBFInstalledRepresentationStyle& Installed, const FBFProductStyleFilter& Filter, const FBFProductStyleStrategy& Strategy)
{
	// A pair of another type does not count as equal, so the product pair replaces it.
	const auto* OldFilter = dynamic_cast<const FBFProductStyleFilter*>(Installed.Filter.get());
	const auto* OldStrategy = dynamic_cast<const FBFProductStyleStrategy*>(Installed.Strategy.get());
	if (OldFilter == nullptr || OldStrategy == nullptr)
	{
		return false;
	}
	const bool bOverlaysEqual = AreMapsEqual(OldStrategy->OverlayStyles, Strategy.OverlayStyles,
		[](const FBFProductInstanceStyle& A, const FBFProductInstanceStyle& B) { return A.Key == B.Key && A.OverlayColor == B.OverlayColor; });
	// Times are compared exactly: carried-over records are copied unchanged, so only a new,
	// repeated or expired snap can make a difference. The filter's blinks are not compared because
	// the driver copies them from the strategy.
	const bool bSnapsEqual = AreMapsEqual(OldStrategy->Blinks.RecentSnaps, Strategy.Blinks.RecentSnaps,
		[](const FBFRecentProductSnap& A, const FBFRecentProductSnap& B) { return A.Time == B.Time && A.bSnapped == B.bSnapped; });
	return bOverlaysEqual && bSnapsEqual && OldStrategy->SelectedOrHoveredKeys.OrderIndependentCompareEqual(Strategy.SelectedOrHoveredKeys)
		&& OldStrategy->InvalidKeys.OrderIndependentCompareEqual(Strategy.InvalidKeys)
		&& OldFilter->OverlayKeys.OrderIndependentCompareEqual(Filter.OverlayKeys)
		&& OldFilter->SelectedOrHoveredKeys.OrderIndependentCompareEqual(Filter.SelectedOrHoveredKeys)
		&& OldFilter->InvalidKeys.OrderIndependentCompareEqual(Filter.InvalidKeys);
}

void UpdateProductRepresentationStyles(UBFBuildingPlacementData& Placement, const FBFGravityPipelineData* GravityData)
{
	UBFDataOwner* Owner = Placement.GetDataOwner();
	UBFBuildingData* Building = Placement.BuildingDesign.Get();
	const std::shared_ptr<FBFRepresentationManager> Manager = BFInitializedSingleton<FBFRepresentationManager>::Pin();
	// Returning before the drain leaves the pending snaps in the plans for a later call.
	if (Owner == nullptr || Building == nullptr || Manager == nullptr)
	{
		return;
	}
	const EBFGravityVisualizationMode Mode = Owner->GetVisibilitySettings().GravityVisualizationMode;

	TSet<FBFProductInstanceKey> SelectedOrHovered;
	if (const UBFSelectionData* Selection = Owner->GetSelectionData())
	{
		SelectedOrHovered = Selection->GetHoveredProductKeys();
		SelectedOrHovered.Append(Selection->GetSelectedProductKeys());
	}
	TSet<FBFProductInstanceKey> Invalid = BFProductRepresentationUtils::CollectInvalidInstanceKeys(Placement);
	TSet<FBFProductInstanceKey> Snapped;
	TSet<FBFProductInstanceKey> Unsnapped;
	DrainPendingSnaps(*Building, Snapped, Unsnapped);

	// Overlay colours do not show over the tributary areas, the take-down graph or the connectivity.
	const bool bOverlays = static_cast<int32>(Mode) < static_cast<int32>(EBFGravityVisualizationMode::TributaryAreas);
	static const FBFTheme DefaultTheme;
	const UBFStyleManager* StyleManager = BFWorldAccess::GetStyleManagerOrNull(Owner);
	const FBFTheme& Theme = StyleManager != nullptr ? StyleManager->GetTheme() : DefaultTheme;
	const UWorld* World = Owner->GetWorld();
	const double Now = static_cast<float>(World != nullptr ? World->GetTimeSeconds() : 0.0);

	auto Filter = std::make_shared<FBFProductStyleFilter>();
	auto Strategy = std::make_shared<FBFProductStyleStrategy>();
	// This reads the installed strategy, so it has to run before InstallStyle replaces the pair
	// further down.
	Strategy->Blinks.RecentSnaps = UpdateRecentSnaps(*Manager, Theme, Now, Snapped, Unsnapped);
	Strategy->Blinks.SnapSettings = Theme.ProductSnapEffectSettings;
	Strategy->Blinks.UnsnapSettings = Theme.ProductUnsnapEffectSettings;
	Filter->Blinks = Strategy->Blinks;
	if (bOverlays)
	{
		// In the later modes both the styles and the filter's keys stay empty, so overlay colours
		// drop out of the two halves together.
		Strategy->OverlayStyles = Building->GetProductInstanceStyles();
		for (auto It = Strategy->OverlayStyles.begin(); It != Strategy->OverlayStyles.end(); ++It)
		{
			Filter->OverlayKeys.Add(It.Key());
		}
	}
	// The filter takes its copy first, since the move on the next line leaves the local set
	// without dependable contents.
	Filter->SelectedOrHoveredKeys = SelectedOrHovered;
	Strategy->SelectedOrHoveredKeys = std::move(SelectedOrHovered);
	Filter->InvalidKeys = Invalid;
	Strategy->InvalidKeys = std::move(Invalid);
	Strategy->InvalidStyle = Theme.InvalidProductStyle;
	Strategy->NotchedStyle = Theme.NotchedProductStyle;

	const std::optional<FBFInstalledRepresentationStyle>& Installed = Manager->GetInstalledStyle();
	// InstallStyle marks the manager dirty each time, so an unchanged pair is discarded here
	// instead of being installed on every tick.
	if (!Installed || !AreProductStylePairsEqual(*Installed, *Filter, *Strategy))
	{
		Manager->InstallStyle(std::move(Filter), std::move(Strategy));
	}

	// The modes with overlay colours end here. Of the modes from TributaryAreas on, one that is
	// neither of the two tested below draws nothing.
	if (bOverlays || !IsPlacementFocused(Placement, *Owner))
	{
		return;
	}
	if (Mode == EBFGravityVisualizationMode::TributaryAreas)
	{
		BFGravityOverlays::DrawGravityTributaryAreas(Placement, GravityData);
	}
	else if (Mode == EBFGravityVisualizationMode::TakeDownGraph)
	{
		BFGravityOverlays::DrawGravityTakeDownGraph(Placement);
	}
}
