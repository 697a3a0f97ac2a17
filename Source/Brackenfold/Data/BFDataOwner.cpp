/*
 * Sets up and ends the services and helper objects a project works with, and swaps the project
 * when a history entry is restored. Initialization makes the history, events, broker and style
 * objects first and the services last; the services are released in reverse order. Services runs
 * parallel to ServiceTable, so a position in one names the same service in the other. Tools,
 * focus, selection and camera are reached through the player controller that is the owner's outer,
 * and those lookups tolerate its absence. Changes for the shared document wait in OutgoingChanges
 * until they are taken, dropped or replaced by a full update.
 */
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFKeptRecords.h"

#include "Platform/Object/ObjectDuplication.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Actors/BFRepresentationManagerActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDesignCanvasActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFTopLevelDesignOptionDataActor.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFHistoryRestore.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectEventGroup.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFDeckRegionsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFNonStructuralWallsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationManager.h"
#include "Source/Brackenfold/Frameworks/Style/BFCommonRenderGlobals.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/BrackenfoldCrdt/Public/BrackenfoldCrdtModule.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace
{
	// One row of the service table: its name and how it is made and installed; a row without a maker
	// installs nothing yet, and its service's accessor stays fatal.
	struct FServiceRow
	{
		const char* Name;
		// The void pointer lets one list own services of unrelated types. Each shared pointer
		// remembers how to destroy the type it was made with, so dropping it still runs the right
		// destructor.
		std::shared_ptr<void> (*Install)(UBFDataOwner& DataOwner);
	};

	// Installs the weak reference and hands back the strong one; stops the program when a live
	// service of the kind is installed already.
	template <typename T> std::shared_ptr<void> InstallService(std::shared_ptr<T> Service)
	{
		// The singleton does not keep the service alive. The returned pointer has to be stored, or
		// the service ends as soon as the caller lets go of it.
		BFInitializedSingleton<T>::Initialize(Service);
		return Service;
	}

	template <typename T> std::shared_ptr<void> InstallDefault(UBFDataOwner&) { return InstallService(std::make_shared<T>()); }

	// Needs its own maker because this service is constructed with the data owner, while
	// InstallDefault passes no arguments.
	std::shared_ptr<void> InstallVisibilityManager(UBFDataOwner& DataOwner)
	{
		return InstallService(std::make_shared<FBFVisibilityManager>(&DataOwner));
	}

	// The twelve services in the order they are made.
	constexpr FServiceRow ServiceTable[] = {
		{"FBFOverlayManager", &InstallDefault<FBFOverlayManager>},
		{"FBFLocalhubUpdateQueue", &InstallDefault<FBFLocalhubUpdateQueue>},
		{"FBFVisibilityManager", &InstallVisibilityManager},
		{"FBFRepresentationManager", &InstallDefault<FBFRepresentationManager>},
		{"FBFSpacesPipelineManager", &InstallDefault<FBFSpacesPipelineManager>},
		{"FBFGravityPipelineManager", &InstallDefault<FBFGravityPipelineManager>},
		{"FBFStructuralFramesPipelineManager", &InstallDefault<FBFStructuralFramesPipelineManager>},
		{"FBFNonStructuralWallsPipelineManager", &InstallDefault<FBFNonStructuralWallsPipelineManager>},
		{"FBFStructuralProductsPipelineManager", &InstallDefault<FBFStructuralProductsPipelineManager>},
		{"FBFDeckRegionsPipelineManager", &InstallDefault<FBFDeckRegionsPipelineManager>},
		{"FBFBuildingAreaPipelineManager", &InstallDefault<FBFBuildingAreaPipelineManager>},
		{"FBFUserActivityTracker", &InstallDefault<FBFUserActivityTracker>},
	};
}

// The engine calls InitializeComponent only on components that ask for it; without this flag
// neither the helper objects nor the services would be made.
UBFDataOwner::UBFDataOwner() { bWantsInitializeComponent = true; }

