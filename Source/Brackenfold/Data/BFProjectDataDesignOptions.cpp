// The project's design options: creating, appending, duplicating and reordering them.
#include "Source/Brackenfold/Data/BFProjectData.h"

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Time/DateTime.h"
#include "Platform/Object/ObjectDuplication.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

namespace
{
	// Every data object made by a duplication gets an identity of its own and joins the registry, so a
	// lookup by its GUID finds the copy and never the source it was copied from.
	void RegisterCopiesAsNewObjects(const TMap<UObject*, UObject*>& Created)
	{
		for (const auto& Pair : Created)
		{
			if (UBFBaseDataObject* Copy = Cast<UBFBaseDataObject>(Pair.Value))
			{
				Copy->RegisterAsNewObject();
			}
		}
	}

	// The engine's copy of Source under Outer, the seeded sources standing for themselves; what the
	// copy made (never the seeded objects) gets fresh identities and goes into OutCreated.
	template <typename T>
	T* DuplicateWithSeed(T& Source, UObject* Outer, const TMap<UObject*, UObject*>& Seed, TMap<UObject*, UObject*>& OutCreated)
	{
		FObjectDuplicationParameters Parameters(&Source, Outer);
		Parameters.DuplicationSeed = Seed;
		Parameters.CreatedObjects = &OutCreated;
		T* Copy = Cast<T>(StaticDuplicateObjectEx(Parameters));
		if (Copy != nullptr)
		{
			RegisterCopiesAsNewObjects(OutCreated);
		}
		return Copy;
	}

	// Pairs every object inside Source with its copy inside Copy: the engine's duplication keeps the
	// names below the copied root.
	void PairInners(UObject* Source, UObject* Copy, TMap<UObject*, UObject*>& OutPairs)
	{
		std::vector<UObject*> Inners;
		GetObjectsWithOuter(Source, Inners, /*bIncludeNestedObjects=*/false);
		for (UObject* Inner : Inners)
		{
			UObject* InnerCopy = FUObjectHashTables::Get().FindObjectFast(Copy, Inner->GetFName());
			if (InnerCopy != nullptr && InnerCopy->GetClass() == Inner->GetClass())
			{
				OutPairs.Add(Inner, InnerCopy);
				PairInners(Inner, InnerCopy, OutPairs);
			}
		}
	}

	// A building's copy under the project: its key plans through the project's key-plan duplication
	// (fresh identities, new assembly ids, their polylines drawn on top, restored), the rest by the
	// engine with every reference into those key plans pointed at their copies. OutCopies receives
	// every source and its copy.
	UBFBuildingData* DuplicateBuilding(UBFProjectData& Project, UBFBuildingData& Building, TMap<UObject*, UObject*>& OutCopies)
	{
		TMap<UObject*, UObject*> KeyPlanCopies;
		std::vector<UBFKeyPlanData*> CopiedKeyPlans;
		for (UBFKeyPlanData* KeyPlan : std::vector<TObjectPtr<UBFKeyPlanData>>(Building.GetKeyPlans()))
		{
			// Made under the project for now: under the source building the engine would copy them again.
			if (UBFKeyPlanData* Copy = KeyPlan != nullptr ? Project.DuplicateKeyPlan(KeyPlan, &Project) : nullptr)
			{
				KeyPlanCopies.Add(KeyPlan, Copy);
				PairInners(KeyPlan, Copy, KeyPlanCopies);
				CopiedKeyPlans.push_back(Copy);
			}
		}
		TMap<UObject*, UObject*> Created;
		UBFBuildingData* Copy = DuplicateWithSeed(Building, &Project, KeyPlanCopies, Created);
		if (Copy == nullptr)
		{
			return nullptr;
		}
		for (UBFKeyPlanData* KeyPlan : CopiedKeyPlans)
		{
			KeyPlan->Rename(nullptr, Copy);
		}
		OutCopies.Append(KeyPlanCopies);
		OutCopies.Append(Created);
		return Copy;
	}

	std::string CopyName(const std::string& SourceName, size_t NumOptionsBefore)
	{
		if (!SourceName.empty())
		{
			return "Copy of " + SourceName;
		}
		char Numbered[48];
		std::snprintf(Numbered, sizeof(Numbered), "Design Option %i", static_cast<int>(NumOptionsBefore));
		return std::string("Copy of ") + Numbered;
	}
}

