/*
 * Maps GUIDs to weak references to the project's data objects and resolves keys through that map.
 * Adding or removing an entry invalidates the cached signature, logs the change and asks the
 * change broker for a snapshot update; a deletion takes the same path through the pre-deletion
 * event. The log gathers changes until TakeRegistryChanges hands it over and starts a new serial.
 * Stubs made for unknown GUIDs are registered like other objects.
 */
#include "Source/Brackenfold/Data/BFProjectData.h"

#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Framework/Desktop/MessageDialog.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

namespace
{
// Registration also runs in tests of code that starts no feature flags; there the slow check is off.
bool IsSlowDanglingCheckOn()
{
	return FBrackenfoldFeatureFlagsModule::IsAvailable() && FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::DebugDanglingPointersSlow);
}
}

UBFProjectData::UBFProjectData()
{
	OnChanged.SetName("UBFProjectData::OnChanged");
}

void UBFProjectData::RegisterCreatedObject(UBFBaseDataObject* Object)
{
	if (Object == nullptr)
	{
		return;
	}
	const FGuid Guid = Object->GetObjectId();
	if (!Guid.IsValid())
	{
		BF_REPORT_FAILED_ASSERTION("A data object of class %s has the zero GUID and is not registered", Object->GetClass()->GetName().c_str());
		return;
	}
	// The first registration wins while its object lives; an entry whose object is gone gives way.
	const uint32 GuidHash = GetTypeHash(Guid);
	if (FRegistryEntry* Existing = Registry.FindByHash(GuidHash, Guid); Existing != nullptr && !Existing->Object.IsStale(/*bIncludingGarbage=*/false))
	{
		// Nothing changes here, but the object may have been linked anew where the broker looks;
		// the log names each object once.
		if (Existing->LoggedIn != RegistryLogSerial || Existing->Object.Get(/*bEvenIfGarbage=*/true) != Object)
		{
			Existing->LoggedIn = RegistryLogSerial;
			// With bCounts false the generation stays as it is, and the signature stays valid too,
			// because no entry was added or replaced.
			LogRegistryChange(Object, EBFRegistryChangeKind::Registered, /*bCounts=*/false);
		}
		return;
	}
	// Both hashes are stored with the entry so that GetRegistrySignature can combine them later
	// without touching the object, which may be gone by then.
	Registry.Add(Guid, FRegistryEntry{Object, PointerHash(Object), GuidHash, RegistryLogSerial});
	bSignatureValid = false;
	LogRegistryChange(Object, EBFRegistryChangeKind::Registered);
	if (IsSlowDanglingCheckOn())
	{
		RecordObjectDescription(Guid, Object);
	}
	if (IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Object))
	{
		// Unregistering does not unbind the handler, so an object that registers again would be
		// bound twice without this removal.
		Deleteable->OnPreDeletion.RemoveAll(this);
		Deleteable->OnPreDeletion.AddUObject(this, &UBFProjectData::HandleObjectPreDeletion);
	}
	RequestSnapshotUpdate();
}

bool UBFProjectData::UnregisterCreatedObject(UBFBaseDataObject* Object)
{
	if (Object == nullptr)
	{
		return false;
	}
	const FGuid Guid = Object->GetObjectId();
	const FRegistryEntry* Entry = Registry.Find(Guid);
	// The entry must hold this very object. A second object with the same GUID that lost to the
	// first registration must not remove the winner's entry. Garbage objects are accepted, so one
	// that is already being destroyed can still be unregistered.
	if (Entry == nullptr || Entry->Object.Get(/*bEvenIfGarbage=*/true) != Object)
	{
		return false;
	}
	// The entry is still in the registry during this broadcast and gone by the later one, so a
	// listener that needs to look the object up by GUID belongs here.
	OnObjectPreUnregistered.Broadcast("UBFProjectData::UnregisterCreatedObject::OnObjectPreUnregistered", Object);
	Registry.Remove(Guid);
	bSignatureValid = false;
	LogRegistryChange(Object, EBFRegistryChangeKind::Unregistered);
	OnObjectPostUnregistered.Broadcast("UBFProjectData::UnregisterCreatedObject::OnObjectPostUnregistered", Object);
	RequestSnapshotUpdate();
	return true;
}

