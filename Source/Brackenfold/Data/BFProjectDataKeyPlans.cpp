// The project's duplication of a key plan, a polyline or a node, with fresh identities.
#include "Source/Brackenfold/Data/BFProjectData.h"

#include "Platform/Object/ObjectDuplication.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Utils/BFAssemblyUtils.h"
#include "Source/Brackenfold/Utils/BFObjectUtils.h"

// Copies ends up pairing every duplicated object with its source, which is what
// AdoptDuplicatedObjects needs to reach the polylines and nodes below the key plan as well as the
// key plan itself.
UBFKeyPlanData* UBFProjectData::DuplicateKeyPlan(UBFKeyPlanData* KeyPlan, UObject* Outer)
{
	TMap<UObject*, UObject*> Copies;
	UBFKeyPlanData* Copy = DuplicateObject(KeyPlan, Outer, Copies);
	if (Copy != nullptr)
	{
		AdoptDuplicatedObjects(Copies, Copy);
	}
	return Copy;
}

UBFPolyLineData* UBFProjectData::DuplicateDataObject(UBFPolyLineData* Source, UObject* Outer)
{
	return Cast<UBFPolyLineData>(DuplicateDataObjectAndInners(Source, Outer));
}

UBFNodeData* UBFProjectData::DuplicateDataObject(UBFNodeData* Source, UObject* Outer)
{
	return Cast<UBFNodeData>(DuplicateDataObjectAndInners(Source, Outer));
}

UBFBaseDataObject* UBFProjectData::DuplicateDataObjectAndInners(UBFBaseDataObject* Source, UObject* Outer)
{
	if (Source == nullptr)
	{
		return nullptr;
	}
	// A null Outer puts the copy beside its source.
	UObject* CopyOuter = Outer != nullptr ? Outer : Source->GetOuter();
	TMap<UObject*, UObject*> Copies;
	FObjectDuplicationParameters Parameters(Source, CopyOuter);
	// Under the source's own outer the copy would otherwise claim a name already in use.
	Parameters.DestName = MakeUniqueObjectName(CopyOuter, Source->GetClass(), Source->GetFName());
	// Duplicating a transient source yields a copy without that flag.
	Parameters.FlagMask = RF_AllFlags & ~RF_Transient;
	Parameters.CreatedObjects = &Copies;
	UBFBaseDataObject* Copy = Cast<UBFBaseDataObject>(StaticDuplicateObjectEx(Parameters));
	if (Copy != nullptr)
	{
		AdoptDuplicatedObjects(Copies, Copy);
	}
	return Copy;
}

// Turns raw duplicates into project objects of their own. The first pass registers every copy
// under a new identity and gathers the polylines, the second queues source and copy ids. The
// passes cannot be merged freely: the ids queued must be the ones given by RegisterAsNewObject.
void UBFProjectData::AdoptDuplicatedObjects(const TMap<UObject*, UObject*>& Copies, UBFBaseDataObject* Copy)
{
	std::vector<UBFPolyLineData*> Polylines;
	for (const auto& Pair : Copies)
	{
		if (UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(Pair.Value))
		{
			DataObject->RegisterAsNewObject();
		}
		BFAssemblyUtils::RenewAssemblyInstanceId(Pair.Value);
		if (UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Pair.Value))
		{
			Polylines.push_back(Polyline);
		}
	}
	// Called once after the loop, so that all copied polylines are ordered together.
	UBFPolyLineData::ReassignPriorities(Polylines);
	for (const auto& Pair : Copies)
	{
		const UBFBaseDataObject* Source = Cast<UBFBaseDataObject>(Pair.Key);
		const UBFBaseDataObject* Copied = Cast<UBFBaseDataObject>(Pair.Value);
		if (Source != nullptr && Copied != nullptr && BFObjectUtils::IsBuildingOrKeyPlanWithUnderlay(Source))
		{
			UBFDataOwner::QueueDuplicatePair(Source->GetObjectId(), Copied->GetObjectId());
		}
	}
	// Last, and on the root copy only: by now the identities, assembly ids and priorities it may
	// read are final.
	if (IBFRestorableData* Restorable = Cast<IBFRestorableData>(Copy))
	{
		Restorable->RestoreAfterHistoryStep(this);
	}
}
