// UBFPolyLineRenderComponent: draws one polyline's lines, points and edges through the line
// renderer every tick, with render flags and what is drawn overridable per selection state, and
// flashes the lines while the polyline asks for it.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Structures/BFLineActorSettings.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"

#include <optional>

class ABFPlayerControllerV2;
class UBFLineBatchComponent;
class UBFNodeData;
class UBFPolyLineData;
struct FBFDrawSegment;
struct FBFTheme;

class UBFPolyLineRenderComponent : public USceneComponent
{
	DECLARE_CLASS(UBFPolyLineRenderComponent, USceneComponent)

public:
	// The line renderer's depth-tested drawing of a primitive.
	static constexpr uint8 DrawWithDepthTestRenderFlag = 4;

	// The selection id of the segment between two nodes of the polyline; drawn lines carry it.
	using FSelectionIdLookup = TDelegate<uint16(UBFPolyLineData*, UBFNodeData*, UBFNodeData*)>;

	UBFPolyLineRenderComponent();

	// Moves the flash binding from the old polyline to the new one.
	void SetPolyLine(UBFPolyLineData* NewPolyLine);
	UBFPolyLineData* GetPolyLine() const { return PolyLineData.Get(); }
	// Flashes the lines for the duration in seconds.
	void Flash(float Duration);
	// The world's first player controller of the application's class, found once.
	ABFPlayerControllerV2* GetCachedPlayerController();

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void EndPlay(EEndPlayReason Reason) override;
	// Queues this frame's lines, points and edges on the line renderer.
	void DrawPolyLine();

	// Line renderer flags, as FBFLineActorSettings holds them.
	std::optional<uint8> RenderFlagsOverride;
	uint8 DefaultPointRenderFlags = DrawWithDepthTestRenderFlag;
	TMap<EBFSelectionState, uint8> OverrideSelectionStateToRenderFlags;
	TMap<EBFSelectionState, bool> OverrideSelectionStateToDrawPoints;
	TMap<EBFSelectionState, bool> OverrideSelectionStateToDrawLines;
	bool bUseUnfocusedLineSize = false;
	bool bUseUnfocusedLineColor = false;
	FBFLineActorSettings Settings;
	// Length of the vertical lines drawn up from each node.
	float EdgeHeight = 0.0f;
	// Lifts the drawn lines above the polyline's own height.
	float VerticalOffset = 0.0f;
	bool bEdgesAdaptiveThickness = false;
	bool bAxisBasedColor = false;
	bool bDefaultDrawLines = true;
	bool bDefaultDrawPoints = true;
	bool bDefaultDrawEdges = true;
	FSelectionIdLookup SelectionIdLookup;

	float FlashTimeRemaining = 0.0f;
	float FlashDuration = 0.0f;

protected:
	TObjectPtr<UBFPolyLineData> PolyLineData;
	TObjectPtr<ABFPlayerControllerV2> CachedPlayerController;

private:
	// What every line of one frame shares.
	struct FFrameLook
	{
		const FBFTheme* Theme = nullptr;
		EBFSelectionState State = EBFSelectionState::Unselected;
		bool bOnReferenceLevel = false;
		bool bPlanView = false;
		FTransform Placement;
	};
	FFrameLook MakeFrameLook() const;
	EBFSelectionState GetPolyLineSelectionState() const;
	// The lookup's id for the two nodes; no priority without a lookup or a node.
	int32 GetLinePriority(UBFNodeData* First, UBFNodeData* Second) const;
	uint8 GetLineRenderFlags(const FFrameLook& Look) const;
	float GetLineThickness(const FFrameLook& Look) const;
	// The theme's colour of the selection state, or the reference level's; else the own colour.
	FLinearColor GetStateColor(const FFrameLook& Look, const FLinearColor& OwnColor) const;
	FLinearColor GetLineColor(const FFrameLook& Look) const;
	FLinearColor GetPointColor(const FFrameLook& Look) const;
	// The flash's eased share of its duration; 0 while not flashing.
	float GetFlashRatio(const FFrameLook& Look) const;
	FVector Place(const FFrameLook& Look, const FVector2D& Point) const;

	void DrawLines(UBFLineBatchComponent& Batch, const FFrameLook& Look);
	void DrawSegment(UBFLineBatchComponent& Batch, const FFrameLook& Look, const FBFDrawSegment& Segment);
	void DrawNodes(UBFLineBatchComponent& Batch, const FFrameLook& Look) const;
	void DrawEdges(UBFLineBatchComponent& Batch, const FFrameLook& Look);
	bool ShouldDrawLines(EBFSelectionState State) const;
	bool ShouldDrawPoints(EBFSelectionState State) const;
};
