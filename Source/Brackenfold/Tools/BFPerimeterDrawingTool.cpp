#include "Source/Brackenfold/Tools/BFPerimeterDrawingTool.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

IMPLEMENT_CLASS(UBFPerimeterDrawingTool, "/Script/Brackenfold")
{
	Class.Property("NextLengthMeasureData", &ThisClass::NextLengthMeasureData, CPF_Protected | CPF_Transient);
}
