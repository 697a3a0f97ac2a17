/*
 * Delivers encoded assets through the router and checks where they end up. The project's table of
 * asset types, not the content, decides between the image cache, the mesh cache and ignoring the
 * asset. A second test calls the step that follows a garbage collection and checks which textures
 * survive it. Both caches are kept alive by hand for the length of a test.
 */
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFAssetDeliveryRouter.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFImageAssetCache.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubGltfAssetGet.h"
#include "tests/Source/Brackenfold/Services/Support/ServicesTestOwner.h"
#include "tests/Source/Brackenfold/Services/Support/TestAssets.h"

#include <gtest/gtest.h>

namespace
{
struct FAssetDeliveryRouterTest : testing::Test
{
	FBFServicesTestOwner Setting;
	// The fixture is a plain struct, so the garbage collector does not see these pointers. The
	// constructor roots both caches and the destructor releases them.
	UBFImageAssetCache* Images = NewObject<UBFImageAssetCache>();
	UBFMeshAssetCache* Meshes = NewObject<UBFMeshAssetCache>();

	FAssetDeliveryRouterTest()
	{
		Images->AddToRoot();
		Meshes->AddToRoot();
	}
	~FAssetDeliveryRouterTest() override
	{
		Images->RemoveFromRoot();
		Meshes->RemoveFromRoot();
	}

	EBFAssetDeliveryRoute Deliver(const FGuid& AssetId, const std::string& EncodedAsset)
	{
		const EBFAssetDeliveryRoute Route =
			FBFAssetDeliveryRouter::HandleAssetFulfillment(Setting.Project(), FBFLocalhubGltfAssetGet::Of(AssetId, EncodedAsset), Images, Meshes);
		// Runs the work queued for the game thread before returning, so a test can look into the
		// caches right after a delivery. The route is already known before that.
		FBFServicesTestOwner::PumpGameThread();
		return Route;
	}
};

TEST_F(FAssetDeliveryRouterTest, TheProjectsAssetTypesChooseTheCache)
{
	const FGuid Image = FGuid::NewGuid();
	const FGuid Mesh = FGuid::NewGuid();
	const FGuid Other = FGuid::NewGuid();
	const FGuid Unknown = FGuid::NewGuid();
	// Three ids get a type and the fourth is left out on purpose, to show that an asset unknown to
	// the project is ignored like one of type Other.
	Setting.Project()->ProjectAssetTypes.Add(Image, EBFProjectAssetType::Image);
	Setting.Project()->ProjectAssetTypes.Add(Mesh, EBFProjectAssetType::Mesh);
	Setting.Project()->ProjectAssetTypes.Add(Other, EBFProjectAssetType::Other);
	const std::string Png = BFTestAssets::ToDataUrl("image/png", BFTestAssets::MakePng(1, 1, {1, 2, 3, 255}));
	const std::string Glb = BFTestAssets::ToDataUrl("model/gltf-binary", BFTestAssets::MakeTriangleGlb());

	EXPECT_EQ(Deliver(Image, Png), EBFAssetDeliveryRoute::ImageCache);
	EXPECT_EQ(Deliver(Mesh, Glb), EBFAssetDeliveryRoute::MeshCache);
	// The same data that the mesh cache has just accepted, so the refusal comes from the asset's
	// type and not from its content. The line below does the same with the image.
	EXPECT_EQ(Deliver(Other, Glb), EBFAssetDeliveryRoute::Ignored);
	EXPECT_EQ(Deliver(Unknown, Png), EBFAssetDeliveryRoute::Ignored);

	EXPECT_NE(Images->GetOrRequestTexture(Image), nullptr);
	ASSERT_NE(Meshes->FindCachedMesh(Mesh), nullptr);
	// The lookup gives a pointer to the cache's entry, and the entry may be empty. The line above
	// checks that there is one, this line that it holds a mesh.
	EXPECT_NE(Meshes->FindCachedMesh(Mesh)->Get(), nullptr);
	EXPECT_EQ(Meshes->FindCachedMesh(Other), nullptr);
	EXPECT_EQ(Images->GetOrRequestTexture(Unknown), nullptr);
	EXPECT_EQ(Meshes->FindCachedMesh(Image), nullptr) << "an image never reaches the mesh cache";
}

TEST_F(FAssetDeliveryRouterTest, AfterACollectionUnusedTexturesGoAndMeshesAreNotReloaded)
{
	const FGuid Shown = FGuid::NewGuid();
	const FGuid Unused = FGuid::NewGuid();
	Setting.Project()->ProjectAssetTypes.Add(Shown, EBFProjectAssetType::Image);
	Setting.Project()->ProjectAssetTypes.Add(Unused, EBFProjectAssetType::Image);
	// The underlay image is what makes the first texture count as used. No object in this test
	// refers to the second id.
	NewObject<UBFReferenceUnderlayImageData>(Setting.Project())->ImageAsssetId = Shown;
	const std::string Png = BFTestAssets::ToDataUrl("image/png", BFTestAssets::MakePng(1, 1, {1, 2, 3, 255}));
	Deliver(Shown, Png);
	Deliver(Unused, Png);
	int32 Reloads = 0;
	// Bound after both deliveries, so the count covers the cleanup alone.
	Meshes->OnAssetReload.AddLambda([&Reloads] { ++Reloads; });

	// Called directly, so the test does not depend on when a collection really runs.
	FBFAssetDeliveryRouter::HandlePostGarbageCollect(Setting.Project(), Images);
	EXPECT_NE(Images->GetOrRequestTexture(Shown), nullptr);
	EXPECT_EQ(Images->GetOrRequestTexture(Unused), nullptr);
	EXPECT_EQ(Reloads, 0);
}
}
