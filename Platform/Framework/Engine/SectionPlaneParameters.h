// The names under which the surface materials read the plane that cuts the model, from the world's
// instance of the application's global material parameter collection: the cut is on while
// "CrossSectionEnabled" is above 0.5; what lies behind the plane through "CrossSectionPlaneOrigin"
// (against "CrossSectionPlaneNormal") is not drawn, and what lies within
// "CrossSectionIntersectionDistanceFromPlane" in front of it is highlighted.
#pragma once

#include "Platform/Core/String/Name.h"

namespace SectionPlaneParameters
{
	inline const FName Enabled{"CrossSectionEnabled"};
	inline const FName PlaneNormal{"CrossSectionPlaneNormal"};
	inline const FName PlaneOrigin{"CrossSectionPlaneOrigin"};
	inline const FName IntersectionDistance{"CrossSectionIntersectionDistanceFromPlane"};
} // namespace SectionPlaneParameters
