// UBFPolyLineRenderComponent: draws one polyline's lines, points and edges through the line
// renderer every tick, with render flags and what is drawn overridable per selection state, and
// flashes the lines while the polyline asks for it.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Math/Easing.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Structures/BFLineActorSettings.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"

#include <optional>
#include <vector>

class ABFPlayerControllerV2;
class UBFLineBatchComponent;
class UBFNodeData;
class UBFPolyLineData;
struct FBFDrawSegment;
struct FBFKeyedLineSegment;
struct FBFSelectionKey;
struct FBFTheme;

class UBFPolyLineRenderComponent : public USceneComponent
{
	DECLARE_CLASS(UBFPolyLineRenderComponent, USceneComponent)

public:
	// The line renderer's depth-tested drawing of a primitive.
	static constexpr uint8 DrawWithDepthTestRenderFlag = 4;

	// The priority (or selection id) of the segment between two nodes of the polyline; the drawn
	// lines and edges carry it.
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

	void SetRenderFlagsOverride(uint8 Flags) { RenderFlagsOverride = Flags; }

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

	// The highest state of the polyline's point and segment keys; Unselected without one.
	EBFSelectionState GetPolyLineSelectionState() const;
	// The state of the first point key of the polyline naming the node; none without one.
	std::optional<EBFSelectionState> GetNodeSelectionState(const UBFNodeData* Node) const;
	// The state of the first segment key of the polyline between the two nodes, in either order.
	std::optional<EBFSelectionState> GetSegmentSelectionState(const UBFNodeData* First, const UBFNodeData* Second) const;

private:
	// A driver key of the shown polyline and its state, in the selection's order.
	struct FKeyState
	{
		const FBFSelectionKey* Key = nullptr;
		EBFSelectionState State = EBFSelectionState::Unselected;
	};
	// What every line of one frame shares.
	struct FFrameLook
	{
		const FBFTheme* Theme = nullptr;
		// The driver keys naming the polyline, gathered once per frame.
		std::vector<FKeyState> Keys;
		EBFSelectionState State = EBFSelectionState::Unselected;
		bool bOnReferenceLevel = false;
		bool bPlanView = false;
		bool bProblemsVisible = false;
		bool bEditable = true;
		FTransform Placement;
		// How nodes and edges sit beside the line: the owner's sides and thickness.
		uint8 NodeAlignment = 2;
		float NodeOffset = 0.0f;
	};
	FFrameLook MakeFrameLook() const;
	std::vector<FKeyState> GatherPolyLineKeys() const;
	static EBFSelectionState HighestState(const std::vector<FKeyState>& Keys);
	static std::optional<EBFSelectionState> FindNodeState(const std::vector<FKeyState>& Keys, const UBFNodeData* Node);
	static std::optional<EBFSelectionState> FindSegmentState(const std::vector<FKeyState>& Keys, const UBFNodeData* First, const UBFNodeData* Second);
	// The provider's priority for the two nodes; no priority without a provider.
	int32 GetLinePriority(UBFNodeData* First, UBFNodeData* Second) const;
	uint8 GetLineRenderFlags(const FFrameLook& Look) const;
	float GetSegmentThickness(const FFrameLook& Look, const UBFNodeData* First, const UBFNodeData* Second, bool bApplyStateMultiplier) const;
	FLinearColor GetSegmentColor(const FFrameLook& Look, const FBFKeyedLineSegment& Segment) const;
	FLinearColor GetNodeColor(const FFrameLook& Look, const UBFNodeData* Node) const;
	// The reference level's colour: the theme's in plan view, else the unfocused one.
	FLinearColor GetReferenceLevelColor(const FFrameLook& Look) const;
	// The eased share of the blink left; 0 while not blinking.
	float GetBlinkRatio(const FFrameLook& Look, EEasingFunc Function) const;
	FVector Place(const FFrameLook& Look, const FVector2D& Point) const;
	// The node's plan position beside the line by the owner's alignment, by Share of its thickness.
	FVector2D OffsetNode(const FFrameLook& Look, size_t Index, float Share) const;

	void DrawLines(UBFLineBatchComponent& Batch, const FFrameLook& Look);
	void DrawSegments(UBFLineBatchComponent& Batch, const FFrameLook& Look, const std::vector<FBFDrawSegment>& Run);
	void DrawNodes(UBFLineBatchComponent& Batch, const FFrameLook& Look) const;
	void DrawEdges(UBFLineBatchComponent& Batch, const FFrameLook& Look);
	bool ShouldDrawLines(EBFSelectionState State) const;
	bool ShouldDrawPoints(EBFSelectionState State) const;
};
