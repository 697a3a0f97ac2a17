/*
 * Holds the default key bindings as two constant tables and copies them, row by row, into the
 * input settings it is given. The action table pairs a key and its modifiers with an action; the
 * axis table pairs a key with a signed scale. An action or axis may have several rows, and a key
 * may serve several actions, so changing a shortcut means checking the other rows that use the
 * same key.
 */
#include "Source/Brackenfold/FSMStates/BFDefaultKeyMappings.h"

#include "Platform/Framework/Input/InputSettings.h"
#include "Source/Brackenfold/BFInputActionNames.h"

namespace
{
// Each modifier is its own bit, so rows can combine them with |. The enum is unscoped, which lets
// Ctrl | Shift initialise the unsigned field without a cast.
enum EModifier : unsigned
{
	NoModifier = 0,
	// This is the modifier bit; BFInputActions::Shift is an action of its own, bound below to both
	// shift keys.
	Shift = 1,
	Ctrl = 2,
	Alt = 4,
};

// A row refers to its action name instead of holding a copy, so the name must be constructed by
// the time AddTo reads it.
struct FActionKey
{
	const FName& Action;
	const char* Key;
	// Rows that leave this out ask for no modifier: plain Z is ZoomSelected, while Z with Ctrl,
	// Ctrl and Shift, or Alt belongs to other actions.
	unsigned Modifiers = NoModifier;
};

struct FAxisKey
{
	const FName& Axis;
	const char* Key;
	// The sign gives the direction, so two opposite keys can drive one axis.
	float Scale;
};

// Orbit and the orthographic pan share their keys: an orbit asked for in a plan view turns into a
// pan that ends when those keys are let go.
const FActionKey ActionKeys[] = {
	{BFInputActions::UndoAction, "Z", Ctrl},
	{BFInputActions::RedoAction, "Y", Ctrl},
	{BFInputActions::RedoAction, "Z", Ctrl | Shift},
	{BFInputActions::OrbitCamera, "MiddleMouseButton"},
	{BFInputActions::OrbitCamera, "LeftMouseButton", Alt},
	{BFInputActions::PanCameraOrthographic, "MiddleMouseButton"},
	{BFInputActions::PanCameraOrthographic, "LeftMouseButton", Alt},
	{BFInputActions::PanCamera, "MiddleMouseButton", Shift},
	{BFInputActions::ToggleView, "V"},
	{BFInputActions::FirstPersonCameraToggle, "F"},
	{BFInputActions::ModelDisplayModeToggle, "B"},
	{BFInputActions::OrthographicPanUp, "Up"},
	{BFInputActions::OrthographicPanDown, "Down"},
	{BFInputActions::OrthographicPanLeft, "Left"},
	{BFInputActions::OrthographicPanRight, "Right"},
	{BFInputActions::ZoomCameraIn, "MouseScrollUp"},
	{BFInputActions::ZoomCameraOut, "MouseScrollDown"},
	{BFInputActions::NewProject, "N", Ctrl},
	{BFInputActions::SaveProject, "S", Ctrl},
	{BFInputActions::SaveProjectAs, "S", Ctrl | Shift},
	{BFInputActions::LoadProject, "O", Ctrl},
	{BFInputActions::ToggleReferenceAbove, "PageUp"},
	{BFInputActions::ToggleReferenceBelow, "PageDown"},
	{BFInputActions::ToggleGridSnapMode, "G"},
	{BFInputActions::MoveForward, "NumPadEight"},
	{BFInputActions::MoveBack, "NumPadTwo"},
	{BFInputActions::MoveRight, "NumPadSix"},
	{BFInputActions::MoveLeft, "NumPadFour"},
	{BFInputActions::MoveUp, "NumPadNine"},
	{BFInputActions::MoveDown, "NumPadThree"},
	{BFInputActions::RotateLeft, "NumPadSeven"},
	{BFInputActions::RotateRight, "NumPadOne"},
	{BFInputActions::ToggleDemoCameraMode, "D", Ctrl | Alt},
	{BFInputActions::ToggleCornerView, "NumPadFive"},
	{BFInputActions::ToggleOrthographic, "NumPadZero"},
	{BFInputActions::UndoViewport, "Z", Alt},
	{BFInputActions::ZoomSelected, "Z"},
	{BFInputActions::SelectExclusive, "LeftMouseButton"},
	{BFInputActions::SelectAdditive, "LeftMouseButton", Shift},
	{BFInputActions::SelectToggle, "LeftMouseButton", Ctrl},
	{BFInputActions::ShowRadialMenu, "RightMouseButton"},
	{BFInputActions::DeleteSelected, "Delete"},
	{BFInputActions::CopyShortcut, "C", Ctrl},
	{BFInputActions::CutShortcut, "X", Ctrl},
	{BFInputActions::PasteShortcut, "V", Ctrl},
	{BFInputActions::BringToFront, "RightBracket", Ctrl},
	{BFInputActions::SendToBack, "LeftBracket", Ctrl},
	{BFInputActions::ToggleFuseMode, "F", Ctrl},
	{BFInputActions::MoveToolShortcut, "M"},
	{BFInputActions::RotateToolShortcut, "R"},
	{BFInputActions::ScaleToolShortcut, "S"},
	{BFInputActions::MirrorToolShortcut, "M", Shift},
	{BFInputActions::BuildingSpineDrawingToolShortcut, "B", Shift},
	{BFInputActions::BuildingPerimeterMassDrawingToolShortcut, "P", Shift},
	{BFInputActions::PointEditToolShortcut, "E"},
	{BFInputActions::WallPartitionToolShortcut, "W", Shift},
	{BFInputActions::WallCorridorDrawingToolShortcut, "C", Shift},
	{BFInputActions::CrossSectionToolShortcut, "X"},
	{BFInputActions::MeasureToolShortcut, "D", Shift},
	{BFInputActions::WallPolyLineDrawToolShortcut, "W"},
	{BFInputActions::FramePolyLineDrawToolShortcut, "F", Shift},
	{BFInputActions::FramePartitionDrawToolShortcut, "F", Ctrl | Shift},
	{BFInputActions::GuideToolShortcut, "H"},
	{BFInputActions::DeckPartitionToolShortcut, "D", Ctrl | Shift},
	{BFInputActions::DeckPolylineToolShortcut, "K", Shift},
	{BFInputActions::SplitToolShortcut, "K"},
	{BFInputActions::JoinToolShortcut, "J"},
	{BFInputActions::Enter, "Enter"},
	{BFInputActions::Tab, "Tab"},
	{BFInputActions::AbortAction, "BackSpace"},
	{BFInputActions::EscapeAction, "Escape"},
	{BFInputActions::CycleAction, "SpaceBar"},
	{BFInputActions::Shift, "LeftShift"},
	{BFInputActions::Shift, "RightShift"},
	{BFInputActions::ToggleExtrude, "E", Ctrl},
	{BFInputActions::ToggleConstraintMode, "C"},
	{BFInputActions::ToggleAxisLock, "L"},
	{BFInputActions::ToggleMoveAndCopy, "LeftControl"},
	{BFInputActions::ToggleBetweenCrossSection, "N"},
};

// W and S also appear without modifiers in the action table, for the wall polyline and scale
// tools. Neither table says which use applies; that has to be settled where the input is handled.
const FAxisKey AxisKeys[] = {
	{BFInputActions::FirstPersonCameraMoveForward, "W", 1.0f},
	{BFInputActions::FirstPersonCameraMoveForward, "S", -1.0f},
	{BFInputActions::FirstPersonCameraMoveRight, "D", 1.0f},
	{BFInputActions::FirstPersonCameraMoveRight, "A", -1.0f},
};
}

