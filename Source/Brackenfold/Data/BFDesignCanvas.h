// UBFDesignCanvas: the plane a design option places its buildings, sites and inference points on.
#pragma once

#include "Platform/Object/Pointers/ScriptInterface.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"

#include <string>
#include <vector>

class UBFDesignCanvas : public UBFBaseDataObject,
						public IBFRestorableData,
						public IBFSelectableData,
						public IBFSnappableData,
						public IBFDeleteableData,
						public IBFHasSpatialData
{
	DECLARE_CLASS(UBFDesignCanvas, UBFBaseDataObject)

public:
	UBFDesignCanvas();

	const std::vector<TScriptInterface<IBFPlaceableData>>& GetPlacedObjects() const { return PlacedObjects; }

	std::string Name;
	float CanvasSelectionPlaneZ = 0.0f;

	TBFNamedEvent<UBFDesignCanvas*, TScriptInterface<IBFPlaceableData>> OnPlaceableDataAdded;
	TBFNamedEvent<UBFDesignCanvas*, TScriptInterface<IBFPlaceableData>> OnPlaceableDataRemoved;
	TBFNamedEvent<UBFDesignCanvas*> OnTargetRelevantDataChanged;
	TBFNamedEvent<UBFDesignCanvas*, float> OnSelectionPlaneZChanged;

protected:
	std::vector<TScriptInterface<IBFPlaceableData>> PlacedObjects;
};
