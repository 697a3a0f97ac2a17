// A world's instance of a material parameter collection: defaults until set, only the
// collection's own parameters, one instance per collection made with the world or added later.
#include "Platform/Framework/Engine/MaterialParameterCollection.h"
#include "Platform/Framework/Engine/MaterialParameterCollectionInstance.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
UMaterialParameterCollection* MakeCollection()
{
	auto* Collection = NewObject<UMaterialParameterCollection>();
	Collection->ScalarParameters = {{"Width", 13.0f}};
	Collection->VectorParameters = {{"Direction", FLinearColor(0.0f, 1.0f, 0.0f, 1.0f)}};
	return Collection;
}
}

TEST(MaterialParameterCollection, AnInstanceReadsDefaultsUntilSetAndKnowsOnlyItsCollectionsParameters)
{
	UMaterialParameterCollection* Collection = MakeCollection();
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, nullptr);
	UMaterialParameterCollectionInstance* Instance = World->GetParameterCollectionInstance(Collection);
	ASSERT_NE(Instance, nullptr) << "a collection that exists when the world is made gets its instance";
	EXPECT_EQ(World->AddParameterCollectionInstance(Collection), Instance);

	float Width = 0.0f;
	ASSERT_TRUE(Instance->GetScalarParameterValue("width", Width)) << "names compare without letter case";
	EXPECT_EQ(Width, 13.0f);
	EXPECT_TRUE(Instance->SetScalarParameterValue("Width", 4.0f));
	ASSERT_TRUE(Instance->GetScalarParameterValue("Width", Width));
	EXPECT_EQ(Width, 4.0f);
	FLinearColor Direction;
	EXPECT_TRUE(Instance->SetVectorParameterValue("Direction", FLinearColor(1.0f, 0.0f, 0.0f, 1.0f)));
	ASSERT_TRUE(Instance->GetVectorParameterValue("Direction", Direction));
	EXPECT_EQ(Direction, FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));

	// Unknown names and the wrong kind change nothing.
	EXPECT_FALSE(Instance->SetScalarParameterValue("Direction", 1.0f));
	EXPECT_FALSE(Instance->SetVectorParameterValue("Width", FLinearColor()));
	EXPECT_FALSE(Instance->SetScalarParameterValue("Missing", 1.0f));
	EXPECT_FALSE(Instance->GetScalarParameterValue("Missing", Width));
	EXPECT_EQ(Width, 4.0f);

	// A collection made later has no instance until it is added; none for no collection.
	UMaterialParameterCollection* Later = MakeCollection();
	EXPECT_EQ(World->GetParameterCollectionInstance(Later), nullptr);
	UMaterialParameterCollectionInstance* Added = World->AddParameterCollectionInstance(Later);
	ASSERT_NE(Added, nullptr);
	EXPECT_NE(Added, Instance);
	EXPECT_EQ(World->GetParameterCollectionInstance(Later), Added);
	EXPECT_EQ(World->AddParameterCollectionInstance(nullptr), nullptr);
	EXPECT_EQ(World->GetParameterCollectionInstance(nullptr), nullptr);
	World->DestroyWorld();
}
