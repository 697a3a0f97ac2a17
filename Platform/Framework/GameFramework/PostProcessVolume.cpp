/*
 * Sets up an actor that does not tick and has a plain scene component as its root, and registers
 * both the actor and its settings struct for reflection.
 */
#include "Platform/Framework/GameFramework/PostProcessVolume.h"

#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Reflection/Registration.h"

APostProcessVolume::APostProcessVolume()
{
	PrimaryActorTick.bCanEverTick = false;
	// The actor creates no other component, so this one is there to give it a transform.
	SetRootComponent(CreateDefaultSubobject<USceneComponent>("Root"));
}

IMPLEMENT_CLASS(APostProcessVolume, "/Script/Engine")
{
	Class.Property("Settings", &ThisClass::Settings, CPF_Edit | CPF_BlueprintVisible);
	Class.Property("bUnbound", &ThisClass::bUnbound, CPF_Edit | CPF_BlueprintVisible);
}

// The struct is declared in another header but registered here; a new settings field needs its own
// line to be found by name.
IMPLEMENT_STRUCT(FPostProcessSettings, "/Script/Engine")
{
	Struct.Property("AmbientOcclusionIntensity", &ThisStruct::AmbientOcclusionIntensity);
	Struct.Property("AmbientOcclusionRadius", &ThisStruct::AmbientOcclusionRadius);
	Struct.Property("AmbientOcclusionPower", &ThisStruct::AmbientOcclusionPower);
	Struct.Property("AmbientOcclusionBias", &ThisStruct::AmbientOcclusionBias);
	Struct.Property("VignetteIntensity", &ThisStruct::VignetteIntensity);
	Struct.Property("WeightedBlendables", &ThisStruct::WeightedBlendables);
}
