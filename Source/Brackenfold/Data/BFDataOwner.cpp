#include "Source/Brackenfold/Data/BFDataOwner.h"

#include "Platform/Object/ObjectDuplication.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectEventGroup.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/Overlays/BFOverlayManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineManagerSet.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"

#include <utility>

UBFDataOwner::UBFDataOwner()
{
	bWantsInitializeComponent = true;
}

void UBFDataOwner::InitializeComponent()
{
	Super::InitializeComponent();
	// The history lives outside the data owner, so the snapshots it holds are not found as the
	// owner's project data.
	ProjectHistory = NewObject<UBFProjectHistoryData>();
	ProjectEvents = NewObject<UBFProjectEventGroup>(this, "ProjectEvents");
	Broker = NewObject<UBFDataObjectChangeBroker>(this, "Broker");
	StyleManager = NewObject<UBFStyleManager>(this, "StyleManager");
	InstallServices();
}

void UBFDataOwner::UninitializeComponent()
{
	ReleaseServices();
	Super::UninitializeComponent();
}

void UBFDataOwner::BeginDestroy()
{
	ReleaseServices();
	Super::BeginDestroy();
}

void UBFDataOwner::InstallServices()
{
	OverlayManager = std::make_shared<FBFOverlayManager>();
	BFInitializedSingleton<FBFOverlayManager>::Initialize(OverlayManager);
	PipelineManagers = std::make_shared<FBFPipelineManagerSet>();
}

void UBFDataOwner::ReleaseServices()
{
	OverlayManager.reset();
	PipelineManagers.reset();
}

void UBFDataOwner::QueueOutgoingChange(FBFCrdtChangePath Path)
{
	OutgoingChanges.push_back(std::move(Path));
}

std::vector<FBFCrdtChangePath> UBFDataOwner::TakeOutgoingChanges()
{
	return std::exchange(OutgoingChanges, {});
}

void UBFDataOwner::RestoreFromHistoryEntry(const FBFProjectHistoryEntry& Entry)
{
	if (Entry.EntryProjectData == nullptr)
	{
		return;
	}
	FBFChangeBrokerBatchScope Batch(Broker);
	UBFProjectData* Restored = DuplicateObject<UBFProjectData>(Entry.EntryProjectData.Get(), this);
	ProjectData = Restored;
	// The registry is not copied with the project: its objects register again, then restore.
	std::vector<UObject*> Inners;
	GetObjectsWithOuter(Restored, Inners, /*bIncludeNestedObjects=*/true);
	for (UObject* Inner : Inners)
	{
		if (UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(Inner))
		{
			Restored->EnsureObjectRegistered(DataObject);
		}
	}
	for (UObject* Inner : Inners)
	{
		if (IBFRestorableData* Restorable = Cast<IBFRestorableData>(Inner))
		{
			Restorable->RestoreAfterHistoryStep(Restored);
		}
	}
	if (Broker != nullptr)
	{
		Broker->RequestSnapshotUpdate();
	}
}

IMPLEMENT_CLASS(UBFDataOwner, "/Script/Brackenfold")
{
	Class.Property("ProjectData", &ThisClass::ProjectData, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("ProjectHistory", &ThisClass::ProjectHistory, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("ProjectEvents", &ThisClass::ProjectEvents, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("StyleManager", &ThisClass::StyleManager, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Transient);
	Class.Property("CurrentProjectFilePath", &ThisClass::CurrentProjectFilePath, CPF_Edit | CPF_BlueprintVisible);
	Class.Property("Broker", &ThisClass::Broker, CPF_Edit | CPF_BlueprintVisible);
	Class.Property("VisibilitySettings", &ThisClass::VisibilitySettings, CPF_NativeAccessSpecifierProtected);
}
