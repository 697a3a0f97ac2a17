// ABFCalculatedStructuralPlanActor: draws the framing plan of the focused level in plan view every
// frame: column squares, beams as pairs of parallel lines, topping outlines and wall lines, each in
// its theme line style. Its mesh is never shown.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFFocusableDataVizActor.h"

class ABFPlayerControllerV2;
class UBFBaseDataObject;
class UBFLevelData;

class ABFCalculatedStructuralPlanActor : public ABFFocusableDataVizActor
{
	DECLARE_CLASS(ABFCalculatedStructuralPlanActor, ABFFocusableDataVizActor)

public:
	void PostInitializeComponents() override;
	void Tick(float DeltaSeconds) override;
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override { return nullptr; }
	// Never shows its mesh: its tick draws the plan.
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;

	ABFPlayerControllerV2* GetPlayerController();

	TObjectPtr<UBFLevelData> LevelData;

private:
	TObjectPtr<ABFPlayerControllerV2> PlayerController;
};
