// UBFProjectData: the root of one open project. Its registry maps GUIDs to every data object the
// project created or loaded; tools, controllers, broker subscriptions and document readers find
// objects through it. Entries are weak: the registry never keeps an object alive.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFRegistryChange.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Structures/BFFlatSegmentCollection.h"
#include "Source/Brackenfold/Enums/BFProjectAssetType.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObject.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <string>
#include <vector>

class UBFNodeData;
class UBFPolyLineData;
class UBFReferenceUnderlayImageData;
struct FBFSelectionKeyStateChange;
class UBFSpaceTypeData;

class UBFProjectData : public UBFBaseDataObject
{
	DECLARE_CLASS(UBFProjectData, UBFBaseDataObject)

public:
	UBFProjectData();

	// Adds the object under its GUID unless that GUID is registered already (the first registration
	// wins; an object may stand under several GUIDs) or zero, which is reported and never stored.
	// A deletable object unregisters when its deletion starts.
	void RegisterCreatedObject(UBFBaseDataObject* Object);
	// A new building in Outer with its calculated data, one key plan and one level on it (both
	// unnamed), all registered here; the caller stamps its creation time, lists and binds it.
	UBFBuildingData* CreateBuildingData(UObject* Outer);
	// For objects that come back from the undo history.
	void EnsureObjectRegistered(UBFBaseDataObject* Object) { RegisterCreatedObject(Object); }
	// Takes the object's GUID out of the registry, OnObjectPreUnregistered while it is still found
	// and OnObjectPostUnregistered after; false, with nothing broadcast, when the GUID does not name
	// this object.
	bool UnregisterCreatedObject(UBFBaseDataObject* Object);

	// The object registered under the GUID; null for the zero GUID and an absent GUID. A registered
	// object that is gone ends the program while a dangling-pointer check is on, else answers null.
	UBFBaseDataObject* FindObjectByGuid(const FGuid& Guid) const;
	template <typename T> T* FindObjectByGuid(const FGuid& Guid) const { return Cast<T>(FindObjectByGuid(Guid)); }
	// As FindObjectByGuid; a found object is moved into the outer when it lies elsewhere.
	template <typename T> T* FindObjectByGuidInOuter(const FGuid& Guid, UObject* Outer) const
	{
		T* Found = FindObjectByGuid<T>(Guid);
		if (Found != nullptr && Outer != nullptr && Found->GetOuter() != Outer)
		{
			Found->Rename(nullptr, Outer);
		}
		return Found;
	}
	// Resolves a reference read from a legacy JSON form: the object registered under the GUID when
	// it is of the class (moved under Outer when one is given and it lives elsewhere); for a GUID not
	// registered yet, a stub of the class made in Outer (the project when none), registered under
	// that GUID and kept in StubbedObjectsFromJsonLegacy. Null for the zero GUID and for an object of
	// another class.
	UBFBaseDataObject* FindOrStubByGuid(const FGuid& Guid, const UClass* Class, UObject* Outer = nullptr);
	template <typename T> T* FindOrStubByGuid(const FGuid& Guid, UObject* Outer = nullptr)
	{
		return Cast<T>(FindOrStubByGuid(Guid, T::StaticClass(), Outer));
	}
	bool IsStubbedFromJsonLegacy(const FGuid& Guid) const { return StubbedObjectsFromJsonLegacy.Contains(Guid); }
	// The project itself for its own GUID, else the registered object.
	UBFBaseDataObject* ResolveKey(const FBFDataObjectKey& Key) const;

	// With DebugDanglingPointersFast or DebugDanglingPointersSlow on, a slot whose object is gone
	// is reported, shown in a dialog and ends the program. A null slot and a live object pass.
	void FailIfDanglingPointer(const TWeakObjectPtr<UBFBaseDataObject>& Slot, const FGuid& Guid) const;