void UBFDataOwner::InitializeComponent()
{
	Super::InitializeComponent();
	// The history lives outside the data owner, so the snapshots it holds are not found as the
	// owner's project data.
	ProjectHistory = NewObject<UBFProjectHistoryData>();
	ProjectEvents = NewObject<UBFProjectEventGroup>(this, "ProjectEvents");
	// Finds no project yet and does nothing; from now on it follows every replacement.
	ProjectEvents->HandleProjectDataChanged(nullptr, nullptr);
	OnProjectDataChanged.AddUObject(ProjectEvents.Get(), &UBFProjectEventGroup::HandleProjectDataChanged);
	Broker = NewObject<UBFDataObjectChangeBroker>(this, "Broker");
	StyleManager = NewObject<UBFStyleManager>(this, "StyleManager");
	// Made in the transient package and not inside the owner, unlike the style manager and the
	// broker, so it is not among the objects found under the owner.
	CommonRenderGlobals = NewObject<UBFCommonRenderGlobals>(GetTransientPackage(), NAME_None);
	StyleManager->OnModelDisplayModeChanged.AddUObject(this, &UBFDataOwner::HandleModelDisplayModeChanged);
	// The module may be absent. Startup then goes on, and this owner receives no document bytes.
	if (FBrackenfoldCrdtModule* SharedState = FBrackenfoldCrdtModule::Get())
	{
		SharedState->OnDocumentBytesReady.BindUObject(this, &UBFDataOwner::OnSavedDocumentBytes);
	}
	// Comes last so that a service made with this owner, such as the visibility manager, finds the
	// history, broker and style manager already in place.
	InstallServices();
}

void UBFDataOwner::UninitializeComponent()
{
	ReleaseServices();
	Super::UninitializeComponent();
}

void UBFDataOwner::BeginDestroy()
{
	// Covers an owner destroyed without having been uninitialized. After a normal shutdown the
	// list is already empty and the call does nothing.
	ReleaseServices();
	FBFKeptRecords::Forget(this);
	Super::BeginDestroy();
}

void UBFDataOwner::InstallServices()
{
	// Ends services left from an earlier call first: installing a second live one of the same kind
	// would stop the program.
	Services.clear();
	for (const FServiceRow& Row : ServiceTable)
	{
		// A row without a maker still adds a null entry. Skipping it would shift the later
		// services against ServiceTable, and the lookups by position would return the wrong one.
		Services.push_back(Row.Install != nullptr ? Row.Install(*this) : nullptr);
	}
}

void UBFDataOwner::ReleaseServices()
{
	// The last made goes first: later services may rely on earlier ones while they end.
	while (!Services.empty())
	{
		// Dropping the entry ends the service unless someone else still holds a strong reference.
		// The activity tracker, last in the table, goes first and the overlay manager goes last.
		Services.pop_back();
	}
}

std::vector<std::string> UBFDataOwner::GetInstalledServiceNames() const
{
	std::vector<std::string> Names;
	for (std::size_t Index = 0; Index < Services.size(); ++Index)
	{
		// Null entries stand for rows without a maker and are left out. After ReleaseServices the
		// result is empty.
		if (Services[Index] != nullptr)
		{
			Names.emplace_back(ServiceTable[Index].Name);
		}
	}
	return Names;
}

UBFToolsManagerComponent* UBFDataOwner::GetToolsManager() const
{
	// Works only while the owner's outer is the player controller; under any other outer this
	// gives null, and so do the focus manager and selection data lookups built on it.
	const ABFPlayerControllerV2* Controller = Cast<ABFPlayerControllerV2>(GetOuter());
	return Controller != nullptr ? Controller->ToolsManager.Get() : nullptr;
}

UBFFocusManager* UBFDataOwner::GetFocusManager() const
{
	const UBFToolsManagerComponent* ToolsManager = GetToolsManager();
	return ToolsManager != nullptr ? ToolsManager->FocusManager.Get() : nullptr;
}

std::weak_ptr<FBFRepresentationManager> UBFDataOwner::GetRepresentationManager() const
{
	// Searching by name keeps this right when rows are added or reordered. The row is now the
	// fourth, so the index is 3; if the name were not found, the index would be 12, the size of
	// the full list, and the result would be empty.
	const auto Row = std::find_if(std::begin(ServiceTable), std::end(ServiceTable),
		[](const FServiceRow& Candidate) { return std::string_view(Candidate.Name) == "FBFRepresentationManager"; });
	const std::size_t Index = static_cast<std::size_t>(Row - std::begin(ServiceTable));
	// The size check also covers the time before the service is installed and after release, when
	// the list is too short. The cast from void is valid because this row's maker stored exactly
	// this type. The caller gets a weak reference and must lock it before use.
	return Index < Services.size() ? std::static_pointer_cast<FBFRepresentationManager>(Services[Index]) : nullptr;
}

