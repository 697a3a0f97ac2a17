// ABFCalculatedDeckActor: draws the decks calculated for a level.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFLineBasedDataVizActor.h"

class ABFPlayerControllerV2;
class UBFBaseDataObject;
class UBFLevelData;

class ABFCalculatedDeckActor : public ABFLineBasedDataVizActor
{
	DECLARE_CLASS(ABFCalculatedDeckActor, ABFLineBasedDataVizActor)

public:
	UBFBaseDataObject* GetData() const override;

	TObjectPtr<UBFLevelData> LevelData;

protected:
	TObjectPtr<ABFPlayerControllerV2> PlayerController;
};