	int32 NumRegisteredObjects() const { return Registry.Num(); }
	// Starts from the number of entries and folds in, in table order, each entry's GUID hash
	// combined with its object's pointer hash; every registration or unregistration changes it.
	uint32 GetRegistrySignature() const;
	// Counts every registration, unregistration and started deletion. The log also lists repeated
	// registrations of a GUID that stands already, which change nothing here.
	uint64 GetRegistryGeneration() const { return RegistryGeneration; }
	// What changed since the last call (the change broker's), oldest first; the log starts empty again.
	FBFRegistryChangeLog TakeRegistryChanges();

	std::vector<TObjectPtr<UBFTopLevelDesignOptionData>>& GetDesignOptions() { return DesignOptions; }

	// Registers and rebinds the whole project after its content was replaced or extended: the
	// library, the buildings, sites and design options through their restore, the space types, the
	// app state with its current selection and visibility state owner; then queues the project's
	// change.
	void RestoreObjects();
	// The project's one place that queues its own change path as an outgoing change.
	void UpdateSharedState();
	// The root of every change path: the whole project, written by FBFCrdtMapping::WriteProject.
	FBFCrdtChangePath GetChangePath() const;
	// The data object of an underlay image read from the document: the stub an earlier read made
	// for its id (moved under Outer and no longer a stub), else a new image under Outer with the
	// image's id, registered.
	UBFReferenceUnderlayImageData* FindStubOrCreateUnderlayImage(
		const std::shared_ptr<BFSchema::referenceUnderlayImage>& Image, UObject* Outer);
	// The object of a document reference: the registered object of the id when it is of the class,
	// else a new stub of the class in the project with that id, registered and kept among the stubs
	// until its own document object fills it. Null for a zero id or an object of another class.
	UBFBaseDataObject* FindOrCreateStubFromCrdt(const FGuid& Id, const UClass* Class);
	template <typename T> T* FindOrCreateStubFromCrdt(const FGuid& Id) { return Cast<T>(FindOrCreateStubFromCrdt(Id, T::StaticClass())); }
	bool IsStubFromCrdt(const FGuid& Id) const { return StubbedObjectsFromCrdt.Contains(Id); }
	int32 NumStubsFromCrdt() const { return StubbedObjectsFromCrdt.Num(); }
	// The data object of a document object: the stub waiting under its id, moved into Outer and no
	// longer a stub, else a new object of the class in Outer with that id, registered. The object's
	// fields are left to the caller's reader.
	UBFBaseDataObject* AdoptOrCreateFromCrdt(const FGuid& Id, const UClass* Class, UObject* Outer);
	template <typename T> T* AdoptOrCreateFromCrdt(const FBFSchemaObject& Object, UObject* Outer)
	{
		return Cast<T>(AdoptOrCreateFromCrdt(Object.GetId(), T::StaticClass(), Outer));
	}
	// A new data object of the class in Outer, registered.
	UBFBaseDataObject* CreateAndRegisterObject(const UClass* Class, UObject* Outer);

	// Fills this empty project from the document's project object: assets, library, buildings
	// (key plans before levels), design options, the site and the app state; a never-saved
	// document gets the default priorities, focus and camera views.
	void InitFromCrdt(const std::shared_ptr<BFSchema::project>& Object);
	// The asset kinds by id and the snappable vector lines of images; an image whose lines became
	// empty keeps its earlier lines.
	void UpdateAssetsFromCrdt(const BFSchema::project& Object);
	// The document's buildings this project lacks (a waiting stub is taken over), each read whole,
	// appended to the building designs and bound; the buildings it has are left to their own changes.
	std::vector<UBFBuildingData*> AddNewBuildingsFromCrdt(const BFSchema::project& Object);
	// The buildings the page deleted: those the document held once (Known) and holds no more are
	// deleted; a building the document never held is the application's own, not yet written.
	void DeleteBuildingsGoneFromCrdt(const BFSchema::project& Object, const TSet<FGuid>& Known);
	// The document's design options this project lacks, each read whole and bound; the options the
	// page deleted (held once, Known) are deleted while another option remains.
	void ApplyDesignOptionsFromCrdt(const BFSchema::project& Object, const TSet<FGuid>& Known);

