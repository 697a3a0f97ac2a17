#include "Source/Brackenfold/Frameworks/Style/BFCommonRenderGlobals.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFCommonRenderGlobals, "/Script/Brackenfold")
{
	Class.Property("bUseIsolationFocus", &ThisClass::bUseIsolationFocus);
}