// Logs the start of the deletion, then unregisters the nested objects before the object itself.
// Nested objects that are deleteable themselves are passed over, as registration binds this
// handler to their own pre-deletion event.
void UBFProjectData::HandleObjectPreDeletion(UObject* Object)
{
	LogRegistryChange(Cast<UBFBaseDataObject>(Object), EBFRegistryChangeKind::DeletionStarted);
	RequestSnapshotUpdate();
	std::vector<UObject*> Nested;
	GetObjectsWithOuter(Object, Nested, /*bIncludeNestedObjects=*/true);
	for (UObject* Inner : Nested)
	{
		UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(Inner);
		if (DataObject != nullptr && !DataObject->GetClass()->ImplementsInterface(UBFDeleteableData::StaticClass()))
		{
			UnregisterCreatedObject(DataObject);
		}
	}
	UnregisterCreatedObject(Cast<UBFBaseDataObject>(Object));
}

void UBFProjectData::RecordObjectDescription(const FGuid& Guid, const UBFBaseDataObject* Object)
{
	// The first description recorded for a GUID is kept. With the slow check on,
	// FailIfDanglingPointer reports it in place of the one derived from the project history.
	if (!InitializedObjectDescriptions.Contains(Guid))
	{
		InitializedObjectDescriptions.Add(Guid, BFDataUtils::DescribeDataObject(Object));
	}
}

void UBFProjectData::RequestSnapshotUpdate()
{
	// The change log names what changed.
	if (UBFDataObjectChangeBroker* Broker = GetChangeBroker())
	{
		Broker->RequestSnapshotUpdateOf(nullptr);
	}
}

void UBFProjectData::LogRegistryChange(UBFBaseDataObject* Object, EBFRegistryChangeKind Kind, bool bCounts)
{
	// The generation is raised before the early return, so it counts changes that an overflowed
	// log no longer lists.
	if (bCounts)
	{
		++RegistryGeneration;
	}
	if (Object == nullptr || RegistryChanges.bOverflowed)
	{
		return;
	}
	// An overflow empties the list and stops logging until the log is taken. A reader must
	// therefore look at bOverflowed before taking an empty list to mean that nothing changed.
	if (FBFRegistryChangeLog::IsTooLong(RegistryChanges.Changes.size(), static_cast<std::size_t>(NumRegisteredObjects())))
	{
		RegistryChanges.Changes.clear();
		RegistryChanges.bOverflowed = true;
		return;
	}
	RegistryChanges.Changes.push_back(FBFRegistryChange{Object->GetObjectId(), Object, Kind});
}

FBFRegistryChangeLog UBFProjectData::TakeRegistryChanges()
{
	FBFRegistryChangeLog Taken = std::move(RegistryChanges);
	// Moving from the log need not clear a plain flag such as bOverflowed, so a fresh log is
	// assigned.
	RegistryChanges = FBFRegistryChangeLog();
	// The new serial makes the LoggedIn of existing entries out of date, so an object registered
	// again is named once more in the new log.
	++RegistryLogSerial;
	return Taken;
}

UBFBaseDataObject* UBFProjectData::FindObjectByGuid(const FGuid& Guid) const
{
	return FindRegisteredByHash(GetTypeHash(Guid), Guid);
}

