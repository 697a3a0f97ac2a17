// UBFMeasureTool: places length and angle measures that stay in the project. A click sets the
// first point and a length measure whose end follows the cursor; the next click fixes it. Pressing
// there and dragging past the drag threshold turns it into an angle measure (press point, first
// point, cursor) that ends at the release.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Tools/BFBaseDragPlacementTool.h"

#include <array>
#include <vector>

class UBFInferencePoint;
class UBFPolyLineData;

class UBFMeasureTool : public UBFBaseDragPlacementTool
{
	DECLARE_CLASS(UBFMeasureTool, UBFBaseDragPlacementTool)

public:
	// Shows the tool as "Measure" and turns the overlays on.
	void StartUsingTool(const FBFCursorContext& Context) override;
	void HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState) override;
	EBFSelectionPlaneMode GetSelectionPlaneMode(bool bFocusIsLevel) const override
	{
		return bFocusIsLevel ? EBFSelectionPlaneMode::LevelBottom : EBFSelectionPlaneMode::Wysiwyg;
	}
	std::vector<EBFVisibilityLayerName> GetEditableLayers() const override { return {EBFVisibilityLayerName::Dimensions}; }
	// Deletes the open measure and leaves the tool.
	void BackOut() override;
	// The release: the first point, the second point, or the end of the angle.
	void EndDrag() override;

	// 0 never started, 1 waiting for a first point, 2 placing a length's second point, 3 placing an
	// angle's third point.
	int32 MeasureStage = 0;
	std::array<FVector2D, 3> MeasurePoints = {FVector2D(0.0, 0.0), FVector2D(0.0, 0.0), FVector2D(0.0, 0.0)};

	TObjectPtr<UBFPolyLineData> CurrentLengthMeasureData;
	TObjectPtr<UBFPolyLineData> CurrentAngleMeasureData;
	TObjectPtr<UBFInferencePoint> CurrentInferencePoint;

private:
	void StartAngleMeasure();
	// A measure polyline under the focus tip through the points (plan coordinates).
	UBFPolyLineData* CreateMeasure(const UClass* RoleClass, const std::vector<FVector2D>& Points);
	void MoveNode(UBFPolyLineData* Measure, int32 Index, const FVector2D& Point);
	// The plan point in the focused placeable's space.
	FVector2D ToPlaceableLocal(const FVector2D& Point) const;
	void PlaceInferencePoint(const FVector2D& Point);
	void RemoveInferencePoint();
};
