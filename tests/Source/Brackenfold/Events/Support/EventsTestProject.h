// A small project for the tests of the road of an edit: buildings with ordered levels and polylines
// with ordered nodes, all deletable, owned by a data owner with its broker and history. The classes
// stand in for the project's own, which come with the data model.
#pragma once

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "tests/Support/RecordedReports.h"

#include <string>
#include <vector>

class UBFTestNode : public UBFBaseDataObject, public IBFDeleteableData
{
	DECLARE_CLASS(UBFTestNode, UBFBaseDataObject)
};

class UBFTestPolyLine : public UBFBaseDataObject, public IBFDeleteableData
{
	DECLARE_CLASS(UBFTestPolyLine, UBFBaseDataObject)

public:
	uint64 GetAttributes() const { return Attributes; }

	std::vector<TObjectPtr<UBFTestNode>> Nodes;
	uint64 Attributes = 0;
};

class UBFTestLevel : public UBFBaseDataObject, public IBFDeleteableData
{
	DECLARE_CLASS(UBFTestLevel, UBFBaseDataObject)
};

class UBFTestBuilding : public UBFBaseDataObject, public IBFDeleteableData
{
	DECLARE_CLASS(UBFTestBuilding, UBFBaseDataObject)

public:
	std::vector<TObjectPtr<UBFTestLevel>> Levels;
};

class UBFTestProject : public UBFProjectData
{
	DECLARE_CLASS(UBFTestProject, UBFProjectData)

public:
	std::vector<TObjectPtr<UBFTestBuilding>> Buildings;
	std::vector<TObjectPtr<UBFTestPolyLine>> PolyLines;
	// Any other objects, walked after the rest.
	std::vector<TObjectPtr<UBFBaseDataObject>> Others;
};

// A focusable object bounded by one point.
class UBFTestFocusable : public UBFFocusableDataObject
{
	DECLARE_CLASS(UBFTestFocusable, UBFFocusableDataObject)

public:
	std::vector<FVector> GetBoundingPoints(std::optional<FTransform>& Transform) const override
	{
		return ApplyFocusTransform({FVector(100.0, 0.0, 0.0)}, Transform);
	}
};

class UBFTestOtherFocusable : public UBFFocusableDataObject
{
	DECLARE_CLASS(UBFTestOtherFocusable, UBFFocusableDataObject)
};

// A lifetime object that is not a data object.
class UBFTestListener : public UObject
{
	DECLARE_CLASS(UBFTestListener, UObject)

public:
	void HandleChange(UBFBaseDataObject* Target) { Heard.push_back(Target); }

	std::vector<UBFBaseDataObject*> Heard;
};

// A data owner (rooted) with an empty test project, feature flags at their defaults and a recording
// crash reporter for the assertion reports.
class FBFEventsTestProject
{
public:
	explicit FBFEventsTestProject(std::string_view FeatureFlags = {});
	~FBFEventsTestProject();

	FBFEventsTestProject(const FBFEventsTestProject&) = delete;
	FBFEventsTestProject& operator=(const FBFEventsTestProject&) = delete;

	UBFDataObjectChangeBroker* Broker() const;
	UBFTestProject* Project() const { return ProjectObject; }
	UBFDataOwner* Owner() const { return DataOwner; }

	UBFTestBuilding* AddBuilding(int32 NumLevels);
	UBFTestLevel* AddLevel(UBFTestBuilding* Building);
	UBFTestPolyLine* AddPolyLine(int32 NumNodes, uint64 Attributes = 0);
	UBFTestNode* AddNode(UBFTestPolyLine* PolyLine);

	// The assertion reports so far, and forgets them.
	std::vector<std::string> TakeReports() { return Reports.Take(); }

private:
	FBFScopedFeatureFlags Flags;
	FBFRecordedReports Reports;
	UBFDataOwner* DataOwner = nullptr;
	UBFTestProject* ProjectObject = nullptr;
};
