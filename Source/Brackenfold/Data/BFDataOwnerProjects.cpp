// The data owner's project lifecycle: replacing the current project and rewiring its listeners,
// the default project, history restore and the stash of inactive buildings.
#include "Source/Brackenfold/Data/BFDataOwner.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Actors/BFRepresentationManagerActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDesignCanvasActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFTopLevelDesignOptionDataActor.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDefaultSite.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSitePolylineRole.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCacheUtils.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

namespace
{
	// A null project, an empty option list and a null first entry all come back as null, so
	// callers need a single test. Position in the list decides, not focus.
	UBFTopLevelDesignOptionData* FirstDesignOption(const UBFProjectData* Project)
	{
		return Project != nullptr && !Project->DesignOptions.empty() ? Project->DesignOptions.front().Get() : nullptr;
	}
}

// Runs in a fixed order: the old project's listeners come off, ProjectData is switched, the new
// listeners go on, objects are restored, focus and selection settle, and then the change is
// broadcast. NewProject may be null; the steps that dereference it test for that first.
void UBFDataOwner::SetProjectData(UBFProjectData* NewProject, bool bConvertFromPrevious, bool bClearHistory)
{
	// Lives to the end of the function, so changes made by the restore, the focus switch and the
	// broadcast's listeners fall into one batch.
	FBFChangeBrokerBatchScope Batch(Broker);
	BFMeshCacheUtils::AdvanceProjectGeneration();
	if (Broker != nullptr)
	{
		Broker->RequestSnapshotUpdate();
	}
	UBFSelectionData* Selection = GetSelectionData();
	UBFFocusManager* FocusManager = GetFocusManager();
	// Kept because the broadcast below hands listeners both projects, and by then ProjectData
	// already holds the new one.
	UBFProjectData* Previous = ProjectData;
	// Has to come before BindProjectToSelection: when the same project is set again, its selection
	// handlers are removed here and added once below instead of piling up.
	DetachProject(Previous, NewProject);
	ProjectData = NewProject;
	BindProjectToSelection(NewProject);
	if (FocusManager != nullptr)
	{
		// The focus manager serves project after project, so without this removal each call would
		// add one more run of HandleRootFocusChanged per focus change.
		FocusManager->OnFocusRootChanged.RemoveAll(this);
		FocusManager->OnFocusRootChanged.AddUObject(this, &UBFDataOwner::HandleRootFocusChanged);
	}
	if (NewProject != nullptr)
	{
		// Objects are restored before the data events are bound, so the bindings are made on the
		// restored state.
		NewProject->RestoreObjects();
		NewProject->BindDataEvents(NewProject);
	}
	if (FocusManager != nullptr)
	{
		FocusManager->BindToProject(NewProject);
	}
	AttachSelection(NewProject);
	// Both actors belong to the former project's view and are made again below from the new root.
	// The pointers are nulled at once so that focus handlers and broadcast listeners running in
	// between don't reach a destroyed actor.
	DestroySceneActor(CurrentCanvasActor);
	CurrentCanvasActor = nullptr;
	DestroySceneActor(CurrentDesignOptionActor);
	CurrentDesignOptionActor = nullptr;
	// Unlike the two actors above, this one is kept from project to project and made again only
	// when it is absent or already being destroyed.
	if (!IsValid(RepresentationManagerActor) || RepresentationManagerActor->IsActorBeingDestroyed())
	{
		CreateRepresentationManagerActor(GetRepresentationManager());
	}
	// Conversion carries the present selection and focus over to the new project, as when a shared
	// document is adopted. Without it the first design option becomes the focus root, and a
	// project with no option gets no new root here.
	if (bConvertFromPrevious)
	{
		if (Selection != nullptr)
		{
			Selection->ConvertSelectionForNewProject(NewProject);
		}
		if (FocusManager != nullptr)
		{
			FocusManager->ConvertFocusForNewProject(NewProject);
		}
	}
	else if (FocusManager != nullptr && FirstDesignOption(NewProject) != nullptr)
	{
		FocusManager->SetNewFocusRoot(NewProject, FirstDesignOption(NewProject));
	}
	// Read only now that focus is settled. It stays null without a project or focus manager, or
	// when the root focus is not a design option, and both creation calls below receive it as it
	// is.
	UBFTopLevelDesignOptionData* Root = nullptr;
	if (FocusManager != nullptr && NewProject != nullptr)
	{
		Root = Cast<UBFTopLevelDesignOptionData>(FocusManager->GetFocusChain(NewProject).GetRootFocus(NewProject));
	}
	OnProjectDataChanged.Broadcast("UBFDataOwner::SetProjectData::OnProjectDataChanged", NewProject, Previous);
	CreateCanvasActor(Root);
	CreateDesignOptionActor(Root);
	// Repeated after the switch so that the new project's handlers, bound above, receive the
	// current selection without waiting for the next change.
	if (Selection != nullptr)
	{
		Selection->RebroadcastSelectionState();
	}
	KeepCameraViewsThroughHistoryClear(NewProject, bClearHistory);
}

