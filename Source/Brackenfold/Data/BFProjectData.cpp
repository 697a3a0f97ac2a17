#include "Source/Brackenfold/Data/BFProjectData.h"

#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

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
	if (Registry.Contains(Guid))
	{
		return;
	}
	Registry.Add(Guid, FRegistryEntry{Object, PointerHash(Object)});
	bSignatureValid = false;
	if (IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Object))
	{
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
	if (Entry == nullptr || Entry->Object.Get(/*bEvenIfGarbage=*/true) != Object)
	{
		return false;
	}
	OnObjectPreUnregistered.Broadcast("UBFProjectData::UnregisterCreatedObject::OnObjectPreUnregistered", Object);
	Registry.Remove(Guid);
	bSignatureValid = false;
	OnObjectPostUnregistered.Broadcast("UBFProjectData::UnregisterCreatedObject::OnObjectPostUnregistered", Object);
	RequestSnapshotUpdate();
	return true;
}

void UBFProjectData::HandleObjectPreDeletion(UObject* Object)
{
	UnregisterCreatedObject(Cast<UBFBaseDataObject>(Object));
}

void UBFProjectData::RequestSnapshotUpdate()
{
	if (UBFDataObjectChangeBroker* Broker = GetChangeBroker())
	{
		Broker->RequestSnapshotUpdate();
	}
}

UBFBaseDataObject* UBFProjectData::FindObjectByGuid(const FGuid& Guid) const
{
	if (!Guid.IsValid())
	{
		return nullptr;
	}
	const FRegistryEntry* Entry = Registry.Find(Guid);
	return Entry ? Entry->Object.Get() : nullptr;
}

UBFBaseDataObject* UBFProjectData::ResolveKey(const FBFDataObjectKey& Key) const
{
	if (Key.GetId() == GetObjectId())
	{
		return const_cast<UBFProjectData*>(this);
	}
	return FindObjectByGuid(Key.GetId());
}

uint32 UBFProjectData::GetRegistrySignature() const
{
	if (!bSignatureValid)
	{
		uint32 Signature = static_cast<uint32>(Registry.Num());
		for (const auto& [Guid, Entry] : Registry)
		{
			Signature = HashCombine(Signature, HashCombine(GetTypeHash(Guid), Entry.ObjectHash));
		}
		CachedSignature = Signature;
		bSignatureValid = true;
	}
	return CachedSignature;
}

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