	// Keeps the project's lists consistent as design options, space types, building placements and
	// polylines come and go.
	void SubscribeToChanges() override;
	// A new option for the site, with its canvas and the site's placement on it, registered and
	// bound; the caller appends it.
	UBFTopLevelDesignOptionData* CreateDesignOption(UBFSiteData* Site, const std::string& Name);
	// Inside one broker batch: appends the option, or without one a new unnamed option for the first
	// site; returns it.
	UBFTopLevelDesignOptionData* AddDesignOption(UBFTopLevelDesignOptionData* DesignOption);
	// A copy of the key plan and everything in it, made in Outer: every copied data object gets a
	// fresh GUID and is registered, every copied assembly a new instance id, the copied polylines
	// are drawn above all others; the copy is then restored (bound, its pipelines run). The caller
	// stamps it, lists it in its building and assigns it.
	UBFKeyPlanData* DuplicateKeyPlan(UBFKeyPlanData* KeyPlan, UObject* Outer);
	// A copy of the polyline (or node) and everything it owns, under a new name in Outer (the
	// source's own outer when null), with the source's object flags except the transient one: new
	// identities and priorities as for a key plan's copy, then the copy is restored. Null when
	// nothing was copied.
	UBFPolyLineData* DuplicateDataObject(UBFPolyLineData* Source, UObject* Outer);
	UBFNodeData* DuplicateDataObject(UBFNodeData* Source, UObject* Outer);
	// Reads an owned object's form: the object registered under the form's "Guid" (moved under
	// Owner) or a new one of the class made for it; null for a form without a GUID or with the
	// GUID of an object of another class.
	UBFBaseDataObject* GetOrCreateFromJSON(const std::shared_ptr<FJsonObject>& Form, const UClass* Class, UObject* Owner);
	template <typename T> T* GetOrCreateFromJSON(const std::shared_ptr<FJsonObject>& Form, UObject* Owner)
	{
		return Cast<T>(GetOrCreateFromJSON(Form, T::StaticClass(), Owner));
	}
	// Appends a copy of the option named "Copy of ..." whose every object has an identity of its own;
	// the buildings it places are copied too, once each. Null for a null source.
	UBFTopLevelDesignOptionData* DuplicateDesignOption(UBFTopLevelDesignOptionData* Source);
	// Takes the options in the given order, in one broker batch, and queues the project's change,
	// when they are exactly the project's options reordered; any other list (an entry null,
	// repeated, missing or not the project's) is reported and changes nothing.
	void SetDesignOptionsOrder(std::vector<UBFTopLevelDesignOptionData*> Options);
	// Whether the list is exactly the project's options, each once, in any order.
	bool IsDesignOptionsReorder(const std::vector<UBFTopLevelDesignOptionData*>& Options) const;
	// Deletes the building designs that no building placement of any design option refers to.
	void DeleteUnplacedBuildingDesigns();
	// Runs only while a check is pending, and clears it: duplicate or insane priorities are
	// renumbered inside the event context "Renormalizing Priorities", and the first such repair of
	// the run warns the user (unless warning dialogs are hidden).
	void CheckPolylinePriorities();
	// Lets the next repair warn again, as at the start of a run.
	static void ForgetPriorityWarning();
	bool IsPriorityCheckPending() const { return bPriorityCheckPending; }
	// How many checks found a request pending.
	int32 GetPriorityChecksRun() const { return PriorityChecksRun; }

	// Bound to the selection data by the data owner: each changed key's main object that is
	// selectable hears its key's new state.
	void HandleSelectionStateChanged(const std::vector<FBFSelectionKeyStateChange>& Changes);
	// With LiveSelection, the app state's current selection is to be written to the shared document.
	void HandleAnySelectionStateChanged();
	// Unbinds the visibility state owner of the app state as well.
	void UnbindDataEvents() override;

	TBFNamedEvent<UBFBaseDataObject*> OnObjectPreUnregistered;
	TBFNamedEvent<UBFBaseDataObject*> OnObjectPostUnregistered;

