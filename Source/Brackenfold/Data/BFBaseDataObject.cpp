/*
 * Gives a data object its identity, moves that identity to and from JSON, and connects the object
 * to its project and change broker. The lookups climb the outer chain anew on each call and cache
 * nothing, so their answers follow the object when its outer changes. Both paths that register the
 * object settle its identity first, and a change goes to whichever broker is found at that moment.
 */
#include "Source/Brackenfold/Data/BFBaseDataObject.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Interfaces/BFLifecycleEventHook.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

namespace
{
// The first object of class T on the outer chain, starting with Object; none past a package. Each
// level's class chain is walked once for both questions, the package's answer taking precedence.
template <typename T>
T* FindOnOuterChain(const UObject* Object)
{
	const UStruct* PackageClass = UPackage::StaticClass();
	const UStruct* TargetClass = T::StaticClass();
	for (const UObject* Current = Object; Current != nullptr; Current = Current->GetOuter())
	{
		bool bIsTarget = false;
		for (const UStruct* Class = Current->GetClass(); Class != nullptr; Class = Class->GetSuperStruct())
		{
			if (Class == PackageClass)
			{
				return nullptr;
			}
			// The verdict waits until the class chain has been walked to its end, since returning
			// at the target class would miss a package class further up.
			bIsTarget = bIsTarget || Class == TargetClass;
		}
		if (bIsTarget)
		{
			// The class walk has shown that Current is a T, which is what makes the unchecked
			// static_cast valid.
			return static_cast<T*>(const_cast<UObject*>(Current));
		}
	}
	return nullptr;
}
}

UBFBaseDataObject::UBFBaseDataObject()
	: ObjectId(FGuid::NewGuid())
{
}

std::string UBFBaseDataObject::GetFriendlyName() const
{
	return std::string();
}

void UBFBaseDataObject::BindDataEvents(UBFProjectData* Project)
{
	(void)Project;
	if (IBFLifecycleEventHook* Hook = Cast<IBFLifecycleEventHook>(this))
	{
		Hook->GetHookedSpatialData();
		Hook->BindHookEvents();
	}
	// An object that joins a project also takes up its change subscriptions; subscribing again
	// replaces the earlier ones, so binding twice leaves one of each.
	SubscribeToChanges();
}

UBFBuildingData* UBFBaseDataObject::GetOwningBuilding() const
{
	return Cast<UBFBuildingData>(GetOuter());
}

UBFDataOwner* UBFBaseDataObject::GetDataOwner() const
{
	return FindOnOuterChain<UBFDataOwner>(this);
}

UBFProjectData* UBFBaseDataObject::GetProjectData(bool bThroughDataOwner) const
{
	// The two routes can answer differently: this one reads the project the data owner holds now
	// and needs no project among the outers.
	if (bThroughDataOwner)
	{
		const UBFDataOwner* DataOwner = GetDataOwner();
		return DataOwner ? DataOwner->ProjectData.Get() : nullptr;
	}
	return FindOnOuterChain<UBFProjectData>(this);
}

UBFDataObjectChangeBroker* UBFBaseDataObject::GetChangeBroker() const
{
	const UBFDataOwner* DataOwner = GetDataOwner();
	return DataOwner ? DataOwner->Broker.Get() : nullptr;
}

void UBFBaseDataObject::RegisterAsNewObject()
{
	// The new GUID is set first, so the project registers the object under it. Without a project
	// on the outer chain the identity still changes.
	ObjectId = FGuid::NewGuid();
	if (UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false))
	{
		Project->RegisterCreatedObject(this);
	}
}

void UBFBaseDataObject::PublishChange(uint16 Flags)
{
	// Without a data owner or a broker the change is dropped, not kept for later.
	if (UBFDataObjectChangeBroker* Broker = GetChangeBroker())
	{
		Broker->PublishChange(this, Flags);
	}
}

std::shared_ptr<FJsonObject> UBFBaseDataObject::GetJSONObject() const
{
	auto JsonObject = std::make_shared<FJsonObject>();
	JsonObject->SetStringField("Guid", ObjectId.ToString(EGuidFormats::Digits));
	return JsonObject;
}

void UBFBaseDataObject::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	std::string GuidText;
	FGuid Parsed;
	// The order of the tests matters: the null check guards the lookup, Parse needs the text the
	// lookup fills, and IsValid turns away a GUID that parses but is all zeros.
	if (JsonObject != nullptr && JsonObject->TryGetStringField("Guid", GuidText) && FGuid::Parse(GuidText, Parsed) && Parsed.IsValid())
	{
		ObjectId = Parsed;
	}
	else
	{
		// Registering under the zero GUID would make the object unfindable and shadow the next one.
		BF_REPORT_FAILED_ASSERTION("A %s without a valid \"Guid\" keeps its own identity %s", GetClass()->GetName().c_str(),
			ObjectId.ToString(EGuidFormats::Digits).c_str());
	}
	// With a null project the object takes the identity but is not registered here. After a
	// rejected "Guid" it registers under the identity it already had.
	if (Project != nullptr)
	{
		Project->RegisterCreatedObject(this);
	}
}

void UBFBaseDataObject::OnBrackenfoldPropertyChanged(const FProperty* Property)
{
	// This event goes out before the property event and carries the object alone, so its listeners
	// are not told which property changed.
	OnChanged.Broadcast("UBFBaseDataObject::OnBrackenfoldPropertyChanged::OnChanged", this);
	BrackenfoldPropertyChanged.Broadcast("UBFBaseDataObject::OnBrackenfoldPropertyChanged::BrackenfoldPropertyChanged", Property);
}

IMPLEMENT_CLASS(UBFBaseDataObject, "/Script/Brackenfold")
{
	Class.Interface<IBFSerializableLegacy>();
	Class.Interface<IBFHasProperties>();
	Class.Property("ObjectId", &ThisClass::ObjectId, CPF_NativeAccessSpecifierPrivate);
}
