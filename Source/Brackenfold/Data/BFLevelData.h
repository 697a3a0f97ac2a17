// UBFLevelData: one level of a building design, drawn from a key plan, at the building's default
// height unless it overrides it.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/Interfaces/BFMoveableData.h"
#include "Source/Brackenfold/Data/Structures/BFDataSourceValue.h"
#include "Source/Brackenfold/Enums/BFSpaceTypeContributionsFlags.h"

#include <string>
#include <string_view>
#include <vector>

class UBFBuildingData;

class UBFLevelData : public UBFFocusableDataObject, public IBFDeleteableData, public IBFMoveableData, public IBFHasSpatialData
{
	DECLARE_CLASS(UBFLevelData, UBFFocusableDataObject)

public:
	UBFLevelData();

	std::string GetFriendlyName() const override { return LevelName; }
	FBFCanvasArray* GetCanvasArray() override { return KeyPlan ? &KeyPlan->KeyplanItems : nullptr; }
	UBFBaseDataObject* GetCanvasOwner() override { return KeyPlan; }
	bool OwnsCanvasArray() const override { return false; }

	// The building design the level belongs to: the first one on its outer chain.
	UBFBuildingData* GetBuilding() const;
	// The level's place among its building's levels, counted from the building's lowest floor
	// number; the lowest floor number when the building does not list it.
	int32 GetFloorNumber();
	// The overridden height when one is set (above zero), else the building's default.
	float GetLevelHeight() const;
	void SetOverriddenLevelHeight(float NewLevelHeight);
	// The summed area of the key plan's spaces whose type counts towards any of the totals in
	// Flags, in list order; 0 without a key plan.
	float GetKeyPlanSpaceArea(EBFSpaceTypeContributionsFlags Flags) const;
	// The key plans of the level's building, and the entry that makes a new one.
	std::vector<TObjectPtr<UBFKeyPlanData>> GetRelevantKeyPlans(TSet<FBFDataSourceValue>& OutAdditionalEntries);
	// The key-plan choice of the property panel: "New Key Plan" makes a key plan in the building
	// and assigns it; any other choice is left to the panel. Returns whether the choice was taken.
	bool ApplyKeyPlanChoice(std::string_view ChoiceName);
	// The level's place in the shared document: its building's path and its index among the levels.
	FBFCrdtChangePath GetChangePath() const;
	std::shared_ptr<BFSchema::level> WriteCrdtObject() const;

	std::string LevelName;
	float OverriddenLevelHeight = 0.0f;
	TObjectPtr<UBFKeyPlanData> KeyPlan;
	TObjectPtr<UBFCalculatedStructuralPlan> CalculatedStructuralPlan;

	TBFNamedEvent<UBFLevelData*> OnLevelChanged;
	TBFNamedEvent<UBFLevelData*> OnLevelNameChanged;
	TBFNamedEvent<UBFLevelData*> OnOverriddenLevelHeightChanged;
	TBFNamedEvent<UBFLevelData*> OnSelectionStateChanged;
};
