#include "Source/Brackenfold/Tools/BFBaseDragPlacementTool.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"

IMPLEMENT_CLASS(UBFBaseDragPlacementTool, "/Script/Brackenfold")
{
	Class.Flags(CLASS_Abstract);
	Class.Property("PreviewDataObject", &ThisClass::PreviewDataObject, CPF_Protected | CPF_Transient);
	Class.Property("BaseInferencePoint", &ThisClass::BaseInferencePoint, CPF_Protected | CPF_Transient);
	Class.Property("DragKeyPlan", &ThisClass::DragKeyPlan, CPF_Protected | CPF_Transient);
}
