// The data owner as the owner of the shared document: the project built from an adopted document,
// the page's changes applied to their data objects, the change paths of a copied object and its
// source.
#include "Source/Brackenfold/Data/BFDataOwner.h"

#include "Platform/Core/Misc/PhaseMarks.h"
#include "Platform/Framework/Modules/ModuleManager.h"

#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Data/BFCurrentSelection.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFDocumentHeldIds.h"
#include "Source/Brackenfold/Data/BFKeptRecords.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFRefusedRecords.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFVisibilityStateOwner.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/BrackenfoldSplash/BrackenfoldSplashModule.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipelineManager.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFDesktopUtils.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/BrackenfoldCrdt/Public/BrackenfoldCrdtModule.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <optional>
#include <utility>

namespace
{
	// Compares the type id and then casts statically, so only an exact match passes. A null object
	// and one of another kind both give null, which lets callers treat "nothing read" and "wrong
	// kind" alike.
	template <typename SchemaType> std::shared_ptr<SchemaType> As(const std::shared_ptr<FBFSchemaObject>& Object)
	{
		return Object != nullptr && Object->GetTypeId() == SchemaType::StaticTypeId ? std::static_pointer_cast<SchemaType>(Object)
																					: nullptr;
	}

	// The change path of every kind of data object the document mirrors; empty for any other.
	FBFCrdtChangePath ChangePathOf(const UBFBaseDataObject* Object)
	{
		// Each kind is tried in turn because the path is asked of the concrete type. The fallback
		// at the end is a path without a root, which WriteBackPathOf recognises with HasRoot.
		if (const auto* Project = Cast<UBFProjectData>(Object))
		{
			return Project->GetChangePath();
		}
		if (const auto* Building = Cast<UBFBuildingData>(Object))
		{
			return Building->GetChangePath();
		}
		if (const auto* KeyPlan = Cast<UBFKeyPlanData>(Object))
		{
			return KeyPlan->GetChangePath();
		}
		if (const auto* Level = Cast<UBFLevelData>(Object))
		{
			return Level->GetChangePath();
		}
		if (const auto* Polyline = Cast<UBFPolyLineData>(Object))
		{
			return Polyline->GetChangePath();
		}
		if (const auto* DesignOption = Cast<UBFTopLevelDesignOptionData>(Object))
		{
			return DesignOption->GetChangePath();
		}
		if (const auto* Site = Cast<UBFSiteData>(Object))
		{
			return Site->GetChangePath();
		}
		if (const auto* AppState = Cast<UBFAppState>(Object))
		{
			return AppState->GetChangePath();
		}
		if (const auto* Space = Cast<UBFSpaceData>(Object))
		{
			return Space->GetChangePath();
		}
		if (const auto* Region = Cast<UBFDeckRegion>(Object))
		{
			return Region->GetChangePath();
		}
		return FBFCrdtChangePath();
	}

	// The nearest object from Object outwards that the document mirrors as a record of its own.
	FBFCrdtChangePath WriteBackPathOf(const UObject* Object)
	{
		// Starts with the object itself and steps outwards. A node, for example, has no branch in
		// ChangePathOf, so the walk goes on to its outer polyline and returns that path. Outers
		// that are not data objects are stepped over.
		for (; Object != nullptr; Object = Object->GetOuter())
		{
			if (const auto* Data = Cast<UBFBaseDataObject>(Object))
			{
				FBFCrdtChangePath Path = ChangePathOf(Data);
				// A mirrored kind can also return a path without a root; the walk then continues
				// outwards instead of stopping there.
				if (Path.HasRoot())
				{
					return Path;
				}
			}
		}
		return FBFCrdtChangePath();
	}

