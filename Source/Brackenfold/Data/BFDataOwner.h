// UBFDataOwner: the component that owns the open project and what it needs at run time: the history,
// the project event group, the change broker, the style manager, the outgoing shared-document
// changes, the stashed buildings and the shared services it installs.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Framework/Components/ActorComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFDocumentHeldIds.h"
#include "Source/Brackenfold/Data/Structures/BFStashedBuildingData.h"
#include "Source/Brackenfold/Data/Structures/BFVisibilitySettings.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Enums/BFModelDisplayMode.h"
#include "Source/Brackenfold/Enums/BFProjectFileDialogMode.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"
#include "Source/BrackenfoldCrdt/Public/BFSharedStateDataOwner.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFOutgoingChangeQueue.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class ABFDesignCanvasActor;
class UBFBaseDataObject;
class ABFRepresentationManagerActor;
class ABFTopLevelDesignOptionDataActor;
class AActor;
class FBFRepresentationManager;
class FJsonObject;
class UBFCommonRenderGlobals;
class UBFFocusManager;
class UBFFocusableDataObject;
class UBFTopLevelDesignOptionData;
class UBFDataObjectChangeBroker;
class UBFProjectData;
class UBFSiteData;
class UBFProjectEventGroup;
class UBFProjectHistoryData;
class UBFSelectionData;
class UBFStyleManager;
class UBFToolsManagerComponent;
struct FBFProjectHistoryEntry;
struct FBFRefusals;

class UBFDataOwner : public UActorComponent, public IBFSharedStateDataOwner
{
	DECLARE_CLASS(UBFDataOwner, UActorComponent)

public:
	UBFDataOwner();

	// Makes the project history, the event group, the change broker (one per data owner) and the
	// style manager, then installs the shared services.
	void InitializeComponent() override;
	// Lets the shared services go, so that another data owner may install its own.
	void UninitializeComponent() override;
	void BeginDestroy() override;
	// Makes the project current inside one broker batch: rebinds the selection, the focus and the
	// data owner's handlers, converts or resets the focus, announces the project and rebuilds the
	// scene actors; camera views come through a history clear unchanged.
	void SetProjectData(UBFProjectData* NewProject, bool bConvertFromPrevious, bool bClearHistory);
	// A default project not tied to a file.
	void StartNewLocalProject();
	// One square site of one acre, one unnamed design option in focus, set as the project.
	void CreateDefaultProject();
	// A project under the data owner with its library and app state.
	UBFProjectData* CreateEmptyProjectData();
	// The default one-acre site, made in the project and registered with it.
	static UBFSiteData* CreateDefaultSite(UBFProjectData& Project);
	// A project read from a shared document without a site gets the default site, which its
	// design options without a site then stand on; reported once. Whether the site was added.
	static bool CompleteProjectFromSharedDocument(UBFProjectData& Project);
	// Stashes the buildings of the inactive design options on the next tick, unless the data
	// owner is gone by then.
	void ScheduleStashInactiveBuildings();
	void StashInactiveBuildings();
	// A page change at or below a stashed building brings the building back from its stash, so the
	// change is applied in place; the building is stashed again, as it then stands, on the next tick.
	void UnstashBuildingsOnPath(const FBFChangedPath& Change);

	void CreateCanvasActor(UBFTopLevelDesignOptionData* DesignOption);
	void CreateDesignOptionActor(UBFTopLevelDesignOptionData* DesignOption);
	void CreateRepresentationManagerActor(std::weak_ptr<FBFRepresentationManager> Manager);
	// New actors for the new root, with the driver selection cleared.
	void HandleRootFocusChanged(UBFFocusableDataObject* NewRoot);
	// The canvas actor again, in the new display mode.
	void HandleModelDisplayModeChanged(EBFModelDisplayMode Mode);

	// New, open and save. The page builds and encodes the documents; the data owner asks about
	// unsaved changes, shows the file dialogs, reads and writes the file's bytes and raises the
	// requests for the page. Every flow that ends without a request asks the page to lift its IO
	// suspension.
	void RequestNewSharedDocument();
	// True when the caller may go on (the answer was No).
	bool PromptSaveUnsavedChanges();
	// Broadcasts OnProjectStateChanged when the path changes.
	void SetCurrentProjectFilePath(std::string Path);
	void OpenProject();
	// The file's bytes go to the page Base64-encoded under "fileBase64"; false, with nothing
	// changed, when the file cannot be read.
	bool LoadProjectDataFromFile(const std::string& Path);
	bool RequestSave();
	bool RequestSaveAs();
	bool ShowProjectFileDialog(EBFProjectFileDialogMode Mode, std::string& OutPath);
	// False, with nothing sent, for a project without a file. The file of this save is the one
	// current now, wherever the path points when the bytes arrive.
	bool SaveProjectData();
	// The page's answer to a save request: the shared document is saved with that time.
	void SaveSharedDocument(int32 SaveTime);
	// Replaces the save's file whole; empty bytes or a failed write leave the file as it was and
	// tell the user.
	void OnSavedDocumentBytes(const std::vector<uint8>& Bytes);