// Counterpart of BindProjectToSelection: a handler added to the selection there must be removed
// here, or the replaced project goes on reacting to selection changes. The first project has no
// predecessor, hence the early return.
void UBFDataOwner::DetachProject(UBFProjectData* Previous, UBFProjectData* NewProject)
{
	(void)NewProject;
	if (Previous == nullptr)
	{
		return;
	}
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->OnSelectionStateChanged.RemoveAll(Previous);
		Selection->OnAnySelectionStateChanged.RemoveAll(Previous);
	}
	Previous->UnbindDataEvents();
}

// Call it only after DetachProject. Adding does not replace an existing binding, so a second call
// for the same project would run both handlers twice per change.
void UBFDataOwner::BindProjectToSelection(UBFProjectData* NewProject)
{
	UBFSelectionData* Selection = GetSelectionData();
	if (Selection == nullptr || NewProject == nullptr)
	{
		return;
	}
	Selection->OnSelectionStateChanged.AddUObject(NewProject, &UBFProjectData::HandleSelectionStateChanged);
	Selection->OnAnySelectionStateChanged.AddUObject(NewProject, &UBFProjectData::HandleAnySelectionStateChanged);
}

void UBFDataOwner::AttachSelection(UBFProjectData* NewProject)
{
	UBFSelectionData* Selection = GetSelectionData();
	if (Selection == nullptr)
	{
		return;
	}
	if (NewProject != nullptr)
	{
		// Keys are dropped before the object leaves the registry, so the selection keeps none that
		// refer to an unregistered object. The weak binding is tied to Selection, which keeps the
		// captured raw pointer from being used after Selection is gone.
		NewProject->OnObjectPreUnregistered.AddWeakLambda(
			Selection, [Selection](UBFBaseDataObject* Object) { Selection->RemoveKeysReferencing(Object); });
	}
	if (const std::shared_ptr<FBFVisibilityManager> Visibility = BFInitializedSingleton<FBFVisibilityManager>::Pin())
	{
		Visibility->OnVisibilitySettingsChanged.RemoveAll(Selection);
		Visibility->OnVisibilitySettingsChanged.AddUObject(Selection, &UBFSelectionData::HandleVisibilitySettingsChanged);
	}
	UBFToolsManagerComponent* SelectionTools = Selection->GetToolsManager();
	UBFFocusManager* SelectionFocus = SelectionTools != nullptr ? SelectionTools->FocusManager.Get() : nullptr;
	if (SelectionFocus != nullptr && FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::ClearSelectionDriversOnFocusChange))
	{
		SelectionFocus->OnFocusChanged.RemoveAll(Selection);
		SelectionFocus->OnFocusChanged.AddUObject(Selection, &UBFSelectionData::HandleFocusChanged);
	}
}

// Clears the history on request while the project's camera views come out unchanged. Without an
// app state there are no views to hold on to, but a requested clear still happens.
void UBFDataOwner::KeepCameraViewsThroughHistoryClear(UBFProjectData* NewProject, bool bClearHistory)
{
	UBFAppState* AppState = NewProject != nullptr ? NewProject->AppState.Get() : nullptr;
	if (AppState == nullptr)
	{
		if (bClearHistory && ProjectHistory != nullptr)
		{
			ProjectHistory->Clear();
		}
		return;
	}
	// Must be a copy: a reference would show whatever the clear leaves in the app state, and
	// writing it back would restore nothing.
	const FBFProjectCameraViews Views = AppState->CameraViews;
	if (bClearHistory && ProjectHistory != nullptr)
	{
		ProjectHistory->Clear();
	}
	AppState->CameraViews = Views;
}

// The default project --------------------------------------------------------------------------

void UBFDataOwner::StartNewLocalProject()
{
	// Opens before the path changes, so the new path and the whole project switch share one batch.
	FBFChangeBrokerBatchScope Batch(Broker);
	if (Broker != nullptr)
	{
		Broker->RequestSnapshotUpdate();
	}
	SetCurrentProjectFilePath(std::string());
	CreateDefaultProject();
}

// Library and app state exist from the start, so callers can use them untested. Sites and design
// options are left to the caller, and the project is not current until SetProjectData receives it.
UBFProjectData* UBFDataOwner::CreateEmptyProjectData()
{
	UBFProjectData* Project = NewObject<UBFProjectData>(this);
	Project->Library = NewObject<UBFLibraryData>(Project);
	Project->AppState = NewObject<UBFAppState>(Project);
	return Project;
}

void UBFDataOwner::CreateDefaultProject()
{
	UBFProjectData* Project = CreateEmptyProjectData();
	UBFPolyLineData::ReassignAllPriorities(Project->AppState);
	Project->SitesData.emplace_back(CreateDefaultSite(*Project));
	Project->AddDesignOption(nullptr);
	UBFFocusManager* FocusManager = GetFocusManager();
	if (FocusManager != nullptr)
	{
		FocusManager->ResetFocusForDefaultProject(Project);
		// A mismatch is only reported; the project still becomes current, and SetProjectData sets
		// the first option as focus root again.
		if (FocusManager->GetFocusChain(Project).GetTipObject(Project) != FirstDesignOption(Project))
		{
			BF_REPORT_ASSERTION_FAILED();
		}
	}
	SetProjectData(Project, /*bConvertFromPrevious=*/false, /*bClearHistory=*/true);
}

