// The steps the move, rotate, scale and mirror tools share: the selection they work on, the undo
// step of a gesture, the keyboard focus back to the viewport after typed input, the measure
// overlays, and taking an inference point off the canvas.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

#include <memory>
#include <string_view>
#include <vector>

class FBFOverlayManager;
class UBFFocusableDataObject;
class UBFInferencePoint;
class UBFPolyLineData;
struct FBFPlanePoint;
class UBFKeyPlanData;
class UBFTool;
class UClass;

namespace BFTransformOperationSteps
{
// The selected keys within the focus chain and visible under the current visibility state.
[[nodiscard]] std::vector<FBFSelectionKey> GetSelectedKeysInFocus(const UBFTool& Tool);
// The focusable nearest the key's main object, along its hierarchy, whose canvas items hold the polyline.
[[nodiscard]] UBFFocusableDataObject* FindCanvasOwner(const FBFSelectionKey& Key, const UBFPolyLineData* Polyline);
// The key plan of the level nearest the tip of the focus chain; null without a level in it.
[[nodiscard]] UBFKeyPlanData* GetNearestLevelKeyPlan(const UBFTool& Tool);
// "<Verb> <Count> selected objects" recorded before the gesture, the redo stack cleared.
void SaveGestureStep(const UBFTool& Tool, std::string_view Verb, int32 Count, UClass* ToolClass);
// The keyboard user's focus back on the game viewport.
void ReturnKeyboardFocus();
[[nodiscard]] std::shared_ptr<FBFOverlayManager> GetOverlayManager();
// The point leaves the tools manager's snap registry, then the canvas.
void RemoveInferencePoint(const UBFTool& Tool, UBFInferencePoint* Point);

// While a gesture transforms: the selection is neither snapped to nor hovered, nodes come first,
// inference points may be made.
void BeginTransforming(UBFTool& Tool);
// The flags of BeginTransforming cleared and both ignored sets emptied.
void EndTransforming(UBFTool& Tool);
// A measure polyline of the role under the focus tip, ignored, at the height of the local origin,
// with its nodes at the points (local space); null where the focus tip takes no annotations.
UBFPolyLineData* CreateMeasure(UBFTool& Tool, const UClass* RoleClass, std::string_view Name, const FBFPlanePoint& LocalOrigin,
	const std::vector<FVector2D>& NodePoints);
// The measure's node at the canvas point, in the focused placeable's local space, inside the
// current event context or one of the name.
void SetMeasureNode(const UBFTool& Tool, const UBFPolyLineData* Measure, size_t Index, const FBFPlanePoint& CanvasPoint,
	std::string_view ContextName);
}
