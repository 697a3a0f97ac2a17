// The project in the shared document: the root of the change paths, the underlay images the
// appliers take over, and the reading of a whole project from the document.
#include "Source/Brackenfold/Data/BFProjectData.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFCrdtPathParts.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

// The writer's lambda captures nothing and gets the project as its argument, so the content is
// taken when the writer runs, not when the path is built.
FBFCrdtChangePath UBFProjectData::GetChangePath() const
{
	FBFCrdtChangePath Path;
	// What the write holds is noted by the data owner as the outgoing phase writes it.
	Path.InitRoot(GetObjectId(), BFCrdtPathParts::MakeWriter(this, [](const UBFProjectData& Live) { return FBFCrdtMapping::WriteProject(Live); }));
	return Path;
}

UBFReferenceUnderlayImageData* UBFProjectData::FindStubOrCreateUnderlayImage(
	const std::shared_ptr<BFSchema::referenceUnderlayImage>& Image, UObject* Outer)
{
	UObject* ImageOuter = Outer != nullptr ? Outer : this;
	// Only a stub that really is an underlay image is taken over; without one, the code after this
	// block makes a new image.
	if (const TObjectPtr<UBFBaseDataObject>* Stub = StubbedObjectsFromCrdt.Find(Image->Id))
	{
		if (UBFReferenceUnderlayImageData* StubImage = Cast<UBFReferenceUnderlayImageData>(Stub->Get()))
		{
			if (StubImage->GetOuter() != ImageOuter)
			{
				StubImage->Rename(nullptr, ImageOuter);
			}
			// Stub points into the map and must not be used once the entry is removed; StubImage
			// was copied out before, so it can still be returned.
			StubbedObjectsFromCrdt.Remove(Image->Id);
			return StubImage;
		}
	}
	UBFReferenceUnderlayImageData* Created = NewObject<UBFReferenceUnderlayImageData>(ImageOuter);
	// The id has to be set before registering, because the registry files the object under the id
	// it has at that moment.
	Created->SetObjectId(Image->Id);
	RegisterCreatedObject(Created);
	return Created;
}

UBFBaseDataObject* UBFProjectData::FindOrCreateStubFromCrdt(const FGuid& Id, const UClass* Class)
{
	if (!Id.IsValid() || Class == nullptr)
	{
		return nullptr;
	}
	// Earlier stubs are registered too, so they are found here: the first reference to an id makes
	// the stub, and a second reference to the same id gets that same stub.
	if (UBFBaseDataObject* Found = FindObjectByGuid(Id))
	{
		return Found->IsA(Class) ? Found : nullptr;
	}
	UBFBaseDataObject* Stub = NewObject<UBFBaseDataObject>(this, Class);
	Stub->SetObjectId(Id);
	RegisterCreatedObject(Stub);
	// The registry's entry is weak; this map is where FindStubOrCreateUnderlayImage and
	// AdoptOrCreateFromCrdt look for the stub, and InitFromCrdt reports what is still in it at its
	// end.
	StubbedObjectsFromCrdt.Add(Id, Stub);
	return Stub;
}

// Reading the project from the shared document ----------------------------------------------------

UBFBaseDataObject* UBFProjectData::AdoptOrCreateFromCrdt(const FGuid& Id, const UClass* Class, UObject* Outer)
{
	UObject* ObjectOuter = Outer != nullptr ? Outer : this;
	// Only the stubs are searched, not the registry. An id that already names a filled object
	// would yield a second object that lookups by GUID don't find, since the first registration
	// wins; callers that update a live project therefore check the registry first.
	if (const TObjectPtr<UBFBaseDataObject>* Waiting = StubbedObjectsFromCrdt.Find(Id))
	{
		UBFBaseDataObject* Stub = Waiting->Get();
		// The entry goes whether or not the class fits, so the id stops counting as a stub in both
		// cases. Waiting is invalid from here on, which is why the pointer was copied out first.
		StubbedObjectsFromCrdt.Remove(Id);
		if (Stub != nullptr && Stub->IsA(Class))
		{
			if (Stub->GetOuter() != ObjectOuter)
			{
				Stub->Rename(nullptr, ObjectOuter);
			}
			return Stub;
		}
		// A reference named the id as another kind of object: the object itself takes the id over.
		BF_REPORT_FAILED_ASSERTION(
			"A document reference to %s expected another class than %s", Id.ToString().c_str(), Class->GetName().c_str());
		if (Stub != nullptr)
		{
			// The stub must leave the registry before the new object registers under the same id,
			// or lookups would go on finding the stub.
			UnregisterCreatedObject(Stub);
		}
	}
	UBFBaseDataObject* Created = NewObject<UBFBaseDataObject>(ObjectOuter, Class);
	Created->SetObjectId(Id);
	RegisterCreatedObject(Created);
	return Created;
}