	// Leaves priorities alone when they are sane and distinct. Otherwise all of them are
	// reassigned, not just the offending ones.
	void RepairPriorities(UBFProjectData& Project)
	{
		UBFAppState* AppState = Project.AppState;
		if (AppState == nullptr)
		{
			return;
		}
		// Determined before the reassignment, which removes the duplicates, because the message
		// below still depends on the answer.
		const bool bDuplicates = UBFPolyLineData::HasDuplicatePriorities(&Project);
		if (AppState->HasSanePriorities() && !bDuplicates)
		{
			return;
		}
		UBFPolyLineData::ReassignAllPriorities(AppState);
		// Priorities that are distinct but not sane are repaired without a message; only
		// duplicates are worth telling the user about, and a feature flag can silence that too.
		if (bDuplicates && !FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::HideWarningMessageDialogs))
		{
			BFDesktopUtils::ShowMessage(NSLOCTEXT("Brackenfold", "RenormalizationWarningTitle", "Duplicate Polyline Priorities"),
				NSLOCTEXT("Brackenfold", "PrioritiesRenormalizedMessage",
					"Duplicate polyline priorities were detected while loading this file! This has been corrected, but check the structure "
					"carefully. \nYou may also lose overrides; re-save this file to prevent this in the future.\nThis is only an error if "
					"it "
					"persists on subsequent saves."));
		}
	}
}

UObject* UBFDataOwner::GetCurrentProject() { return ProjectData.Get(); }

namespace
{
	// The first project built from the shared document ends start-up: the splash closes.
	void ReportStartUpFinished()
	{
		// Lasts for the whole process, so documents adopted later don't touch the splash again.
		static bool bReported = false;
		if (bReported)
		{
			return;
		}
		// Set before the module is looked up: if the splash module is not loaded at this moment,
		// later calls don't try again.
		bReported = true;
		if (FBrackenfoldSplashModule* Splash = FModuleManager::GetModulePtr<FBrackenfoldSplashModule>(FBrackenfoldSplashModule::ModuleName))
		{
			Splash->SetProgress(1.0f);
		}
	}
}

// Reads the adopted document, leaves out its refused records, builds the project from the rest and
// then queues the corrections for the document.
void UBFDataOwner::SetCurrentProjectFromSharedDocument()
{
	FSharedStateDocument* Document = FSharedStateDocument::Get();
	// Reading the flag also resets it, even if the read then fails, so the next adoption counts as
	// the page's unless a file is opened again.
	const bool bOpenedFile = std::exchange(bAdoptingOpenedFile, false);
	const std::optional<FBFSchemaSnapshot> Read =
		Document != nullptr ? Document->ReadAdoptedProject(bOpenedFile ? "the file" : "the page") : std::nullopt;
	// A missing document, a failed read and a root that is not a project all end as null here.
	const std::shared_ptr<BFSchema::project> Object = Read.has_value() ? As<BFSchema::project>(Read->Root) : nullptr;
	if (Object == nullptr)
	{
		// Null is passed on deliberately: the callee reports the failure and keeps the current
		// project.
		SetCurrentProjectFromProjectObject(nullptr);
		return;
	}
	// Nothing is held yet: every refused record is left out, and the document gets the project as
	// it is built. A value in the project's own fields cannot refuse the project: it is taken as read.
	const FBFRefusals Refusals = BFRefusedRecords::Find(Read->GetRecordReport().get(), Object->Id);
	SetCurrentProjectFromProjectObject(As<BFSchema::project>(BFRefusedRecords::Without(Object, Refusals, nullptr)));
	// Comes after the build because the ids are looked up in ProjectData, which must already be
	// the new project.
	QueueWriteBacks(Refusals);
}

// Each inner list holds candidate ids in order of preference, and at most one path is queued per
// list. For A, B, C with A not found, B a stub and C held, only C's path is queued.
void UBFDataOwner::QueueWriteBacks(const FBFRefusals& Refusals)
{
	UBFProjectData* Project = ProjectData;
	if (Project == nullptr)
	{
		return;
	}
	for (const std::vector<FGuid>& Around : Refusals.WrittenBack)
	{
		for (const FGuid& Id : Around)
		{
			// The project's own id is compared separately, so the result does not depend on the
			// project being found in its own registry.
			const UBFBaseDataObject* Held = Id == Project->GetObjectId() ? Project : Project->FindObjectByGuid(Id);
			if (Held == nullptr || Project->IsStubFromCrdt(Id))
			{
				continue;
			}
			if (FBFCrdtChangePath Path = WriteBackPathOf(Held); Path.HasRoot())
			{
				QueueOutgoingChange(std::move(Path));
			}
			// The first held object ends its list, whether or not it yielded a path.
			break;
		}
	}
}

