/*
 * Registers the angle measure role for reflection and exposes its one measured value, with
 * metadata that names it and gives its unit as an angle.
 */
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"

IMPLEMENT_CLASS(UBFAngleMeasurePolylineRole, "/Script/Brackenfold")
{
	Class.Property("Angle", &ThisClass::Angle, BFPropertyMarkers::Exposed | BFPropertyMarkers::HasDescriptor)
		.Meta("DisplayName", "Angle")
		.Meta("Descriptor", "Unit=Angle");
}
