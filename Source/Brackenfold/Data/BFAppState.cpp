/*
 * Registers the app state's fields with the reflection system under the names given here;
 * CameraViews alone is flagged transient, the platform's mark for properties left out of saved
 * data.
 */
#include "Source/Brackenfold/Data/BFAppState.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFAppState, "/Script/Brackenfold")
{
	Class.Property("LowestPriority", &ThisClass::LowestPriority);
	Class.Property("HighestPriority", &ThisClass::HighestPriority);
	Class.Property("CameraViews", &ThisClass::CameraViews, CPF_Transient);
	Class.Property("VisibilityStateOwner", &ThisClass::VisibilityStateOwner);
	Class.Property("ErrorList", &ThisClass::ErrorList);
	Class.Property("DefaultProjectSpaceType", &ThisClass::DefaultProjectSpaceType);
	Class.Property("CurrentSelection", &ThisClass::CurrentSelection);
}