UBFBaseDataObject* UBFProjectData::CreateAndRegisterObject(const UClass* Class, UObject* Outer)
{
	// No id is set here: the object is registered under the id it has after construction.
	UBFBaseDataObject* Created = NewObject<UBFBaseDataObject>(Outer != nullptr ? Outer : this, Class);
	RegisterCreatedObject(Created);
	return Created;
}

void UBFProjectData::UpdateAssetsFromCrdt(const BFSchema::project& Object)
{
	const auto& Images = Object.Assets.Get<BFSchema::assets::imageAsset>();
	const auto& Meshes = Object.Assets.Get<BFSchema::assets::gltfAsset>();
	// The kinds are rebuilt from nothing, so an asset that left the document loses its entry.
	// SnappableImageVectorAssets is not emptied; its entries are only added or replaced.
	ProjectAssetTypes.Empty(Images.Num() + Meshes.Num());
	for (const auto& [Id, Image] : Images.Objects)
	{
		ProjectAssetTypes.Add(Id, EBFProjectAssetType::Image);
		if (Image == nullptr || Image->Lines.empty())
		{
			continue;
		}
		FBFFlatSegmentCollection Points;
		Points.Points.reserve(Image->Lines.size() / 2);
		// Lines is a flat list of number pairs. For 10, 20, 30, 40, 50 the points are (20, 10) and
		// (40, 30); the bound Index + 1 drops the unpaired 50.
		for (std::size_t Index = 0; Index + 1 < Image->Lines.size(); Index += 2)
		{
			// The page lists each point as (Y, X).
			Points.Points.emplace_back(Image->Lines[Index + 1], Image->Lines[Index]);
		}
		SnappableImageVectorAssets.Add(Id, std::move(Points));
	}
	for (const auto& Pair : Meshes.Objects)
	{
		ProjectAssetTypes.Add(Pair.Key, EBFProjectAssetType::Mesh);
	}
}

std::vector<UBFBuildingData*> UBFProjectData::AddNewBuildingsFromCrdt(const BFSchema::project& Object)
{
	std::vector<UBFBuildingData*> Added;
	for (const auto& [Id, BuildingObject] : Object.BuildingDesigns.Objects)
	{
		// A registered building is skipped, but a stub is registered as well and has no content
		// yet, so it counts as lacking and is filled below.
		if (BuildingObject == nullptr || (FindObjectByGuid(BuildingObject->Id) != nullptr && !IsStubFromCrdt(BuildingObject->Id)))
		{
			continue;
		}
		UBFBuildingData* Building = AdoptOrCreateFromCrdt<UBFBuildingData>(*BuildingObject, this);
		Building->InitFromCrdt(BuildingObject, this);
		BuildingDesigns.emplace_back(Building);
		// As a loaded project's buildings are: bound, and their analysis started.
		Building->RestoreAfterHistoryStep(this);
		Added.push_back(Building);
	}
	return Added;
}

void UBFProjectData::DeleteBuildingsGoneFromCrdt(const BFSchema::project& Object, const TSet<FGuid>& Known)
{
	// Collected first and deleted afterwards, because erasing from BuildingDesigns inside this
	// loop would invalidate its iterators.
	std::vector<UBFBuildingData*> Gone;
	for (UBFBuildingData* Building : BuildingDesigns)
	{

		// With Known {A, B}, the document holding {A, C} and the project {A, B, D}, only B is
		// gone: D was never in the document, and C is for AddNewBuildingsFromCrdt.
		if (Building != nullptr && Known.Contains(Building->GetObjectId())
			&& !Object.BuildingDesigns.Objects.Contains(Building->GetObjectId()))
		{
			Gone.push_back(Building);
		}
	}
	if (Gone.empty())
	{
		return;
	}
	FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	for (UBFBuildingData* Building : Gone)
	{
		// The building leaves the list before its deletion starts, so whatever reacts to the
		// deletion no longer meets it in BuildingDesigns.
		std::erase(BuildingDesigns, Building);
		Building->MarkForDeletion();
	}
}

