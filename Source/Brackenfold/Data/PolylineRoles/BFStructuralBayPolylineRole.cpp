#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFStructuralBayPolylineRole, "/Script/Brackenfold")
{
	Class.Property("ColumnOrientationIndex", &ThisClass::ColumnOrientationIndex);
	Class.Property("BayHeading", &ThisClass::BayHeading);
	Class.Property("Assembly", &ThisClass::Assembly, CPF_NativeAccessSpecifierPrivate);
}