// Adds the record's ids to the set that ApplyTakenChange later hands to the appliers as the ids
// the document is known to hold.
void UBFDataOwner::NoteRecordWritten(const FBFSchemaObject& Written) { DocumentHeldIds->NoteRecord(Written); }

// Builds the new project completely while the former one is still current, then switches over with
// SetProjectData. Null is rejected before any state is cleared, so a failed read leaves the
// current project and its records as they were.
void UBFDataOwner::SetCurrentProjectFromProjectObject(const std::shared_ptr<BFSchema::project>& Object)
{
	if (Object == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("The shared document could not be read as a project; the current project stays");
		return;
	}
	BFPhaseMarks::FScope Open("open: held ids and kept records");
	// Stashed buildings, held ids and kept records all describe the former document. They are
	// emptied and refilled from the new one before the project is read, so nothing from the old
	// document mixes in.
	StashedBuildings.Empty();
	DocumentHeldIds->Clear();
	DocumentHeldIds->NoteProject(*Object);
	const std::shared_ptr<FBFKeptRecords> Kept = FBFKeptRecords::Of(this);
	Kept->Clear();
	Kept->KeepTree(Object);
	FBFEventContext Context("Loading a document from the CRDT");
	UBFProjectData* Project = CreateEmptyProjectData();
	{
		BFPhaseMarks::Enter("open: reading");
		// The inner block closes this batch before the priorities are repaired; SetProjectData
		// opens one of its own.
		FBFChangeBrokerBatchScope Batch(Broker);
		Project->InitFromCrdt(Object);
		// A page's new document may hold no site: the project gets the one a new project has.
		CompleteProjectFromSharedDocument(*Project);
	}
	BFPhaseMarks::Enter("open: priorities");
	// Done before the project becomes current, so listeners of the switch see the repaired
	// priorities.
	RepairPriorities(*Project);
	BFPhaseMarks::Enter("open: restore");
	// Converting carries the user's selection and focus into the rebuilt project. The history is
	// cleared because its steps belong to the replaced one.
	SetProjectData(Project, /*bConvertFromPrevious=*/true, /*bClearHistory=*/true);
	BFPhaseMarks::Enter("open: pipelines marked");
	if (const std::shared_ptr<FBFStructuralProductsPipelineManager> Pipelines =
			BFInitializedSingleton<FBFStructuralProductsPipelineManager>::Pin())
	{
		// Marked once the project is current but before the broadcast below, so its listeners find
		// the pipelines already flagged as just loaded.
		for (UBFBuildingData* Building : Project->BuildingDesigns)
		{
			if (Building != nullptr)
			{
				Pipelines->GetOrCreatePipeline(Building, /*bPrune=*/true)->MarkProjectJustLoaded();
			}
		}
	}
	BFPhaseMarks::Enter("open: new project broadcast");
	// The second notice of a load: OnProjectDataChanged has already gone out from SetProjectData,
	// and this one is sent only for a new or loaded project.
	OnNewOrLoadedProject.Broadcast("UBFDataOwner::SetCurrentProjectFromSharedDocument::OnNewOrLoadedProject");
	ReportStartUpFinished();
	BFPhaseMarks::Enter("open: end of the context");
}

namespace
{
	// The buildings, design options, placements and polylines the snapshot read.
	void NoteHeldIds(FBFDocumentHeldIds& HeldIds, const FBFSchemaSnapshot& Snapshot)
	{
		// A snapshot rooted in a project is noted through that root in one go. Any other root,
		// such as a single building, falls through to the index, where each record read is noted
		// separately.
		if (const auto Root = As<BFSchema::project>(Snapshot.Root))
		{
			HeldIds.NoteProject(*Root);
			return;
		}
		for (const auto& [Id, Object] : Snapshot.GetIndex())
		{
			if (Object != nullptr)
			{
				HeldIds.NoteRecord(*Object);
			}
		}
	}

}

