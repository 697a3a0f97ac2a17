// UBFStampTool: stamps a footprint into the focused level. Its state supplies the callbacks that make, move
// and remove what it stamps; the layer callback answers the editable layers.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Tools/BFBaseDragPlacementTool.h"
#include "Source/Brackenfold/Tools/BFKeyPlanEffectingTool.h"

#include <vector>

class UBFPolyLineData;

class UBFStampTool : public UBFBaseDragPlacementTool, public IBFKeyPlanEffectingTool
{
	DECLARE_CLASS(UBFStampTool, UBFBaseDragPlacementTool)

public:
	// Shows the tool as "Stamp".
	void StartUsingTool(const FBFCursorContext& Context) override;
	// The layer callback's answer; none while it is unbound.
	std::vector<EBFVisibilityLayerName> GetEditableLayers() const override
	{
		return GetVisibilityLayersFunc.IsBound() ? GetVisibilityLayersFunc.Execute() : std::vector<EBFVisibilityLayerName>();
	}

	TDelegate<std::vector<EBFVisibilityLayerName>()> GetVisibilityLayersFunc;

protected:
	std::vector<FVector2D> PreviousStampPositions;
	TObjectPtr<UBFPolyLineData> CurrentStampDimensionsData;
};