	// Appends a change path to be written into the shared document, unless an equal one waits.
	void QueueOutgoingChange(FBFCrdtChangePath Path);
	// The same for a path kept with its form, copied only when it is queued.
	void QueueOutgoingChange(const FBFCrdtChangePath& Path, const FBFOutgoingPathForm& Form) { OutgoingChanges.Add(Path, Form); }
	std::vector<FBFCrdtChangePath> TakeOutgoingChanges() override;
	// Drops the waiting change paths at or below the segments: those of an object replaced whole,
	// whose writers would write its old state while the old objects live.
	void DropOutgoingChangesBelow(const std::vector<FBFCrdtPathSegment>& Prefix);

	// The shared document's side.
	UObject* GetOwnerObject() override { return this; }
	UObject* GetCurrentProject() override;
	// A completely new project read from the adopted document, made current inside the event
	// context "Loading a document from the CRDT", then OnNewOrLoadedProject. What the read found
	// unfit is told (as coming from the file the user opened last, if the document is its answer)
	// and refused record by record, and the document gets the project as built.
	void SetCurrentProjectFromSharedDocument() override;
	// The same from the document's project object; a null object is reported and changes nothing.
	void SetCurrentProjectFromProjectObject(const std::shared_ptr<BFSchema::project>& Object);
	// Every page change applied to its data object inside "Processing incoming changes".
	void ProcessIncomingChanges(TSet<FBFChangedPath> ChangedPaths, const std::optional<FBFSchemaSnapshot>& Snapshot) override;
	// One page change, dispatched on its data object's class; a change that names no data object
	// of the project is skipped.
	void ApplyIncomingChange(const FBFChangedPath& Change, const FBFSchemaSnapshot& Snapshot);
	// The record's applier on its data object, with what the refusals left of the record.
	void ApplyTakenChange(UBFBaseDataObject& TargetObject, const std::shared_ptr<FBFSchemaObject>& Object,
		const std::vector<FBFCrdtPathSegment>& Segments, const FBFSchemaSnapshot& Snapshot);
	// The change paths of both objects while both are in the project and alive, else two empty
	// paths.
	std::pair<FBFCrdtChangePath, FBFCrdtChangePath> GetChangePathsForPair(const FGuid& Source, const FGuid& Copy);
	std::pair<FBFCrdtChangePath, FBFCrdtChangePath> GetDuplicatePairChangePaths(const FGuid& Source, const FGuid& Copy) override;
	void NoteRecordWritten(const FBFSchemaObject& Written) override;
	// After a duplication: the copy takes the source's document-only data at the document's next
	// turn.
	static void QueueDuplicatePair(const FGuid& Source, const FGuid& Copy);
	// Waits while the shared document is in a phase.
	bool IsReadyForFinishDestroy() override;
	const std::vector<FBFCrdtChangePath>& GetOutgoingChanges() const { return OutgoingChanges.Get(); }
	// What the shared document is known to have held: what it was read with, and what the
	// outgoing phase and saves wrote.
	FBFDocumentHeldIds& GetDocumentHeldIds() const { return *DocumentHeldIds; }

	const FBFVisibilitySettings& GetVisibilitySettings() const { return VisibilitySettings; }
	FBFGridSnapSettings GetGridSnapSettings() const { return VisibilitySettings.GridSettings; }
	int32 GetGravityVisualizationMode() const { return static_cast<int32>(VisibilitySettings.GravityVisualizationMode); }
	// Stores a mode of 0 to 5 without an event; the page may send anything, so any other value is
	// reported and refused.
	void SetGravityVisualizationMode(int32 Mode);
	// Both store and broadcast every time, changed or not.
	void SetGridSnapSettings(const FBFGridSnapSettings& Settings);
	void SetOverlaySettings(const FBFOverlaySettings& Settings);
	// Nothing when the argument equals bOverlaysVisible; otherwise all three overlay switches are
	// turned on and broadcast.
	void EnsureOverlaysVisible(bool bVisible);

