// UBFSelectTool: the workspace's resting tool. Traces hover (product instances too, derived snap
// points left out); a press selects the hovered object; a move beyond the drag threshold while
// the button is held announces a drag of the hovered object or a drag selection, which the
// workspace select state turns into its drag or marquee child; a release shows length widgets
// from the selected collinear segments to the nearest parallel line on either side.
#pragma once

#include "Platform/Core/Math/Box.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Enums/BFSelectionMode.h"
#include "Source/Brackenfold/Tools/BFTool.h"

#include <vector>

class UBFPolyLineData;
class UBFProjectData;
class UBFToolsManagerComponent;

class UBFSelectTool : public UBFTool
{
	DECLARE_CLASS(UBFSelectTool, UBFTool)

public:
	void StartUsingTool(const FBFCursorContext& Context) override;
	void EndUsingTool() override;
	// While the button is held no hover runs; beyond the drag threshold a drag is announced on
	// every trace.
	void HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState) override;

	void HandleSelectPressed(EBFSelectionMode Mode);
	void HandleSelectReleased();
	void UpdateLengthWidgets();
	void RemoveLengthWidgets();
	// The widgets go, and whole building placements stay out of hover and selection unless the
	// focus rests on the top-level design option.
	void HandleFocusChanged();

	// Copies the selection into the selection data's clipboard; the snapped point under the cursor,
	// when there is one, becomes the paste anchor.
	void CopySelection();
	// Pastes from the selection data's clipboard into the tip of the focus chain. Lines pasted back
	// into the object that owned them move to the cursor (their anchor, else the mean of their
	// nodes, onto the cursor point); the pasted keys become the selection unless hover is suspended.
	void PasteAndTranslate(UBFProjectData* Project);

	// The world box of the selection, each point grown by 10 in every direction; the focused
	// object's box while a stashed building is focused; invalid without points.
	static FBox GetSelectionBounds(UBFToolsManagerComponent* ToolsManager, UBFProjectData* Project);
	// The world box of the focus tip's geometry points (a level: its key plan's nodes at its
	// elevation), through its building placement; the zero box without a tip.
	static FBox GetFocusedBounds(UBFToolsManagerComponent* ToolsManager, UBFProjectData* Project);

	const std::vector<TWeakObjectPtr<UBFPolyLineData>>& GetLengthWidgets() const { return LengthWidgets; }
	bool IsSelectPressed() const { return bIsSelectPressed; }

	EBFSelectionMode PressSelectionMode = EBFSelectionMode::Exclusive;
	TBFNamedEvent<FBFCursorContext> OnDragHoveredStarted;
	TBFNamedEvent<FBFCursorContext, EBFSelectionMode> OnDragSelectStarted;
	FBFCursorContext PressCursorContext;

private:
	bool bIsSelectPressed = false;
	std::vector<TWeakObjectPtr<UBFPolyLineData>> LengthWidgets;
};
