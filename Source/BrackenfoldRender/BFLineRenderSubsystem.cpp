/*
 * Ties the life of the view extension to that of its world. Initialize creates it for game worlds,
 * and Deinitialize removes the viewport's query binding and then drops this reference. The
 * subsystem owns the extension, which points back only weakly, so the two do not keep each other
 * alive.
 */
#include "Source/BrackenfoldRender/BFLineRenderSubsystem.h"

#include "Platform/Framework/Engine/GameInstance.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/BrackenfoldRender/BFLineRenderSceneViewExtension.h"

IMPLEMENT_CLASS(UBFLineRenderSubsystem, "/Script/BrackenfoldRender")
{
	Class.Config("Engine");
}

void UBFLineRenderSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
	const UWorld* World = GetWorld();
	// An extension that already exists is kept, so a repeated call does not register a second one.
	if (Extension || !World || !World->IsGameWorld())
	{
		return;
	}
	Extension = FSceneViewExtensions::NewExtension<FBFLineRenderSceneViewExtension>(this);
}

void UBFLineRenderSubsystem::Deinitialize()
{
	if (Extension)
	{
		const UWorld* World = GetWorld();
		UGameInstance* GameInstance = World ? World->GetGameInstance() : nullptr;
		if (auto* ViewportClient = Cast<UBFGameViewportClient>(GameInstance ? GameInstance->GetGameViewportClient() : nullptr))
		{
			// Unbinds only if the query belongs to this extension, leaving one bound by another
			// world in place. It must come before the reset below, which clears the pointer being
			// compared.
			if (ViewportClient->SelectionIdReader.IsBoundToObject(Extension.get()))
			{
				ViewportClient->SelectionIdReader.Unbind();
			}
		}
	}
	Extension.reset();
	Super::Deinitialize();
}
