/*
 * Builds the cross-section parameter names once, during static initialisation, so that users share
 * them instead of making them from text.
 */
#include "Source/Brackenfold/BFFixedNames.h"

namespace BFFixedNames
{
// The header's extern declarations give these constants external linkage; a namespace-scope const
// without one would stay local to this file.
const FName CrossSectionEnabled("CrossSectionEnabled");
const FName CrossSectionPlaneNormal("CrossSectionPlaneNormal");
const FName CrossSectionPlaneOrigin("CrossSectionPlaneOrigin");
const FName CrossSectionIntersectionDistanceFromPlane("CrossSectionIntersectionDistanceFromPlane");
}