// Hash must be the GetTypeHash of the same GUID, since the lookup trusts it instead of computing
// it again. An invalid GUID or one without an entry gives null.
UBFBaseDataObject* UBFProjectData::FindRegisteredByHash(uint32 Hash, const FGuid& Guid) const
{
	if (!Guid.IsValid())
	{
		return nullptr;
	}
	const FRegistryEntry* Entry = Registry.FindByHash(Hash, Guid);
	if (Entry == nullptr)
	{
		return nullptr;
	}
	FailIfDanglingPointer(Entry->Object, Guid);
	// A stale slot reads as null here, never as the freed object.
	return Entry->Object.Get(/*bEvenIfGarbage=*/true);
}

void UBFProjectData::FailIfDanglingPointer(const TWeakObjectPtr<UBFBaseDataObject>& Slot, const FGuid& Guid) const
{
	// A live or empty slot passes whatever the flags say; only a dead one needs them.
	if (Slot.IsExplicitlyNull() || !Slot.IsStale(/*bIncludingGarbage=*/false))
	{
		return;
	}
	// With both flags off, a dead slot is tolerated and the lookup goes on to return null. With
	// either on, the slot is described, reported and shown in a dialog before the fatal error.
	const bool bSlowCheck = IsSlowDanglingCheckOn();
	if (!bSlowCheck && !FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::DebugDanglingPointersFast))
	{
		return;
	}
	const UBFDataOwner* DataOwner = GetDataOwner();
	std::string Description = BFDataUtils::DescribeDanglingObject(DataOwner ? DataOwner->ProjectHistory.Get() : nullptr, Slot.GetWeakPtr(), Guid);
	if (bSlowCheck)
	{
		if (const std::string* Recorded = InitializedObjectDescriptions.Find(Guid))
		{
			Description = *Recorded;
		}
	}
	BF_REPORT_FAILED_ASSERTION("Crashed Due To Dangling Pointer %s", Description.c_str());
	FMessageDialog::Open(EAppMsgType::Ok,
		"There has been a dangling pointer crash. The application will now crash. Before it does, please screenshot this dialog\t\t\t\tand send "
		"it to your nearest developer so he or she can fix the problem: \n\n" + Description,
		"Dangling Pointer Crash");
	LowLevelFatalError("Crashed Due To Dangling Pointer %s", Description.c_str());
}

UBFBaseDataObject* UBFProjectData::ResolveKey(const FBFDataObjectKey& Key) const
{
	// The project answers for its own id here, so resolving it needs no entry in its own registry.
	if (Key.GetId() == GetObjectId())
	{
		return const_cast<UBFProjectData*>(this);
	}
	return FindRegisteredByHash(Key.GetHash(), Key.GetId());
}

void UBFProjectData::RestoreObjects()
{
	if (Library != nullptr)
	{
		EnsureObjectRegistered(Library);
	}
	const auto Restore = [this](UObject* Object) {
		if (IBFRestorableData* Restorable = Cast<IBFRestorableData>(Object))
		{
			Restorable->RestoreAfterHistoryStep(this);
		}
	};
	// Each of these three loops walks a copy of its list, so a restore step that changes the
	// member list cannot invalidate the iteration.
	for (UBFBuildingData* Building : std::vector<TObjectPtr<UBFBuildingData>>(BuildingDesigns.begin(), BuildingDesigns.end()))
	{
		Restore(Building);
	}
	for (UBFSiteData* Site : std::vector<TObjectPtr<UBFSiteData>>(SitesData.begin(), SitesData.end()))
	{
		Restore(Site);
	}
	for (UBFTopLevelDesignOptionData* Option : std::vector<TObjectPtr<UBFTopLevelDesignOptionData>>(DesignOptions.begin(), DesignOptions.end()))
	{
		Restore(Option);
		if (Option != nullptr)
		{
			HandleDesignOptionAdded(Option);
		}
	}
	if (Library != nullptr)
	{
		for (UBFSpaceTypeData* SpaceType : Library->ProjectSpaceTypes)
		{
			EnsureObjectRegistered(SpaceType);
		}
	}
	if (AppState != nullptr)
	{
		EnsureObjectRegistered(AppState);
		EnsureObjectRegistered(AppState->CurrentSelection);
		Restore(AppState->VisibilityStateOwner);
	}
	if (IsSlowDanglingCheckOn())
	{
		// Fills in descriptions for entries that have none yet, such as those registered while the
		// slow check was off; existing ones are not overwritten.
		for (const auto& [Guid, Entry] : Registry)
		{
			if (const UBFBaseDataObject* Object = Entry.Object.Get(/*bEvenIfGarbage=*/true))
			{
				RecordObjectDescription(Guid, Object);
			}
		}
	}
	UpdateSharedState();
}