// Applies the changes one by one against the same snapshot. Without a snapshot there is nothing to
// read the new values from, and the changes are dropped.
void UBFDataOwner::ProcessIncomingChanges(TSet<FBFChangedPath> ChangedPaths, const std::optional<FBFSchemaSnapshot>& Snapshot)
{
	{
		FBFEventContext Context("Processing incoming changes");
		// One refresh of the change broker for the whole page change.
		FBFChangeBrokerBatchScope Batch(Broker);
		if (Snapshot.has_value())
		{
			// Records are kept before the appliers run, so those already read are in place while
			// the changes are applied.
			FBFKeptRecords::Of(this)->KeepSnapshot(*Snapshot);
			for (const FBFChangedPath& Change : ChangedPaths)
			{
				ApplyIncomingChange(Change, *Snapshot);
			}
			// The appliers may have read more of the document on request: keep that too.
			FBFKeptRecords::Of(this)->KeepSnapshot(*Snapshot);
			// Must follow the loop. The appliers compare against the ids held before this
			// snapshot; noted earlier, a building that first arrives with it would already count
			// as known while it is being applied.
			NoteHeldIds(*DocumentHeldIds, *Snapshot);
		}
	}
	ChangedPaths.Empty();
}

// Finds the data object a change path leads to, checks its record for refused values and passes
// what remains to ApplyTakenChange. Changes that lead to no object in the project are ignored.
void UBFDataOwner::ApplyIncomingChange(const FBFChangedPath& Change, const FBFSchemaSnapshot& Snapshot)
{
	UBFProjectData* Project = ProjectData;
	if (Project == nullptr)
	{
		return;
	}
	// Has to precede the resolving step, which asks the project for objects by id: those inside a
	// stashed building should be back before they are looked up.
	UnstashBuildingsOnPath(Change);
	// Resolving writes its result into the path, so it works on a copy of the caller's constant
	// one.
	FBFChangedPath Resolved = Change;
	Resolved.ResolveAgainstProject(Project->GetObjectId(), [Project](const FGuid& Id) { return Project->FindObjectByGuid(Id) != nullptr; });
	if (!Resolved.ResolvedObjectId.has_value() || !Resolved.ResolvedObjectId->IsValid())
	{
		return;
	}
	const FGuid TargetId = *Resolved.ResolvedObjectId;
	UBFBaseDataObject* Target = Project->FindObjectByGuid(TargetId);
	// The project itself can be the target, and its id is matched here when the registry lookup
	// gives nothing.
	if (Target == nullptr && TargetId == Project->GetObjectId())
	{
		Target = Project;
	}
	if (Target == nullptr)
	{
		return;
	}
	std::shared_ptr<FBFSchemaObject> Object = Snapshot.FindObjectById(TargetId);
	// A node is applied through its polyline's record.
	const UBFBaseDataObject* Applied = Target;
	if (Cast<UBFNodeData>(Target) != nullptr && Cast<UBFPolyLineData>(Target->GetOuter()) != nullptr)
	{
		// The lookup's result is discarded; it is made so that the polyline's record has been read
		// before the record report is searched for refusals under the polyline's id.
		Applied = Cast<UBFPolyLineData>(Target->GetOuter());
		(void)Snapshot.FindObjectById(Applied->GetObjectId());
	}
	// A record with a refused value is not taken, a record below it with one is left out or kept as
	// the model holds it; the document gets the native state back, as it does where a value was
	// taken clamped.
	const FBFRefusals Refusals = BFRefusedRecords::Find(Snapshot.GetRecordReport().get(), Applied->GetObjectId());
	// Nothing from the page is applied in this case. The model's own state is queued instead, so
	// the document returns to what the project holds.
	if (Refusals.bWhole)
	{
		if (FBFCrdtChangePath Path = WriteBackPathOf(Applied); Path.HasRoot())
		{
			QueueOutgoingChange(std::move(Path));
		}
		return;
	}
	// Passing the project lets a refused record below this one be kept as the model has it; the
	// first load passes null because no model exists yet.
	Object = BFRefusedRecords::Without(Object, Refusals, Project);
	ApplyTakenChange(*Target, Object, Resolved.RelativeSegments, Snapshot);
	// Queued after the change is applied, so the ids are looked up in the updated project.
	QueueWriteBacks(Refusals);
}

