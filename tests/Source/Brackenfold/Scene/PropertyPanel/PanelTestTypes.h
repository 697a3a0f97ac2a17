// Data classes for the property-panel tests, mirroring the exposed members of the building design
// (six members), the building placement's bare transform, the level's key plan and the space's
// space type; and figures for the walk, the record keys and the JSON of nested references.
#pragma once

#include "Platform/Core/Containers/Map.h"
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

	float GetBuildingFootprintArea() const { return 120.0f; }
	float GetDefaultLevelHeight() const { return DefaultLevelHeight; }
	void SetDefaultLevelHeight(float NewHeight) { DefaultLevelHeight = NewHeight; }
	float GetGrossFloorArea() const { return 360.0f; }
	int32 GetLevelCount() const { return LevelCount; }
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

	std::vector<TObjectPtr<UPanelTestKeyPlan>> GetRelevantKeyPlans(TSet<FBFDataSourceValue>& OutAdditionalEntries) const;
};

class UPanelTestSpace : public UBFBaseDataObject
{
	DECLARE_CLASS(UPanelTestSpace, UBFBaseDataObject)

	TObjectPtr<UPanelTestSpaceType> SpaceType;
	std::vector<TObjectPtr<UPanelTestSpaceType>> AssignableSpaceTypes;

	UPanelTestSpaceType* GetSpaceType() const { return SpaceType; }
	void SetSpaceType(UPanelTestSpaceType* NewSpaceType) { SpaceType = NewSpaceType; }
};

// A base with a read-only getter and an exposed function that returns nothing; the derived figure
// adds a property named only by its engine name and a read-only reference chosen from a data
// source whose array and set the test fills.
class UPanelTestFigureBase : public UBFBaseDataObject
{
	DECLARE_CLASS(UPanelTestFigureBase, UBFBaseDataObject)

	float Width = 2.0f;
	mutable int32 AreaCalls = 0;
	int32 RefreshCalls = 0;

	float GetArea() const
	{
		++AreaCalls;
		return Width * Width;
	}
	void Refresh() { ++RefreshCalls; }
};

class UPanelTestFigure : public UPanelTestFigureBase
{
	DECLARE_CLASS(UPanelTestFigure, UPanelTestFigureBase)

	std::string LevelName;
	TObjectPtr<UPanelTestKeyPlan> Plan;
	std::vector<TObjectPtr<UObject>> Offered;
	std::vector<FBFDataSourceValue> Extra;

	std::vector<TObjectPtr<UObject>> GetPlans(TSet<FBFDataSourceValue>& OutAdditionalEntries) const;
};

// Two members named "Height" of one type (a property and, later in the walk, a getter whose name
// differs in case) and one of another type.
class UPanelTestTwins : public UBFBaseDataObject
{
	DECLARE_CLASS(UPanelTestTwins, UBFBaseDataObject)

	float Height = 1.0f;
	int32 Storeys = 3;

	float GetHeight() const { return 2.0f; }
};

struct FPanelTestPlanRef
{
	DECLARE_STRUCT(FPanelTestPlanRef)

	TObjectPtr<UPanelTestKeyPlan> Plan;
};

// References at the top and nested in a struct, an array and maps.
class UPanelTestNested : public UBFBaseDataObject
{
	DECLARE_CLASS(UPanelTestNested, UBFBaseDataObject)

	TObjectPtr<UPanelTestKeyPlan> Direct;
	FPanelTestPlanRef Wrapped;
	std::vector<TObjectPtr<UPanelTestKeyPlan>> Listed;
	TMap<TObjectPtr<UPanelTestKeyPlan>, float> Areas;
	TMap<FName, float> Named;
};