void UBFProjectData::UpdateSharedState()
{
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		Owner->QueueOutgoingChange(GetChangePath());
	}
}

// Starts from the entry count and folds in the stored hashes of each entry. An entry whose object
// has died still contributes until it is removed or replaced. The walk over the registry is
// repeated only after a registration or removal has cleared bSignatureValid.
uint32 UBFProjectData::GetRegistrySignature() const
{
	if (!bSignatureValid)
	{
		uint32 Signature = static_cast<uint32>(Registry.Num());
		for (const auto& Pair : Registry)
		{
			Signature = HashCombine(Signature, HashCombine(Pair.Value.GuidHash, Pair.Value.ObjectHash));
		}
		CachedSignature = Signature;
		bSignatureValid = true;
	}
	return CachedSignature;
}

// Returns the registered object, or makes and registers a stub of the given class. An object found
// with another class gives null instead of a second object under the same GUID. A found object is
// moved only when Outer is given and differs from its own, while a stub without Outer is placed in
// the project.
UBFBaseDataObject* UBFProjectData::FindOrStubByGuid(const FGuid& Guid, const UClass* Class, UObject* Outer)
{
	if (!Guid.IsValid() || Class == nullptr)
	{
		return nullptr;
	}
	if (UBFBaseDataObject* Found = FindObjectByGuid(Guid))
	{
		if (!Found->IsA(Class))
		{
			return nullptr;
		}
		if (Outer != nullptr && Found->GetOuter() != Outer)
		{
			Found->Rename(nullptr, Outer);
		}
		return Found;
	}
	UBFBaseDataObject* Stub = NewObject<UBFBaseDataObject>(Outer != nullptr ? Outer : this, Class);
	if (Stub == nullptr)
	{
		return nullptr;
	}
	// The id has to be set before registration, because RegisterCreatedObject reads its key from
	// the object; otherwise the stub could not be found under Guid.
	Stub->SetObjectId(Guid);
	RegisterCreatedObject(Stub);
	StubbedObjectsFromJsonLegacy.Add(Guid, Stub);
	return Stub;
}

IMPLEMENT_CLASS(UBFProjectData, "/Script/Brackenfold")
{
	Class.Property("Library", &ThisClass::Library);
	Class.Property("AppState", &ThisClass::AppState);
	Class.Property("ProjectAssetTypes", &ThisClass::ProjectAssetTypes);
	Class.Property("SnappableImageVectorAssets", &ThisClass::SnappableImageVectorAssets);
	Class.Property("SitesData", &ThisClass::SitesData);
	Class.Property("BuildingDesigns", &ThisClass::BuildingDesigns);
	Class.Property("DesignOptions", &ThisClass::DesignOptions);
	Class.Property("bDirty", &ThisClass::bDirty, CPF_Transient);
	Class.Property("StubbedObjectsFromJsonLegacy", &ThisClass::StubbedObjectsFromJsonLegacy, CPF_NativeAccessSpecifierProtected);
	Class.Property("StubbedObjectsFromCrdt", &ThisClass::StubbedObjectsFromCrdt, CPF_NativeAccessSpecifierProtected);
	Class.Property("InitializedObjectDescriptions", &ThisClass::InitializedObjectDescriptions, CPF_NativeAccessSpecifierProtected);
}
