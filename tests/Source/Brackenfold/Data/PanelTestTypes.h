// Data classes for the property-panel tests, mirroring the exposed members of the building design
// (six members), the building placement's bare transform, the level's key plan and the space's
// space type.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Structures/BFDataSourceValue.h"

#include <string>
#include <vector>

class UPanelTestKeyPlan : public UBFBaseDataObject
{
	DECLARE_CLASS(UPanelTestKeyPlan, UBFBaseDataObject)

	std::string Name;
	// Returns the name as it was set, so a test decides what text a key plan is shown under.
	std::string GetFriendlyName() const override { return Name; }
};

class UPanelTestSpaceType : public UBFBaseDataObject
{
	DECLARE_CLASS(UPanelTestSpaceType, UBFBaseDataObject)
};

class UPanelTestBuilding : public UBFBaseDataObject
{
	DECLARE_CLASS(UPanelTestBuilding, UBFBaseDataObject)

	std::string BuildingDescription;
	float DefaultLevelHeight = 300.0f;
	int32 LevelCount = 3;

	// A fixed value. With the default of three levels it agrees with the gross floor area of 360
	// below, but neither follows a change of LevelCount.
	float GetBuildingFootprintArea() const { return 120.0f; }
	float GetDefaultLevelHeight() const { return DefaultLevelHeight; }
	// Stores the height without a range check. The total height follows at the next read.
	void SetDefaultLevelHeight(float NewHeight) { DefaultLevelHeight = NewHeight; }
	float GetGrossFloorArea() const { return 360.0f; }
	int32 GetLevelCount() const { return LevelCount; }
	// Calculated at each call, not stored: 300 times 3 gives 900 by default, and a height of 400
	// gives 1200.
	float GetTotalBuildingHeight() const { return DefaultLevelHeight * static_cast<float>(LevelCount); }
};

class UPanelTestPlacement : public UBFBaseDataObject
{
	DECLARE_CLASS(UPanelTestPlacement, UBFBaseDataObject)

	FTransform Transform;
};

class UPanelTestLevel : public UBFBaseDataObject
{
	DECLARE_CLASS(UPanelTestLevel, UBFBaseDataObject)

	TObjectPtr<UPanelTestKeyPlan> KeyPlan;
	std::vector<TObjectPtr<UPanelTestKeyPlan>> RelevantKeyPlans;

	// Answers in two ways: the key plans are returned, and further entries go into the set passed
	// by reference.
	std::vector<TObjectPtr<UPanelTestKeyPlan>> GetRelevantKeyPlans(TSet<FBFDataSourceValue>& OutAdditionalEntries) const;
};

class UPanelTestSpace : public UBFBaseDataObject
{
	DECLARE_CLASS(UPanelTestSpace, UBFBaseDataObject)

	TObjectPtr<UPanelTestSpaceType> SpaceType;
	std::vector<TObjectPtr<UPanelTestSpaceType>> AssignableSpaceTypes;

	UPanelTestSpaceType* GetSpaceType() const { return SpaceType; }
	// Takes any type, whether or not it is in AssignableSpaceTypes.
	void SetSpaceType(UPanelTestSpaceType* NewSpaceType) { SpaceType = NewSpaceType; }
};
