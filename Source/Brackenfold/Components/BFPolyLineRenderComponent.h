// UBFPolyLineRenderComponent: draws one polyline's lines, points and edges through the line
// renderer, with render flags and what is drawn overridable per selection state.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Structures/BFLineActorSettings.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"

class ABFPlayerControllerV2;
class UBFPolyLineData;

class UBFPolyLineRenderComponent : public USceneComponent
{
	DECLARE_CLASS(UBFPolyLineRenderComponent, USceneComponent)

public:
	// The line renderer's depth-tested drawing of a primitive.
	static constexpr uint8 DrawWithDepthTestRenderFlag = 4;

	UBFPolyLineRenderComponent();

	void SetPolyLine(UBFPolyLineData* NewPolyLine) { PolyLineData = NewPolyLine; }
	UBFPolyLineData* GetPolyLine() const { return PolyLineData.Get(); }

	// Line renderer flags, as FBFLineActorSettings holds them.
	uint8 DefaultPointRenderFlags = DrawWithDepthTestRenderFlag;
	TMap<EBFSelectionState, uint8> OverrideSelectionStateToRenderFlags;
	TMap<EBFSelectionState, bool> OverrideSelectionStateToDrawPoints;
	TMap<EBFSelectionState, bool> OverrideSelectionStateToDrawLines;
	FBFLineActorSettings Settings;
	// Lifts the drawn lines above the polyline's own height.
	float VerticalOffset = 0.0f;
	bool bEdgesAdaptiveThickness = false;
	bool bAxisBasedColor = false;
	bool bDefaultDrawLines = true;
	bool bDefaultDrawPoints = true;
	bool bDefaultDrawEdges = true;

protected:
	TObjectPtr<UBFPolyLineData> PolyLineData;
	TObjectPtr<ABFPlayerControllerV2> CachedPlayerController;
};
