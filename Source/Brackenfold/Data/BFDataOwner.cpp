#include "Source/Brackenfold/Data/BFDataOwner.h"

#include "Platform/Object/ObjectDuplication.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"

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
	Broker = NewObject<UBFDataObjectChangeBroker>(this, "Broker");
}

void UBFDataOwner::RestoreFromHistoryEntry(const FBFProjectHistoryEntry& Entry)
{
	if (Entry.EntryProjectData == nullptr)
	{
		return;
	}
	UBFProjectData* Restored = DuplicateObject<UBFProjectData>(Entry.EntryProjectData.Get(), this);
	ProjectData = Restored;
	if (Broker != nullptr)
	{
		Broker->RequestSnapshotUpdate();
	}
}

IMPLEMENT_CLASS(UBFDataOwner, "/Script/Brackenfold")
{
	Class.Property("ProjectData", &ThisClass::ProjectData, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("ProjectHistory", &ThisClass::ProjectHistory, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("Broker", &ThisClass::Broker, CPF_Edit | CPF_BlueprintVisible);
}
