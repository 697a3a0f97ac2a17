/*
 * Registers the light's intensity and shadow amount with reflection, both flagged as editable and
 * visible to Blueprints.
 */
#include "Platform/Framework/Components/DirectionalLightComponent.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UDirectionalLightComponent, "/Script/Engine")
{
	Class.Property("Intensity", &ThisClass::Intensity, CPF_Edit | CPF_BlueprintVisible);
	Class.Property("ShadowAmount", &ThisClass::ShadowAmount, CPF_Edit | CPF_BlueprintVisible);
}