void UBFProjectData::ApplyDesignOptionsFromCrdt(const BFSchema::project& Object, const TSet<FGuid>& Known)
{
	TSet<FGuid> InDocument;
	for (const std::shared_ptr<BFSchema::designOption>& OptionObject : Object.DesignOptions)
	{
		if (OptionObject == nullptr || InDocument.Contains(OptionObject->Id))
		{
			continue;
		}
		// Noted before the check for options the project already has; otherwise those would look
		// absent from the document and be deleted below.
		InDocument.Add(OptionObject->Id);
		if (FindObjectByGuid(OptionObject->Id) != nullptr && !IsStubFromCrdt(OptionObject->Id))
		{
			continue;
		}
		UBFTopLevelDesignOptionData* Option = AdoptOrCreateFromCrdt<UBFTopLevelDesignOptionData>(*OptionObject, this);
		Option->InitFromCrdt(*OptionObject, this);
		DesignOptions.emplace_back(Option);
		Option->RestoreAfterHistoryStep(this);
		// Published last, when the option is read, listed and restored.
		Option->PublishChange(EBFDataObjectChangeFlags::Added);
	}
	// Deletions follow the additions, so a replaced option works: with only A in the project and
	// only B in the document, B is appended first and A can then go.
	std::vector<UBFTopLevelDesignOptionData*> Gone;
	for (UBFTopLevelDesignOptionData* Option : DesignOptions)
	{
		if (Option != nullptr && Known.Contains(Option->GetObjectId()) && !InDocument.Contains(Option->GetObjectId()))
		{
			Gone.push_back(Option);
		}
	}
	for (UBFTopLevelDesignOptionData* Option : Gone)
	{
		// Tested again for each option because the list shrinks. If A and B are all the project
		// has and both are gone, A is deleted and B is kept.
		if (DesignOptions.size() <= 1)
		{
			// A project is always worked on in a design option: the last one stays, and goes back
			// to the document with the next write of the project.
			BF_REPORT_FAILED_ASSERTION(
				"The page deleted design option %s, the project's last; it is kept", Option->GetObjectId().ToString().c_str());
			if (UBFDataOwner* Owner = GetDataOwner())
			{
				Owner->QueueOutgoingChange(GetChangePath());
			}
			break;
		}
		Option->MarkForDeletion();
		std::erase(DesignOptions, Option);
	}
}

