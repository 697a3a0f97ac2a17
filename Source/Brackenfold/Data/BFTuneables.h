// UBFTuneables: the application's tuning values, one data asset: here the visibility layers each
// data-visualisation actor class draws on.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Framework/Engine/DataAsset.h"
#include "Platform/Object/Pointers/SubclassOf.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"
#include "Source/Brackenfold/Data/Structures/BFLayerSet.h"

class UBFTuneables : public UDataAsset
{
	DECLARE_CLASS(UBFTuneables, UDataAsset)

public:
	UBFTuneables();

	TMap<TSubclassOf<ABFBaseDataVizActor>, FBFLayerSet> ActorToVisibilityLayer;
};