// Picks the applier by the target's type. Some branches skip a record that is missing or of the
// wrong kind; others, such as those for buildings and levels, pass the null on, so their appliers
// must accept it.
void UBFDataOwner::ApplyTakenChange(UBFBaseDataObject& TargetObject, const std::shared_ptr<FBFSchemaObject>& Object,
	const std::vector<FBFCrdtPathSegment>& Segments, const FBFSchemaSnapshot& Snapshot)
{
	UBFProjectData* Project = ProjectData;
	UBFBaseDataObject* Target = &TargetObject;
	if (auto* TargetProject = Cast<UBFProjectData>(Target))
	{
		if (const auto Schema = As<BFSchema::project>(Object))
		{
			TargetProject->UpdateAssetsFromCrdt(*Schema);
			// One copy serves both the deletion and the design options, so they judge by the same
			// set of ids.
			const TSet<FGuid> Known = DocumentHeldIds->Get();
			TargetProject->DeleteBuildingsGoneFromCrdt(*Schema, Known);
			// Buildings are added before the design options are applied, so an option that places
			// a new building can find it.
			TargetProject->AddNewBuildingsFromCrdt(*Schema);
			TargetProject->ApplyDesignOptionsFromCrdt(*Schema, Known);
			// A site the page put in place of the project's: the site's own applier takes it.
			if (Schema->Site != nullptr && !TargetProject->SitesData.empty() && TargetProject->SitesData.front() != nullptr
				&& TargetProject->SitesData.front()->GetObjectId() == Schema->Site->Id)
			{
				// No segments are given, because the change's path was resolved to the project and
				// not to the site.
				TargetProject->SitesData.front()->UpdateFromCrdt(Schema->Site, {});
			}
		}
	}
	else if (auto* Canvas = Cast<UBFDesignCanvas>(Target))
	{
		if (const auto Schema = As<BFSchema::designCanvas>(Object))
		{
			Canvas->ApplyPlacementsFromCrdt(*Schema, Project, DocumentHeldIds->Get());
		}
	}
	else if (auto* DesignOption = Cast<UBFTopLevelDesignOptionData>(Target))
	{
		if (const auto Schema = As<BFSchema::designOption>(Object))
		{
			DesignOption->UpdateFromCrdt(*Schema);
		}
	}
	else if (auto* Placement = Cast<UBFBuildingPlacementData>(Target))
	{
		if (const auto Schema = As<BFSchema::buildingPlacement>(Object))
		{
			Placement->UpdateFromCrdt(*Schema);
		}
	}
	else if (auto* SitePlacement = Cast<UBFSitePlacementData>(Target))
	{
		if (const auto Schema = As<BFSchema::sitePlacement>(Object))
		{
			// Only the transform is taken from the page; the placement keeps its own site
			// reference.
			SitePlacement->SetTransform(BFSchema::transform::ToTransform(Schema->Transform));
		}
	}
	else if (auto* Library = Cast<UBFLibraryData>(Target))
	{
		if (const auto Schema = As<BFSchema::library>(Object))
		{
			Library->UpdateFromCrdt(*Schema);
		}
	}
	else if (auto* Building = Cast<UBFBuildingData>(Target))
	{
		Building->UpdateFromCrdt(As<BFSchema::building>(Object), Segments);
	}
	else if (auto* Level = Cast<UBFLevelData>(Target))
	{
		Level->UpdateFromCrdt(As<BFSchema::level>(Object), Segments);
	}
	else if (auto* Site = Cast<UBFSiteData>(Target))
	{
		Site->UpdateFromCrdt(As<BFSchema::site>(Object), Segments);
	}
	else if (auto* KeyPlan = Cast<UBFKeyPlanData>(Target))
	{
		KeyPlan->UpdateFromCrdt(As<BFSchema::keyPlan>(Object), Segments);
	}
	else if (Cast<UBFVisibilityStateOwner>(Target) != nullptr)
	{
		// The visibility state is the application's own: the page's copy is not taken.
	}
	else if (auto* AppState = Cast<UBFAppState>(Target))
	{
		AppState->ApplyCrdtUpdate(As<BFSchema::appState>(Object), Segments);
	}
	else if (auto* Selection = Cast<UBFCurrentSelection>(Target))
	{
		Selection->UpdateFromCrdt(As<BFSchema::selectionState>(Object), Segments);
	}
	else if (auto* Polyline = Cast<UBFPolyLineData>(Target))
	{
		Polyline->UpdateFromCrdt(As<BFSchema::polyline>(Object), Segments, Project);
	}
	else if (auto* Node = Cast<UBFNodeData>(Target))
	{
		// A node is one of its polyline's fields: the polyline takes the document's shape.
		if (auto* Owner = Cast<UBFPolyLineData>(Node->GetOuter()))
		{
			// The node's own record is not used. The polyline's is looked up by the owner's id,
			// and nothing changes if it is missing.
			if (const auto Schema = As<BFSchema::polyline>(Snapshot.FindObjectById(Owner->GetObjectId())))
			{
				Owner->ApplyCrdtShape(*Schema, Project);
			}
		}
	}
	else if (auto* Region = Cast<UBFDeckRegion>(Target))
	{
		// Receives the record without a type check here, so the region has to tell its kind
		// itself.
		Region->ApplyCrdtUpdate(Object, Segments, Project);
	}
	else
	{
		// A target of a kind with no branch above is reported and left unchanged.
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
	}
}

