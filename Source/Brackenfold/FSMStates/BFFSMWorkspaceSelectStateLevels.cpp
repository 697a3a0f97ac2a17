// The select state's level, building and key plan handlers: each an undoable user action on the
// project, ending with the page's refresh of the classes it changed.
#include "Platform/Core/Time/DateTime.h"
#include "Platform/Core/String/Text.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"

#include <algorithm>

namespace
{
// The level's place in its building's levels; INDEX_NONE when it is not there.
int32 IndexOfLevel(UBFBuildingData& Building, const UBFLevelData* Level)
{
	// The search compares pointers, so a level with an equal name in the same building is not
	// mistaken for this one.
	const auto& Levels = Building.GetLevels();
	const auto Found = std::find(Levels.begin(), Levels.end(), Level);
	return Found != Levels.end() ? static_cast<int32>(Found - Levels.begin()) : INDEX_NONE;
}

// Finds the level's building and unstashes it before anyone reads its lists. Returns null for a
// null level or one without a building, so a non-null result also proves that Level is non-null;
// the handlers below rely on that.
UBFBuildingData* UnstashedBuildingOf(const UBFLevelData* Level)
{
	UBFBuildingData* Building = Level != nullptr ? Level->GetOwningBuilding() : nullptr;
	if (Building != nullptr)
	{
		Building->EnsureUnstashed();
	}
	return Building;
}
}

UBFLevelData* UBFFSMWorkspaceSelectState::HandleLevelAdded(UBFBuildingData* Building)
{
	if (Building == nullptr)
	{
		return nullptr;
	}
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	FBFEventContext Context("Creating new level added");
	// Comes before GetLevels, so the emptiness test and the key plan lookup see the unstashed
	// building.
	Building->EnsureUnstashed();
	// A building without levels has no key plan to share: the page adds levels only to buildings
	// that have one.
	const auto& Levels = Building->GetLevels();
	if (Levels.empty() || Levels.back() == nullptr)
	{
		return nullptr;
	}
	// Placed after the checks, so a refused request adds no undo step.
	SaveUndoStep("Added a level to building");
	// The new level shares the key plan of the last level in the list instead of getting one of
	// its own.
	UBFKeyPlanData* KeyPlan = Levels.back()->KeyPlan;
	NotifyDataClassChanged(UBFLevelData::StaticClass());
	// AddLevel runs before the locals are destroyed, so the new level is still created inside the
	// batch, although the class was notified a line earlier.
	return Building->AddLevel(std::string(), KeyPlan);
}

void UBFFSMWorkspaceSelectState::HandleAddLevelAtOffset(UBFLevelData* Level, int32 Offset)
{
	UBFBuildingData* Building = UnstashedBuildingOf(Level);
	const int32 Index = Building != nullptr ? IndexOfLevel(*Building, Level) : INDEX_NONE;
	// Also covers a null level and a level without a building, since both leave Index at
	// INDEX_NONE.
	if (Index == INDEX_NONE)
	{
		return;
	}
	FBFEventContext Context("Add level at offset");
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	SaveUndoStep(FText::Format(FText::FromString("Adding a new level at offset {0}"), Offset).ToString());
	// The new level takes over the key plan of the level it was requested from. For a level at
	// index 2, offset 1 inserts at 3, just above it, and offset 0 inserts at 2, which puts the new
	// level below and shifts the old one up. The context menu passes just these two offsets; the
	// sum is not range-checked here.
	Building->InsertLevel(std::string(), Level->KeyPlan, Index + Offset);
	NotifyDataClassChanged(UBFLevelData::StaticClass());
}

void UBFFSMWorkspaceSelectState::HandleSetLevelName(UBFLevelData* Level, const std::string& Name)
{
	if (Level == nullptr)
	{
		return;
	}
	SaveUndoStep("Set a level's name");
	// The name is passed on as given, empty text included; this handler checks only the level.
	Level->SetLevelName(Name);
	NotifyDataClassChanged(UBFLevelData::StaticClass());
}

// Replaces the focus chain below the current root. BelowRoot lists the objects from the outermost
// inwards and is taken by value, because the root is inserted into it and it is then moved on.
void UBFFSMWorkspaceSelectState::FocusChain(std::string_view ContextName, std::vector<UBFFocusableDataObject*> BelowRoot)
{
	FBFEventContext Context{std::string(ContextName)};
	UBFFocusManager* FocusManager = GetFocusManager();
	UBFProjectData* Project = GetProjectData();
	if (FocusManager == nullptr || Project == nullptr)
	{
		return;
	}
	// The root is kept from the present chain, not chosen by the caller. If it is not a top-level
	// design option there is nothing to hang the new chain on, and the focus stays as it was.
	auto* Root = Cast<UBFTopLevelDesignOptionData>(FocusManager->GetFocusChain(Project).GetRootFocus(Project));
	if (Root == nullptr)
	{
		return;
	}
	// For a level, {Placement, Level} becomes {Root, Placement, Level}; for a building,
	// {Placement} becomes {Root, Placement}.
	BelowRoot.insert(BelowRoot.begin(), Root);
	FocusManager->SetNewFocusChain(Project, std::move(BelowRoot));
}