void UBFProjectData::InitFromCrdt(const std::shared_ptr<BFSchema::project>& Object)
{
	if (Object == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("UBFProjectData::InitFromCrdt: no project object");
		return;
	}
	SetObjectId(Object->Id);
	UpdateAssetsFromCrdt(*Object);
	if (Object->Library != nullptr)
	{
		// A library that already has the document's id is kept and only updated, so pointers to it
		// stay valid.
		if (Library == nullptr || Library->GetObjectId() != Object->Library->Id)
		{
			Library = AdoptOrCreateFromCrdt<UBFLibraryData>(*Object->Library, this);
		}
		Library->UpdateFromCrdt(*Object->Library);
	}
	if (Object->AppState != nullptr)
	{
		// Only the object is made here; its fields are read further down, after the buildings,
		// design options and site.
		AppState = AdoptOrCreateFromCrdt<UBFAppState>(*Object->AppState, this);
	}
	for (const auto& [Id, BuildingObject] : Object->BuildingDesigns.Objects)
	{
		if (BuildingObject == nullptr)
		{
			continue;
		}
		// Unlike AddNewBuildingsFromCrdt, this loop only reads and lists; it doesn't restore the
		// buildings.
		UBFBuildingData* Building = AdoptOrCreateFromCrdt<UBFBuildingData>(*BuildingObject, this);
		Building->InitFromCrdt(BuildingObject, this);
		BuildingDesigns.emplace_back(Building);
	}
	for (const std::shared_ptr<BFSchema::designOption>& OptionObject : Object->DesignOptions)
	{
		if (OptionObject == nullptr)
		{
			continue;
		}
		UBFTopLevelDesignOptionData* Option = AdoptOrCreateFromCrdt<UBFTopLevelDesignOptionData>(*OptionObject, this);
		Option->InitFromCrdt(*OptionObject, this);
		DesignOptions.emplace_back(Option);
	}
	ReadSiteFromCrdt(Object->Site);
	// Checked after the site is read, because the new option is made for the first site, or with a
	// null site when there is none.
	if (DesignOptions.empty())
	{
		// A project is always worked on in a design option: a document without one gets one.
		BF_REPORT_FAILED_ASSERTION("The document holds no design option; a new unnamed design option was made");
		DesignOptions.emplace_back(CreateDesignOption(SitesData.empty() ? nullptr : SitesData.front().Get(), std::string()));
	}
	if (AppState != nullptr && Object->AppState != nullptr)
	{
		AppState->InitFromCrdt(Object->AppState);
	}
	// Runs after the app state is read, so the defaults replace the priorities and camera views
	// read from the document.
	if (Object->LastSaveTimestamp == 0)
	{
		ApplyFirstLoadDefaults();
	}
	// Must follow all the reading, since each object read may take over a stub. What remains was
	// referenced but had no object of its own; it stays in the map and can still be adopted later.
	if (StubbedObjectsFromCrdt.Num() > 0)
	{
		BF_REPORT_FAILED_ASSERTION("There were weak references in the CRDT document which were never found!");
	}
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::BuildingStash))
	{
		if (UBFDataOwner* Owner = GetDataOwner())
		{
			Owner->ScheduleStashInactiveBuildings();
			if (Owner->ProjectHistory != nullptr)
			{
				Owner->ProjectHistory->Clear();
			}
		}
	}
}

void UBFProjectData::ReadSiteFromCrdt(const std::shared_ptr<BFSchema::site>& SiteObject)
{
	if (SiteObject == nullptr)
	{
		// SitesData then stays empty, which InitFromCrdt allows for.
		return;
	}
	UBFSiteData* Site = AdoptOrCreateFromCrdt<UBFSiteData>(*SiteObject, this);
	if (SiteObject->SiteImage != nullptr && SiteObject->SiteImage->Asset.Target.IsValid())
	{
		// Image and perimeter get the site as outer, not the project, so they are nested in it.
		Site->SiteImage = AdoptOrCreateFromCrdt<UBFReferenceUnderlayImageData>(*SiteObject->SiteImage, Site);
		Site->SiteImage->InitFromCrdt(SiteObject->SiteImage);
	}
	if (SiteObject->Perimeter != nullptr && !SiteObject->Perimeter->Nodes.empty())
	{
		Site->PerimeterData = AdoptOrCreateFromCrdt<UBFPolyLineData>(*SiteObject->Perimeter, Site);
		Site->PerimeterData->InitFromCrdt(*SiteObject->Perimeter, this);
	}
	SitesData.emplace_back(Site);
}

void UBFProjectData::ApplyFirstLoadDefaults()
{
	if (AppState != nullptr)
	{
		AppState->LowestPriority = 0;
		AppState->HighestPriority = 1;
	}
	UBFDataOwner* Owner = GetDataOwner();
	UBFFocusManager* FocusManager = Owner != nullptr ? Owner->GetFocusManager() : nullptr;
	if (FocusManager != nullptr)
	{
		// The focus is reset before the chain is read, so the check below sees the new focus. Its
		// last entry is looked up in the registry and should be the first design option; a
		// mismatch is only reported.
		FocusManager->ResetFocusForDefaultProject(this);
		const FBFFocusChain& Chain = FocusManager->GetFocusChain(this);
		const UBFBaseDataObject* Tip = Chain.Entries.empty() ? nullptr : FindObjectByGuid(Chain.Entries.back().GetId());
		if (DesignOptions.empty() || Tip != DesignOptions.front().Get())
		{
			BF_REPORT_ASSERTION_FAILED();
		}
	}
	if (AppState != nullptr)
	{
		AppState->CameraViews = BFWorldAccess::GetTuneablesOfObject(this)->DefaultCameraSettings;
	}
}