	TObjectPtr<UBFLibraryData> Library;
	TObjectPtr<UBFAppState> AppState;
	TMap<FGuid, EBFProjectAssetType> ProjectAssetTypes;
	TMap<FGuid, FBFFlatSegmentCollection> SnappableImageVectorAssets;
	std::vector<TObjectPtr<UBFSiteData>> SitesData;
	std::vector<TObjectPtr<UBFBuildingData>> BuildingDesigns;
	std::vector<TObjectPtr<UBFTopLevelDesignOptionData>> DesignOptions;
	// Unsaved changes.
	bool bDirty = false;

protected:
	// Objects a reader met by reference before their own entry, by GUID.
	TMap<FGuid, TObjectPtr<UBFBaseDataObject>> StubbedObjectsFromJsonLegacy;
	TMap<FGuid, TObjectPtr<UBFBaseDataObject>> StubbedObjectsFromCrdt;
	TMap<FGuid, std::string> InitializedObjectDescriptions;

private:
	UBFBaseDataObject* DuplicateDataObjectAndInners(UBFBaseDataObject* Source, UObject* Outer);
	// What a copy of data takes on: a fresh GUID for every copied data object, registered; a new
	// instance id for every copied assembly; the copied polylines above all others, in their order;
	// the document-only data of every copied building and marked key plan; the restore of the copy.
	void AdoptDuplicatedObjects(const TMap<UObject*, UObject*>& Copies, UBFBaseDataObject* Copy);
	// The site, its image (when it names an asset) and its perimeter (when it has nodes).
	void ReadSiteFromCrdt(const std::shared_ptr<BFSchema::site>& SiteObject);
	// A never-saved document: priorities 0 and 1, the first design option in focus, the tuneables'
	// camera views.
	void ApplyFirstLoadDefaults();
	// Unregisters the object and the data objects nested in it that are not deletable themselves;
	// nested deletable objects unregister when their own deletion starts.
	void HandleObjectPreDeletion(UObject* Object);
	void HandleDesignOptionAdded(UBFTopLevelDesignOptionData* DesignOption);
	void HandleDesignOptionDeleteRequested(UObject* DesignOption);
	void HandleSpaceTypeAdded(UBFSpaceTypeData* SpaceType);
	void HandleSpaceTypeDeleteRequested(UObject* SpaceType);
	void HandlePolylineAdded(UBFPolyLineData* Polyline);
	void HandleBuildingReferencesRemoved(UBFBaseDataObject* Removed);
	// Drops the errors the app state's list keeps under the removed object's id.
	void HandleObjectRemoved(UBFBaseDataObject* Removed);
	void RequestSnapshotUpdate();
	// With DebugDanglingPointersSlow: the description of the object's first registration.
	void RecordObjectDescription(const FGuid& Guid, const UBFBaseDataObject* Object);

	// FindObjectByGuid with the GUID's hash already known (a key carries it).
	UBFBaseDataObject* FindRegisteredByHash(uint32 Hash, const FGuid& Guid) const;

	struct FRegistryEntry
	{
		TWeakObjectPtr<UBFBaseDataObject> Object;
		// Of the pointer as registered, so the signature stays what it was while the entry stands.
		uint32 ObjectHash = 0;
		// Of the GUID, kept so the signature does not hash every GUID again.
		uint32 GuidHash = 0;
		// The change log that last named the object (RegistryLogSerial when it was written).
		uint64 LoggedIn = 0;
	};

	TMap<FGuid, FRegistryEntry> Registry;
	mutable uint32 CachedSignature = 0;
	mutable bool bSignatureValid = false;
	uint64 RegistryGeneration = 0;
	FBFRegistryChangeLog RegistryChanges;
	// Counts the logs taken: RegistryChanges is log number RegistryLogSerial.
	uint64 RegistryLogSerial = 1;
	// bCounts: the registry itself changed (the generation moves on).
	void LogRegistryChange(UBFBaseDataObject* Object, EBFRegistryChangeKind Kind, bool bCounts = true);
	bool bPriorityCheckPending = false;
	int32 PriorityChecksRun = 0;
};
