// The names of the input actions that the states bind; the engine's input settings map keys and
// mouse buttons to them.
#pragma once

#include "Platform/Core/String/Name.h"

#include <span>

// The list takes a macro as X and applies it to each name. The declarations below, the definitions
// and the table behind GetAll all expand it, so a new action needs one new entry here. The
// definition also turns the entry into the name's text: X(Tab) gives a constant Tab holding "Tab",
// so renaming an entry also changes the text that must match the input settings. An entry listed
// twice would define the same constant twice and fail to compile.
#define BF_INPUT_ACTION_NAMES(X) \
	X(AbortAction) X(BringToFront) X(BuildingPerimeterMassDrawingToolShortcut) X(BuildingSpineDrawingToolShortcut) \
	X(CopyShortcut) X(CrossSectionToolShortcut) X(CutShortcut) X(CycleAction) X(DeckPartitionToolShortcut) \
	X(DeckPolylineToolShortcut) X(DeleteSelected) X(Enter) X(EscapeAction) X(FirstPersonCameraMoveForward) \
	X(FirstPersonCameraMoveRight) X(FirstPersonCameraToggle) X(FramePartitionDrawToolShortcut) \
	X(FramePolyLineDrawToolShortcut) X(GuideToolShortcut) X(JoinToolShortcut) X(LoadProject) X(MeasureToolShortcut) \
	X(MirrorToolShortcut) X(ModelDisplayModeToggle) X(MoveBack) X(MoveDown) X(MoveForward) X(MoveLeft) X(MoveRight) \
	X(MoveToolShortcut) X(MoveUp) X(NewProject) X(OrbitCamera) X(OrthographicPanDown) X(OrthographicPanLeft) \
	X(OrthographicPanRight) X(OrthographicPanUp) X(PanCamera) X(PanCameraOrthographic) X(PasteShortcut) \
	X(PointEditToolShortcut) X(RedoAction) X(RotateLeft) X(RotateRight) X(RotateToolShortcut) X(SaveProject) \
	X(SaveProjectAs) X(ScaleToolShortcut) X(SelectAdditive) X(SelectExclusive) X(SelectToggle) X(SendToBack) X(Shift) \
	X(ShowRadialMenu) X(SplitToolShortcut) X(Tab) X(ToggleAxisLock) X(ToggleBetweenCrossSection) \
	X(ToggleConstraintMode) X(ToggleCornerView) X(ToggleDemoCameraMode) X(ToggleExtrude) X(ToggleFuseMode) \
	X(ToggleGridSnapMode) X(ToggleMoveAndCopy) X(ToggleOrthographic) X(ToggleReferenceAbove) X(ToggleReferenceBelow) \
	X(ToggleView) X(UndoAction) X(UndoViewport) X(WallCorridorDrawingToolShortcut) X(WallPartitionToolShortcut) \
	X(WallPolyLineDrawToolShortcut) X(ZoomCameraIn) X(ZoomCameraOut) X(ZoomSelected)

namespace BFInputActions
{
// Without extern, each including file would get its own default-constructed constants instead of
// sharing the ones defined in the source file.
#define BF_DECLARE_INPUT_ACTION(Action) extern const FName Action;
BF_INPUT_ACTION_NAMES(BF_DECLARE_INPUT_ACTION)
#undef BF_DECLARE_INPUT_ACTION

// Every action name, in the order of the list above.
std::span<const FName* const> GetAll();
}
