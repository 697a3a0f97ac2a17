// UBFNodeData: one node of a polyline at its plan coordinates.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"

class UBFNodeData : public UBFBaseDataObject, public IBFDeleteableData
{
	DECLARE_CLASS(UBFNodeData, UBFBaseDataObject)

public:
	FVector2D GetNodeCoords() const { return NodeCoords; }
	void SetNodeCoords(const FVector2D& Coords) { NodeCoords = Coords; }

private:
	FVector2D NodeCoords;
};