	// The tools manager of the owning player controller and its selection data; null outside one.
	UBFToolsManagerComponent* GetToolsManager() const;
	UBFSelectionData* GetSelectionData() const;
	UBFFocusManager* GetFocusManager() const;
	// Empty until the representation manager's row installs one.
	std::weak_ptr<FBFRepresentationManager> GetRepresentationManager() const;
	// The camera mode of the control component of the controller's camera pawn; Perspective (the
	// control component's own start) while the controller has no camera pawn.
	EBFCameraMode GetCameraMode() const;
	// With a camera pawn: the tuneables' default camera views applied to it, then pushed onto its
	// camera history.
	void ResetCamera();

	// The names of the services this data owner installed, in the order it installed them.
	std::vector<std::string> GetInstalledServiceNames() const;

	// Makes the entry's snapshot current: a copy of a project snapshot, its objects registered, is
	// set as the project with the selection and focus converted to it; an entry with only a
	// key-plan snapshot swaps that key plan in the current project. Either way the project counts
	// as changed.
	void RestoreFromHistoryEntry(const FBFProjectHistoryEntry& Entry, bool bClearHistory = false);

	TObjectPtr<UBFProjectData> ProjectData;
	TObjectPtr<UBFProjectHistoryData> ProjectHistory;
	TObjectPtr<UBFProjectEventGroup> ProjectEvents;
	TObjectPtr<ABFDesignCanvasActor> CurrentCanvasActor;
	TObjectPtr<UBFStyleManager> StyleManager;
	TObjectPtr<UBFCommonRenderGlobals> CommonRenderGlobals;
	TObjectPtr<ABFTopLevelDesignOptionDataActor> CurrentDesignOptionActor;
	TObjectPtr<ABFRepresentationManagerActor> RepresentationManagerActor;
	// The project file last opened or saved; empty for a project never saved. Set it through
	// SetCurrentProjectFilePath, which tells the title bar.
	std::string CurrentProjectFilePath;
	TObjectPtr<UBFDataObjectChangeBroker> Broker;
	// By building id; a building is stashed while its id is a key.
	TMap<FGuid, FBFStashedBuildingData> StashedBuildings;

	TBFNamedEvent<UBFProjectData*, UBFProjectData*> OnProjectDataChanged;
	TBFNamedEvent<> OnProjectStateChanged;
	TBFNamedEvent<EBFCameraMode> OnCameraModeChanged;
	TBFNamedEvent<const FBFGridSnapSettings&> OnGridSettingsChanged;
	TBFNamedEvent<const FBFOverlaySettings&> OnOverlaySettingsChanged;
	TBFNamedEvent<> OnNewOrLoadedProject;
	TBFNamedEvent<int32> OnProjectSaveRequestedCrdt;
	// The save-as request with its time stamp, and the plain file-load request; the local hub
	// turns each into its page command.
	TBFNamedEvent<int32> OnProjectSaveAsRequestedCrdt;
	TBFNamedEvent<> OnProjectLoadNewRequestedCrdt;
	TBFNamedEvent<std::shared_ptr<FJsonObject>> OnProjectLoadFileRequested;
	TBFNamedEvent<std::shared_ptr<FJsonObject>> OnProjectLoadFromFileRequestedCrdt;

protected:
	FBFVisibilitySettings VisibilitySettings;

private:
	void InstallServices();
	void ReleaseServices();

	// The steps of SetProjectData.
	void DetachProject(UBFProjectData* Previous, UBFProjectData* NewProject);
	void BindProjectToSelection(UBFProjectData* NewProject);
	void AttachSelection(UBFProjectData* NewProject);
	void KeepCameraViewsThroughHistoryClear(UBFProjectData* NewProject, bool bClearHistory);
	static void DestroySceneActor(AActor* Actor);

	void SaveOrRelease();
	bool SaveThroughDialog(EBFProjectFileDialogMode Mode);
	// The player controller's interaction suspension.
	void SetInSuspense(bool bSuspended);

	// The document's record of each refused or clamped value, and the nearest data object around
	// it the project holds, goes back to the document.
	void QueueWriteBacks(const FBFRefusals& Refusals);

	FBFOutgoingChangeQueue OutgoingChanges;
	// A file was sent to the page to open: the next adopted document is its answer.
	bool bAdoptingOpenedFile = false;
	std::shared_ptr<FBFDocumentHeldIds> DocumentHeldIds = std::make_shared<FBFDocumentHeldIds>();
	// The files of the saves whose bytes have not arrived yet, oldest first.
	std::deque<std::string> PendingSavePaths;
	// The only strong references to the shared services, one per row of the service table (null
	// for a row that installs nothing); their singleton slots hold weak ones.
	std::vector<std::shared_ptr<void>> Services;
};
