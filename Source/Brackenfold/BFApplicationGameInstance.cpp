/*
 * Adds two things to the base game instance: the widget class for the full-screen page, chosen at
 * construction, and the render settings actor, placed once the base start has run and if there is
 * a world.
 */
#include "Source/Brackenfold/BFApplicationGameInstance.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFApplicationRenderSettingsActor.h"
#include "Source/Brackenfold/UI/BFApplicationEmbedWebWidget.h"

UBFApplicationGameInstance::UBFApplicationGameInstance() { FullScreenHTMLUIClass = UBFApplicationEmbedWebWidget::StaticClass(); }

void UBFApplicationGameInstance::OnStart()
{
	Super::OnStart();
	if (UWorld* World = GetWorld())
	{
		ABFApplicationRenderSettingsActor::PlaceIn(*World);
	}
}

IMPLEMENT_CLASS(UBFApplicationGameInstance, "/Script/Brackenfold") {}
