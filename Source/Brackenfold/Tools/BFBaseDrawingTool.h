// UBFBaseDrawingTool: the base of the polyline drawing tools: the node under the cursor, the measure widgets and
// what the user typed into them, the axis lock and the assembly drawn.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Tools/BFAssemblyPlacingTool.h"
#include "Source/Brackenfold/Tools/BFTool.h"

#include <optional>

struct FBFKeyedLineSegment;
class UBFInferencePoint;
class UBFNodeData;
class UBFPolyLineData;

class UBFBaseDrawingTool : public UBFTool, public IBFAssemblyPlacingTool
{
	DECLARE_CLASS(UBFBaseDrawingTool, UBFTool)

public:
	std::optional<EBFAssemblyType> GetAssemblyType() const override { return AssemblyType; }

	// The select input was pressed.
	virtual void HandleClick() {}
	// Puts the first nodes of a new drawing; every drawing tool brings its own.
	virtual void StartDrawingAt(const FVector2D& Point);
	// Asks the owning state for a new drawable.
	virtual void SetStartPoint() {}
	// Commits the preview node and starts the next one.
	virtual void SetEndPoint() {}
	// The length and angle widgets after the cursor moved to the canvas point.
	virtual void UpdateMeasureWidgets(const FVector2D& Point) { (void)Point; }
	virtual void UpdateAngleWidget(UBFPolyLineData* Widget, const FVector2D& Point)
	{
		(void)Widget;
		(void)Point;
	}
	virtual void UpdateLengthWidget(UBFPolyLineData* Widget, const FVector2D& Point)
	{
		(void)Widget;
		(void)Point;
	}
	// The widgets along a hovered edge before drawing starts.
	virtual void UpdateIdleHover() {}
	virtual void UpdateSnappedLineWidgets(const std::optional<FBFKeyedLineSegment>& Segment, const FVector2D& Point);
	virtual void SetWidgetEndPoints(UBFPolyLineData* Widget, const FVector2D& Start, const FVector2D& End);
	// Whether the preview may sit at the canvas point.
	virtual bool CanPlacePoint(const FVector2D& Point) const
	{
		(void)Point;
		return true;
	}

	std::optional<EBFAssemblyType> AssemblyType;
	FTransform DrawingTransform = FTransform::Identity;
	// Typed into the length widget, the angle widget and the two widgets along a hovered edge.
	bool bLengthConstraintActive = false;
	float LengthConstraint = 10000.0f;
	bool bAngleConstraintActive = false;
	float AngleConstraint = 180.0f;
	bool bSnapStartDistanceSet = false;
	float SnapStartDistance = 10000.0f;
	bool bSnapEndDistanceSet = false;
	float SnapEndDistance = 10000.0f;

protected:
	TObjectPtr<UBFNodeData> CurrentNode;
	bool bIsAxisLocked = false;
	TObjectPtr<UBFPolyLineData> PrevLengthMeasureData;
	TObjectPtr<UBFPolyLineData> AngleMeasureData;
	TObjectPtr<UBFInferencePoint> AxisInferencePoint;
	TObjectPtr<UBFPolyLineData> SnappedLineStartWidget;
	TObjectPtr<UBFPolyLineData> SnappedLineEndWidget;
};