UBFSelectionData* UBFDataOwner::GetSelectionData() const
{
	const UBFToolsManagerComponent* ToolsManager = GetToolsManager();
	return ToolsManager != nullptr ? ToolsManager->SelectionData.Get() : nullptr;
}

EBFCameraMode UBFDataOwner::GetCameraMode() const
{
	const ABFPlayerControllerV2* Controller = Cast<ABFPlayerControllerV2>(GetOuter());
	const ABFCameraPawn* Pawn = Controller != nullptr ? Controller->GetPawn<ABFCameraPawn>() : nullptr;
	const UBFCameraControlComponent* Control = Pawn != nullptr ? Pawn->ControlComponent.Get() : nullptr;
	// Perspective is the answer whenever the controller, its pawn or the camera control is
	// missing, so it does not prove that a camera exists.
	return Control != nullptr ? Control->GetCameraMode() : EBFCameraMode::Perspective;
}

void UBFDataOwner::ResetCamera()
{
	const ABFPlayerControllerV2* Controller = Cast<ABFPlayerControllerV2>(GetOuter());
	ABFCameraPawn* Pawn = Controller != nullptr ? Controller->GetPawn<ABFCameraPawn>() : nullptr;
	// Without a camera pawn nothing is reset and no history entry is added.
	if (Pawn == nullptr)
	{
		return;
	}
	Pawn->SetCameraViews(BFWorldAccess::GetTuneablesOfObject(this)->DefaultCameraSettings);
	Pawn->AddToCameraHistory();
}

void UBFDataOwner::SetGravityVisualizationMode(int32 Mode)
{
	// Checked before the cast, since the enum type would accept a number that names no mode. Count
	// itself is rejected, so the highest valid mode is Count - 1. A rejected number is reported
	// and leaves the current mode in place.
	if (Mode < 0 || Mode >= static_cast<int32>(EBFGravityVisualizationMode::Count))
	{
		BF_REPORT_FAILED_ASSERTION("UBFDataOwner::SetGravityVisualizationMode: no gravity visualization mode %d", Mode);
		return;
	}
	VisibilitySettings.GravityVisualizationMode = static_cast<EBFGravityVisualizationMode>(Mode);
}

void UBFDataOwner::SetGridSnapSettings(const FBFGridSnapSettings& Settings)
{
	VisibilitySettings.GridSettings.GridLineSpacing = Settings.GridLineSpacing;
	VisibilitySettings.GridSettings.GridExtent = Settings.GridExtent;
	VisibilitySettings.GridSettings.GridMajorInterval = Settings.GridMajorInterval;
	// Sent on every call, even when no value changed, and after all three values are stored.
	// Listeners receive the stored settings, so they never see a half-updated grid.
	OnGridSettingsChanged.Broadcast("UBFDataOwner::SetGridSnapSettings::OnGridSettingsChanged", VisibilitySettings.GridSettings);
}

void UBFDataOwner::SetOverlaySettings(const FBFOverlaySettings& Settings)
{
	VisibilitySettings.OverlaySettings.bOverlaysVisible = Settings.bOverlaysVisible;
	VisibilitySettings.OverlaySettings.bGuidesVisible = Settings.bGuidesVisible;
	VisibilitySettings.OverlaySettings.bDimensionsVisible = Settings.bDimensionsVisible;
	// Listeners are told after the three flags are stored, whether or not any of them differs from
	// before.
	OnOverlaySettingsChanged.Broadcast("UBFDataOwner::SetOverlaySettings::OnOverlaySettingsChanged", VisibilitySettings.OverlaySettings);
}