void UBFFSMWorkspaceSelectState::HandleLevelFocused(UBFLevelData* Level, UBFBuildingPlacementData* Placement)
{
	// The placement has to precede the level, as FocusChain keeps the order it is given.
	FocusChain("Handle level focused", {Placement, Level});
}

void UBFFSMWorkspaceSelectState::HandleBuildingFocused(UBFBuildingPlacementData* Placement)
{
	FocusChain("Handle building focused", {Placement});
}

void UBFFSMWorkspaceSelectState::HandleMoveLevel(UBFLevelData* Level, int32 Offset)
{
	// Tested before the building is looked up, so a zero move does not even unstash it.
	if (Offset == 0)
	{
		return;
	}
	UBFBuildingData* Building = UnstashedBuildingOf(Level);
	const int32 Index = Building != nullptr ? IndexOfLevel(*Building, Level) : INDEX_NONE;
	const int32 Count = Building != nullptr ? static_cast<int32>(Building->GetLevels().size()) : 0;
	// Stops a step off either end. With three levels, index 0 refuses -1 and index 2 refuses 1,
	// while index 1 accepts both. The end tests look at the sign of Offset, not its size, which
	// fits the single steps bound in the context menu.
	if (Index == INDEX_NONE || (Offset < 0 && Index == 0) || (Offset > 0 && Index + 1 == Count))
	{
		return;
	}
	FBFEventContext Context("Handle move level");
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	SaveUndoStep(FText::Format(FText::FromString("Offsetting selected level by {0}"), Offset).ToString());
	Building->MoveLevel(Level, Offset);
	NotifyDataClassChanged(UBFLevelData::StaticClass());
}

void UBFFSMWorkspaceSelectState::HandleSetBuildingPlacementName(UBFBuildingPlacementData* Placement, const std::string& Name)
{
	if (Placement == nullptr)
	{
		return;
	}
	FBFEventContext Context("Changing building placement name");
	SaveUndoStep("Set a building placement's name");
	// Assigned before PublishRename, which is handed the placement and so finds the new name on
	// it.
	Placement->BuildingName = Name;
	// The placement is written with its design option.
	PublishRename(Placement, Placement->GetTypedOuter<UBFTopLevelDesignOptionData>());
	// Both classes are announced, although the name is stored on the placement alone, so views of
	// the building refresh as well.
	NotifyDataClassChanged(UBFBuildingPlacementData::StaticClass());
	NotifyDataClassChanged(UBFBuildingData::StaticClass());
}

void UBFFSMWorkspaceSelectState::HandleAssignKeyPlan(UBFLevelData* Level, UBFKeyPlanData* KeyPlan)
{
	UBFBuildingData* Building = UnstashedBuildingOf(Level);
	// Held as a pointer so that a missing building can be expressed as null; the condition below
	// tests that before searching.
	const auto* KeyPlans = Building != nullptr ? &Building->GetKeyPlans() : nullptr;
	// A level may only take a key plan its own building already lists. A new plan has to go
	// through HandleCreateAndAssignNewKeyPlan, which adds it to the building first.
	if (KeyPlans == nullptr || KeyPlan == nullptr || std::find(KeyPlans->begin(), KeyPlans->end(), KeyPlan) == KeyPlans->end())
	{
		return;
	}
	FBFEventContext Context("Assign keyplan");
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	SaveUndoStep("Assigned key plan to level");
	Level->SetKeyPlan(KeyPlan, /*bForce=*/false);
	NotifyDataClassChanged(UBFLevelData::StaticClass());
	NotifyDataClassChanged(UBFKeyPlanData::StaticClass());
}

void UBFFSMWorkspaceSelectState::HandleCreateAndAssignNewKeyPlan(UBFLevelData* Level)
{
	UBFProjectData* Project = GetProjectData();
	// The level's present key plan is the template for the copy, so a level without one cannot use
	// this action.
	if (Level == nullptr || Level->KeyPlan == nullptr || Project == nullptr)
	{
		return;
	}
	FBFEventContext Context("Create and assign new keyplan");
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	SaveUndoStep("Created and assigned new key plan");
	// The copy gets the same outer as the plan it was made from, so both belong to the same owner.
	UBFKeyPlanData* Copy = Project->DuplicateKeyPlan(Level->KeyPlan, Level->KeyPlan->GetOuter());
	if (Copy == nullptr)
	{
		return;
	}
	// Whole seconds since the start of 1970 in UTC. The integer division drops the fraction: 90.7
	// seconds after that moment gives 90.
	Copy->CreationTime = static_cast<uint64>((FDateTime::UtcNow() - FDateTime(1970, 1, 1)).GetTicks() / ETimespan::TicksPerSecond);
	if (UBFBuildingData* Building = UnstashedBuildingOf(Level))
	{
		// The building lists the copy before the level refers to it, which keeps the rule that
		// HandleAssignKeyPlan checks. A level without a building skips this and still receives the
		// copy.
		Building->AddKeyPlan(Copy);
		Building->UpdateSharedState();
	}
	Level->SetKeyPlan(Copy, /*bForce=*/false);
	// The level now points to another plan and a plan was added, so both classes are announced.
	NotifyDataClassChanged(UBFLevelData::StaticClass());
	NotifyDataClassChanged(UBFKeyPlanData::StaticClass());
}
