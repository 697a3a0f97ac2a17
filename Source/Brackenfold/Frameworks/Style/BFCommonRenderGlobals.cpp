/*
 * Returns the theme's isolated fade colour while bUseIsolationFocus is set, otherwise a colour
 * with all channels zero, and registers that flag for reflection.
 */
#include "Source/Brackenfold/Frameworks/Style/BFCommonRenderGlobals.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"

FLinearColor UBFCommonRenderGlobals::GetIsolatedFadeColor(const FBFTheme& Theme) const
{
	return bUseIsolationFocus ? Theme.IsolatedFadeColor : FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
}

IMPLEMENT_CLASS(UBFCommonRenderGlobals, "/Script/Brackenfold")
{
	Class.Property("bUseIsolationFocus", &ThisClass::bUseIsolationFocus);
}