void UBFDataOwner::EnsureOverlaysVisible(bool bVisible)
{
	FBFOverlaySettings& Overlays = VisibilitySettings.OverlaySettings;
	if (bVisible == Overlays.bOverlaysVisible)
	{
		return;
	}
	Overlays.bOverlaysVisible = true;
	Overlays.bGuidesVisible = true;
	Overlays.bDimensionsVisible = true;
	OnOverlaySettingsChanged.Broadcast("UBFDataOwner::SetOverlaySettings::OnOverlaySettingsChanged", Overlays);
}

void UBFDataOwner::QueueOutgoingChange(FBFCrdtChangePath Path) { OutgoingChanges.Add(std::move(Path)); }

std::vector<FBFCrdtChangePath> UBFDataOwner::TakeOutgoingChanges() { return OutgoingChanges.Take(); }

void UBFDataOwner::DropOutgoingChangesBelow(const std::vector<FBFCrdtPathSegment>& Prefix)
{
	// The whole queue is taken and the paths that stay are added back in their order. With the
	// prefix a.b, a path a.b.c is dropped and a.d returns to the queue.
	for (FBFCrdtChangePath& Path : OutgoingChanges.Take())
	{
		// A path without a root is kept whatever the prefix, since its segments are not compared.
		if (!(Path.HasRoot() && BFCrdtPath::IsPrefixOf(Prefix, Path.Segments)))
		{
			OutgoingChanges.Add(std::move(Path));
		}
	}
}

void UBFDataOwner::RestoreFromHistoryEntry(const FBFProjectHistoryEntry& Entry, bool bClearHistory)
{
	// An entry without a snapshot holds just a key plan, which is put back into the current
	// project. The project object stays the same, and neither the queue nor the dirty flag is
	// touched here.
	if (Entry.EntryProjectData == nullptr)
	{
		Entry.RestoreKeyPlan(ProjectData);
		return;
	}
	// The history keeps its snapshot, which a redo may need again: a copy becomes the project.
	UBFProjectData* Restored = DuplicateObject<UBFProjectData>(Entry.EntryProjectData.Get(), this);
	// A snapshot carries the flag of its time; the project now differs from its file all the same.
	Restored->bDirty = true;
	// The registry is not copied with the project: its objects register before it takes over.
	std::vector<UObject*> Inners;
	// Nested objects are included because an object held inside another one of the project would
	// otherwise stay out of the registry.
	GetObjectsWithOuter(Restored, Inners, /*bIncludeNestedObjects=*/true);
	BFHistoryRestore::RegisterAll(Restored, Inners);
	// Runs before the queue is cleared, so anything queued while the project is being replaced is
	// discarded along with the older changes.
	SetProjectData(Restored, /*bConvertFromPrevious=*/true, bClearHistory);
	// What was queued for the shared document until now names the replaced project's objects, whose
	// writers build nothing (or their old state) and whose empty paths would cover every other one:
	// the restored project goes to the document whole instead.
	OutgoingChanges.Clear();
	// Must follow the clearing: changes that this update queues would be lost if the order were
	// reversed.
	Restored->UpdateSharedState();
}

IMPLEMENT_CLASS(UBFDataOwner, "/Script/Brackenfold")
{
	Class.Property("ProjectData", &ThisClass::ProjectData, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("ProjectHistory", &ThisClass::ProjectHistory, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("ProjectEvents", &ThisClass::ProjectEvents, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	// The transient flag keeps a reference out of saved data. It marks the actors and the style
	// manager, which belong to the running session and not to the project.
	Class.Property("CurrentCanvasActor", &ThisClass::CurrentCanvasActor, CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Transient);
	Class.Property(
		"StyleManager", &ThisClass::StyleManager, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Transient);
	Class.Property("CommonRenderGlobals", &ThisClass::CommonRenderGlobals, CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property(
		"CurrentDesignOptionActor", &ThisClass::CurrentDesignOptionActor, CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Transient);
	Class.Property(
		"RepresentationManagerActor", &ThisClass::RepresentationManagerActor, CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Transient);
	Class.Property("CurrentProjectFilePath", &ThisClass::CurrentProjectFilePath, CPF_Edit | CPF_BlueprintVisible);
	Class.Property("Broker", &ThisClass::Broker, CPF_Edit | CPF_BlueprintVisible);
	Class.Property("VisibilitySettings", &ThisClass::VisibilitySettings, CPF_NativeAccessSpecifierProtected);
}
