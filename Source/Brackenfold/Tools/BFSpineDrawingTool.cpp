#include "Source/Brackenfold/Tools/BFSpineDrawingTool.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFNodeData.h"

IMPLEMENT_CLASS(UBFSpineDrawingTool, "/Script/Brackenfold")
{
	Class.Property("SpineNodes", &ThisClass::SpineNodes, CPF_Protected | CPF_Transient);
}
