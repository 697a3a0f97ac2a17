/*
 * Ties the component to one polyline and keeps its flash timing. SetPolyLine subscribes Flash to
 * the polyline's OnPing, so a ping arms the two flash timers. TickComponent runs the remaining
 * time down and then calls DrawPolyLine, which reads both timers for the blink.
 */
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

#include <algorithm>

UBFPolyLineRenderComponent::UBFPolyLineRenderComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

void UBFPolyLineRenderComponent::SetPolyLine(UBFPolyLineData* NewPolyLine)
{
	// Unbinding first means that setting the same polyline again leaves one binding, not two. Null
	// is accepted and just detaches the component.
	if (UBFPolyLineData* Old = PolyLineData.Get())
	{
		Old->OnPing.RemoveAll(this);
	}
	PolyLineData = NewPolyLine;
	if (NewPolyLine != nullptr)
	{
		NewPolyLine->OnPing.AddUObject(this, &ThisClass::Flash);
	}
}

void UBFPolyLineRenderComponent::Flash(float Duration)
{
	// Both fields start equal, so the share left starts at 1. A ping during a flash restarts it
	// instead of adding to it.
	FlashTimeRemaining = Duration;
	FlashDuration = Duration;
}

ABFPlayerControllerV2* UBFPolyLineRenderComponent::GetCachedPlayerController()
{
	// A failed lookup leaves the field null, so the next call tries again.
	if (CachedPlayerController == nullptr)
	{
		const UWorld* World = GetWorld();
		CachedPlayerController = World != nullptr ? Cast<ABFPlayerControllerV2>(World->GetFirstPlayerController()) : nullptr;
	}
	return CachedPlayerController.Get();
}

void UBFPolyLineRenderComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// The countdown runs before drawing, so this frame already shows the new share: a 0.5 s flash
	// after a 0.1 s tick draws at 0.4 / 0.5 = 0.8. The clamp stops the time at 0.
	FlashTimeRemaining = std::max(FlashTimeRemaining - DeltaTime, 0.0f);
	DrawPolyLine();
}

void UBFPolyLineRenderComponent::EndPlay(EEndPlayReason Reason)
{
	Super::EndPlay(Reason);
	UBFPolyLineData* PolyLine = PolyLineData.Get();
	if (Reason == EEndPlayReason::Destroyed && IsValid(PolyLine))
	{
		PolyLine->OnPing.RemoveAll(this);
	}
}

IMPLEMENT_CLASS(UBFPolyLineRenderComponent, "/Script/Brackenfold")
{
	Class.Property("DefaultPointRenderFlags", &ThisClass::DefaultPointRenderFlags);
	Class.Property("OverrideSelectionStateToRenderFlags", &ThisClass::OverrideSelectionStateToRenderFlags);
	Class.Property("OverrideSelectionStateToDrawPoints", &ThisClass::OverrideSelectionStateToDrawPoints);
	Class.Property("OverrideSelectionStateToDrawLines", &ThisClass::OverrideSelectionStateToDrawLines);
	Class.Property("Settings", &ThisClass::Settings);
	Class.Property("bEdgesAdaptiveThickness", &ThisClass::bEdgesAdaptiveThickness);
	Class.Property("bAxisBasedColor", &ThisClass::bAxisBasedColor);
	Class.Property("bDefaultDrawLines", &ThisClass::bDefaultDrawLines);
	Class.Property("bDefaultDrawPoints", &ThisClass::bDefaultDrawPoints);
	Class.Property("bDefaultDrawEdges", &ThisClass::bDefaultDrawEdges);
	Class.Property("PolyLineData", &ThisClass::PolyLineData, CPF_Protected);
	Class.Property("CachedPlayerController", &ThisClass::CachedPlayerController, CPF_Protected);
}
