#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSpaceDataActor.h"
#include "Source/Brackenfold/Data/BFTuneables.h"

#include <gtest/gtest.h>

namespace
{
TEST(Tuneables, ActorClassesDrawOnTheirLayers)
{
	const UBFTuneables* Tuneables = NewObject<UBFTuneables>();
	const TMap<TSubclassOf<ABFBaseDataVizActor>, FBFLayerSet>& Layers = Tuneables->ActorToVisibilityLayer;
	ASSERT_EQ(Layers.Num(), 11);
	const FBFLayerSet* PolyLine = Layers.Find(ABFPolyLineActor::StaticClass());
	ASSERT_NE(PolyLine, nullptr);
	EXPECT_EQ(PolyLine->Layers, (std::vector<EBFVisibilityLayerName>{EBFVisibilityLayerName::Program, EBFVisibilityLayerName::StructuralSkeleton}));
	int32 SingleLayerClasses = 0;
	for (const auto& [ActorClass, Set] : Layers)
	{
		SingleLayerClasses += Set.Layers.size() == 1 ? 1 : 0;
	}
	EXPECT_EQ(SingleLayerClasses, 10);
	EXPECT_EQ(Layers.Find(ABFSpaceDataActor::StaticClass())->Layers, std::vector<EBFVisibilityLayerName>{EBFVisibilityLayerName::Program});
}
}