UBFTopLevelDesignOptionData* UBFProjectData::CreateDesignOption(UBFSiteData* Site, const std::string& Name)
{
	UBFTopLevelDesignOptionData* Option = NewObject<UBFTopLevelDesignOptionData>(this);
	RegisterCreatedObject(Option);
	Option->OptionName = Name;

	UBFDesignCanvas* Canvas = NewObject<UBFDesignCanvas>(Option);
	RegisterCreatedObject(Canvas);
	Option->Canvas = Canvas;
	Option->SiteData = Site;

	UBFSitePlacementData* SitePlacement = NewObject<UBFSitePlacementData>(Canvas);
	RegisterCreatedObject(SitePlacement);
	SitePlacement->SiteData = Site;
	SitePlacement->RestoreAfterHistoryStep(this);
	Canvas->AddPlaceableData(SitePlacement);

	Option->BindDataEvents(this);
	return Option;
}

UBFTopLevelDesignOptionData* UBFProjectData::AddDesignOption(UBFTopLevelDesignOptionData* DesignOption)
{
	FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	if (DesignOption == nullptr)
	{
		DesignOption = CreateDesignOption(SitesData.empty() ? nullptr : SitesData.front().Get(), std::string());
	}
	DesignOptions.emplace_back(DesignOption);
	return DesignOption;
}

UBFTopLevelDesignOptionData* UBFProjectData::DuplicateDesignOption(UBFTopLevelDesignOptionData* Source)
{
	if (Source == nullptr)
	{
		return nullptr;
	}
	FBFChangeBrokerBatchScope Batch(GetChangeBroker());

	// The buildings first, once each: their copies seed the option's duplication, so that every
	// reference of the copied option into a building (the placement's design, its reference levels)
	// lands on the building's copy.
	TMap<UObject*, UObject*> BuildingCopies;
	if (Source->Canvas != nullptr)
	{
		for (const UBFBuildingPlacementData* Placement : Source->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>())
		{
			UBFBuildingData* Building = Placement->BuildingDesign.Get();
			if (Building == nullptr || BuildingCopies.Contains(Building))
			{
				continue;
			}
			UBFBuildingData* Copy = DuplicateBuilding(*this, *Building, BuildingCopies);
			if (Copy == nullptr)
			{
				continue;
			}
			Copy->CreationTime = static_cast<uint64>(FDateTime::UtcNow().ToUnixTimestamp());
			BuildingDesigns.emplace_back(Copy);
			// The document keeps the gravity solver settings beside the building: the copy takes the
			// source's.
			UBFDataOwner::QueueDuplicatePair(Building->GetObjectId(), Copy->GetObjectId());
		}
	}

	TMap<UObject*, UObject*> Created;
	UBFTopLevelDesignOptionData* Copy = DuplicateWithSeed(*Source, Source->GetOuter(), BuildingCopies, Created);
	if (Copy == nullptr)
	{
		return nullptr;
	}

	Copy->OptionName = CopyName(Source->OptionName, DesignOptions.size());
	{
		FBFChangeBrokerBatchScope Nested(GetChangeBroker());
		DesignOptions.emplace_back(Copy);
	}
	RestoreObjects();

	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::BuildingStash))
	{
		UBFDataOwner* DataOwner = GetDataOwner();
		if (DataOwner != nullptr)
		{
			DataOwner->ScheduleStashInactiveBuildings();
		}
		if (DataOwner != nullptr && DataOwner->ProjectHistory != nullptr)
		{
			DataOwner->ProjectHistory->Clear();
		}
	}
	return Copy;
}

bool UBFProjectData::IsDesignOptionsReorder(const std::vector<UBFTopLevelDesignOptionData*>& Options) const
{
	const std::unordered_set<const UBFTopLevelDesignOptionData*> Given(Options.begin(), Options.end());
	const std::unordered_set<const UBFTopLevelDesignOptionData*> Current(DesignOptions.begin(), DesignOptions.end());
	return Options.size() == DesignOptions.size() && Given.size() == Options.size() && Given == Current;
}

void UBFProjectData::SetDesignOptionsOrder(std::vector<UBFTopLevelDesignOptionData*> Options)
{
	FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	bool bPermutation = true;
	if (Options.size() != DesignOptions.size())
	{
		BF_REPORT_ASSERTION_FAILED();
		bPermutation = false;
	}
	const std::unordered_set<const UBFTopLevelDesignOptionData*> Given(Options.begin(), Options.end());
	if (Given.size() != Options.size())
	{
		BF_REPORT_ASSERTION_FAILED();
		bPermutation = false;
	}
	const std::unordered_set<const UBFTopLevelDesignOptionData*> Current(DesignOptions.begin(), DesignOptions.end());
	if (Given != Current)
	{
		BF_REPORT_ASSERTION_FAILED();
		bPermutation = false;
	}
	// The page sends this list: one that drops, repeats or adds options would lose or duplicate them.
	if (!bPermutation)
	{
		return;
	}
	DesignOptions.assign(Options.begin(), Options.end());
	UpdateSharedState();
}
