#include "Source/Brackenfold/Tools/BFBaseDrawingTool.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/Keys/BFKeyedLineSegment.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

void UBFBaseDrawingTool::StartDrawingAt(const FVector2D& Point)
{
	(void)Point;
	BF_REPORT_FAILED_ASSERTION("Pure virtual not implemented (%s)", "UBFBaseDrawingTool::StartDrawingAt");
}

void UBFBaseDrawingTool::UpdateSnappedLineWidgets(const std::optional<FBFKeyedLineSegment>& Segment, const FVector2D& Point)
{
	(void)Segment;
	(void)Point;
}

void UBFBaseDrawingTool::SetWidgetEndPoints(UBFPolyLineData* Widget, const FVector2D& Start, const FVector2D& End)
{
	(void)Widget;
	(void)Start;
	(void)End;
}

IMPLEMENT_CLASS(UBFBaseDrawingTool, "/Script/Brackenfold")
{
	Class.Flags(CLASS_Abstract);
	Class.Interface<IBFAssemblyPlacingTool>();
	Class.Property("CurrentNode", &ThisClass::CurrentNode, CPF_Protected);
	Class.Property("bIsAxisLocked", &ThisClass::bIsAxisLocked, CPF_Protected);
	Class.Property("PrevLengthMeasureData", &ThisClass::PrevLengthMeasureData, CPF_Protected);
	Class.Property("AngleMeasureData", &ThisClass::AngleMeasureData, CPF_Protected);
	Class.Property("AxisInferencePoint", &ThisClass::AxisInferencePoint, CPF_Protected);
	Class.Property("SnappedLineStartWidget", &ThisClass::SnappedLineStartWidget, CPF_Protected);
	Class.Property("SnappedLineEndWidget", &ThisClass::SnappedLineEndWidget, CPF_Protected);
}