namespace BFDefaultKeyMappings
{
// Only adds to the settings: mappings already there are not cleared here.
void AddTo(UInputSettings& Settings)
{
	for (const FActionKey& Entry : ActionKeys)
	{
		FInputActionKeyMapping Mapping;
		Mapping.ActionName = Entry.Action;
		// The key is given as text, so the compiler does not catch a misspelled key name.
		Mapping.Key = FKey(Entry.Key);
		// Ctrl | Shift is 3: 3 & 1 and 3 & 2 are non-zero and 3 & 4 is 0, so redo on Z asks for
		// Shift and Ctrl but not Alt.
		Mapping.bShift = (Entry.Modifiers & Shift) != 0;
		Mapping.bCtrl = (Entry.Modifiers & Ctrl) != 0;
		Mapping.bAlt = (Entry.Modifiers & Alt) != 0;
		Settings.AddActionMapping(Mapping);
	}
	for (const FAxisKey& Entry : AxisKeys)
	{
		FInputAxisKeyMapping Mapping;
		Mapping.AxisName = Entry.Axis;
		Mapping.Key = FKey(Entry.Key);
		// Passed on with its sign: W gives the forward axis 1 and S gives it -1.
		Mapping.Scale = Entry.Scale;
		Settings.AddAxisMapping(Mapping);
	}
}
}
