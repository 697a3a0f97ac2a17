/*
 * Registers the sky light's intensity as an editable property with reflection.
 */
#include "Platform/Framework/Components/SkyLightComponent.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(USkyLightComponent, "/Script/Engine")
{
	Class.Property("Intensity", &ThisClass::Intensity, CPF_Edit | CPF_BlueprintVisible);
}