// Registers the site with the project but does not add it to SitesData; both callers do that
// themselves.
UBFSiteData* UBFDataOwner::CreateDefaultSite(UBFProjectData& Project)
{
	UBFSiteData* Site = NewObject<UBFSiteData>(&Project);
	Project.RegisterCreatedObject(Site);
	const double S = BFDefaultSite::Side;
	// Four corners give four edges: (0,0) to (0,S), to (S,S), to (S,0), and the closed flag
	// supplies the last one back to (0,0), so the first point is not repeated.
	Site->PerimeterData = UBFPolyLineData::CreatePolyLine(
		Site, UBFSitePolylineRole::StaticClass(), /*bClosed=*/true, {{0.0, 0.0}, {0.0, S}, {S, S}, {S, 0.0}});
	return Site;
}

// Returns true only when a site was made.
bool UBFDataOwner::CompleteProjectFromSharedDocument(UBFProjectData& Project)
{
	// A site the document holds stays as it is, with or without its perimeter.
	if (!Project.SitesData.empty())
	{
		return false;
	}
	BF_REPORT_FAILED_ASSERTION("The document's project has no site; the default one-acre site was made");
	UBFSiteData* Site = CreateDefaultSite(Project);
	Project.SitesData.emplace_back(Site);
	// Only empty references are filled: of two options, one with a site and one without, just the
	// second gets the new site.
	for (UBFTopLevelDesignOptionData* Option : Project.DesignOptions)
	{
		if (Option == nullptr)
		{
			continue;
		}
		if (Option->SiteData == nullptr)
		{
			Option->SiteData = Site;
		}
		if (Option->Canvas == nullptr)
		{
			continue;
		}
		for (UBFSitePlacementData* Placement : Option->Canvas->GetPlaceableDataOfType<UBFSitePlacementData>())
		{
			if (Placement->SiteData == nullptr)
			{
				Placement->SiteData = Site;
				// The placement was read without a site, so it is restored again once the
				// reference is set.
				Placement->RestoreAfterHistoryStep(&Project);
			}
		}
	}
	return true;
}

// Stash ----------------------------------------------------------------------------------------

void UBFDataOwner::ScheduleStashInactiveBuildings()
{
	// Waiting for the next tick lets the current work finish first: a building reopened for an
	// incoming change stays open while that change is applied.
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	World->GetTimerManager().SetTimerForNextTick(FTimerDelegate::CreateUObject(this, &UBFDataOwner::StashInactiveBuildings));
}

void UBFDataOwner::StashInactiveBuildings()
{
	UBFProjectData* Project = ProjectData;
	UBFFocusManager* FocusManager = GetFocusManager();
	if (Project == nullptr || FocusManager == nullptr)
	{
		return;
	}
	const FBFFocusChain& Chain = FocusManager->GetFocusChain(Project);
	const UBFTopLevelDesignOptionData* Root =
		Chain.Entries.empty() ? nullptr : Cast<UBFTopLevelDesignOptionData>(Chain.GetRootFocus(Project));
	// Without a root design option every option would count as inactive and all their buildings
	// would be stashed, so nothing is done.
	if (Root == nullptr)
	{
		return;
	}
	std::vector<UBFTopLevelDesignOptionData*> Inactive;
	for (UBFTopLevelDesignOptionData* Option : Project->DesignOptions)
	{
		// With options A, B, a null and C, and B as root, the list becomes A and C.
		if (Option != nullptr && Option != Root)
		{
			Inactive.push_back(Option);
		}
	}
	// Leaves before the event context opens, so a run with nothing to stash creates no event.
	if (Inactive.empty())
	{
		return;
	}
	FBFEventContext Context("Stashing Inactive");
	FBFChangeBrokerBatchScope Batch(Broker);
	for (UBFTopLevelDesignOptionData* Option : Inactive)
	{
		if (Option->Canvas == nullptr)
		{
			continue;
		}
		for (UBFBuildingPlacementData* Placement : Option->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>())
		{
			UBFBuildingData* Building = Placement != nullptr ? Placement->BuildingDesign.Get() : nullptr;
			if (Building != nullptr && !Building->IsStashed())
			{
				Building->Stash();
			}
		}
	}
}

void UBFDataOwner::UnstashBuildingsOnPath(const FBFChangedPath& Change)
{
	UBFProjectData* Project = ProjectData;
	if (Project == nullptr)
	{
		return;
	}
	bool bUnstashed = false;
	for (const auto& [Id, Branch] : Change.Objects)
	{
		// The path can name objects of other kinds; the typed lookup gives null for those and they
		// are passed over.
		UBFBuildingData* Building = Project->FindObjectByGuid<UBFBuildingData>(Id);
		if (Building != nullptr && Building->IsStashed())
		{
			Building->Unstash();
			bUnstashed = true;
		}
	}
	// One request covers however many buildings were reopened.
	if (bUnstashed)
	{
		ScheduleStashInactiveBuildings();
	}
}
