// UBFNodeData: one node of a polyline at its plan coordinates. A node refuses a user's delete
// request (its polyline decides what happens instead).
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/FunctionRef.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"

#include <memory>
#include <vector>

class FJsonObject;
class UBFDataObjectChangeBroker;
class UBFProjectData;

// A node's coordinates, kept as the base between the data object and the deletion side: a move and
// a snap read them with the deletion flag, which then lies in the same cache line.
class FBFNodeCoordinates
{
	friend class UBFNodeData;
	FVector2D NodeCoords;
};

class UBFNodeData : public UBFBaseDataObject, public FBFNodeCoordinates, public IBFDeleteableData
{
	DECLARE_CLASS(UBFNodeData, UBFBaseDataObject)

public:
	// The JSON form.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	// A node counts as moved when X or Y changes by more than this (1e-4 in single precision).
	static constexpr double CoordinateTolerance = static_cast<double>(1e-4f);

	UBFNodeData();

	FVector2D GetNodeCoords() const { return NodeCoords; }
	// Stores the coordinates, broadcasts OnChanged and reports 32, unless neither X nor Y moves by
	// more than the tolerance.
	void SetNodeCoords(const FVector2D& Coords);
	// As SetNodeCoords, with the change reported to FindBroker's answer, asked after OnChanged as
	// GetChangeBroker would be and answering as it would: a polyline moving many of its nodes finds
	// the broker once for all of them.
	void SetNodeCoords(const FVector2D& Coords, TFunctionRef<UBFDataObjectChangeBroker*()> FindBroker);
	// The previous node, then the next, in the node's polyline (around the end when it is closed);
	// empty when the node's outer is no polyline that holds it.
	std::vector<UBFNodeData*> GetNeighbourNodes() const;

	bool CanBeDeleted() const override { return false; }

private:
	// Tells the outer polyline, if it is one, that the coordinates were stored.
	void ReportCoordsToOuter() const;
};