// Both objects must exist and not be on their way to destruction, otherwise both paths come back
// empty. If both exist but one is of a kind ChangePathOf does not know, only that side is empty.
std::pair<FBFCrdtChangePath, FBFCrdtChangePath> UBFDataOwner::GetChangePathsForPair(const FGuid& Source, const FGuid& Copy)
{
	UBFProjectData* Project = ProjectData;
	const UBFBaseDataObject* SourceObject = Project != nullptr ? Project->FindObjectByGuid(Source) : nullptr;
	const UBFBaseDataObject* CopyObject = Project != nullptr ? Project->FindObjectByGuid(Copy) : nullptr;
	if (!IsValid(SourceObject) || !IsValid(CopyObject) || SourceObject->HasAnyFlags(RF_BeginDestroyed)
		|| CopyObject->HasAnyFlags(RF_BeginDestroyed))
	{
		return {};
	}
	return {ChangePathOf(SourceObject), ChangePathOf(CopyObject)};
}

std::pair<FBFCrdtChangePath, FBFCrdtChangePath> UBFDataOwner::GetDuplicatePairChangePaths(const FGuid& Source, const FGuid& Copy)
{
	return GetChangePathsForPair(Source, Copy);
}

// The engine keeps asking until this returns true, so destruction waits while the document is
// busy. With no document, or one shutting down, it goes ahead at once, even if work is still
// pending there.
bool UBFDataOwner::IsReadyForFinishDestroy()
{
	const FSharedStateDocument* Document = FSharedStateDocument::Get();
	return Document == nullptr || Document->IsShuttingDown() || !Document->IsBusy();
}

// Only the ids are queued, and GetDuplicatePairChangePaths can turn them into paths. Without a
// document the pair is dropped.
void UBFDataOwner::QueueDuplicatePair(const FGuid& Source, const FGuid& Copy)
{
	if (FSharedStateDocument* Document = FSharedStateDocument::Get())
	{
		Document->QueueDuplicatePair(Source, Copy);
	}
}
