// ABFCalculatedStructuralPlanActor: draws the structural plan calculated for a level.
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
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override { return nullptr; }
	// Never shows its mesh: its tick draws the plan.
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;

	TObjectPtr<UBFLevelData> LevelData;

private:
	TObjectPtr<ABFPlayerControllerV2> PlayerController;
};
