/*
 * Follows a mesh asset through its cache: a request either is answered from the cache or waits for
 * a delivery, a delivery is decoded and imported as glTF, and the requesters hear the mesh or, on
 * failure, null. The fixture plays the page by handing over encoded assets and pumping the game
 * thread, and requesters record what they hear in vectors. One parser test at the end works
 * without the cache. Import tests build small models by hand so that vertices and indices can be
 * checked number by number.
 */
#include "Platform/Json/Base64.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Plugins/glTFRuntime/glTFRuntimeParser.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubGltfAssetGet.h"
#include "tests/Source/Brackenfold/Services/Support/ServicesTestOwner.h"
#include "tests/Source/Brackenfold/Services/Support/TestAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// One call of a requester's callback; a null Mesh means the import failed. The defaulted
// comparison lets tests compare whole lists, which checks number, order and content together.
struct FHeard
{
	UStaticMesh* Mesh;
	FGuid AssetId;

	friend bool operator==(const FHeard&, const FHeard&) = default;
};

struct FMeshAssetCacheTest : testing::Test
{
	FBFServicesTestOwner Setting;
	UBFMeshAssetCache* Cache = NewObject<UBFMeshAssetCache>();
	const FGuid Asset = FGuid::NewGuid();

	// Rooted for the length of a test, as the plain pointer in the fixture would not protect the
	// cache from garbage collection.
	FMeshAssetCacheTest() { Cache->AddToRoot(); }
	~FMeshAssetCacheTest() override { Cache->RemoveFromRoot(); }

	// A requester object whose callback records what it hears.
	FBFMeshRequestDelegate Requester(UObject* Owner, std::vector<FHeard>& Heard)
	{
		// Bound weakly to Owner, so the callback does not run once Owner is gone. Heard is held by
		// reference and has to outlive the deliveries of the test.
		return FBFMeshRequestDelegate::CreateWeakLambda(
			Owner, [&Heard](UStaticMesh* Mesh, const FGuid& AssetId) { Heard.push_back({Mesh, AssetId}); });
	}

	void Deliver(const std::string& EncodedAsset)
	{
		Cache->FulfillMeshAssetRequest(FBFLocalhubGltfAssetGet::Of(Asset, EncodedAsset));
		FBFServicesTestOwner::PumpGameThread();
	}
	void DeliverGlb(float Size = 1.0f) { Deliver(BFTestAssets::ToDataUrl("model/gltf-binary", BFTestAssets::MakeTriangleGlb(Size))); }

	// Gives null both when there is no entry and when the entry holds no mesh.
	UStaticMesh* CachedMesh() const
	{
		const TObjectPtr<UStaticMesh>* Mesh = Cache->FindCachedMesh(Asset);
		return Mesh != nullptr ? Mesh->Get() : nullptr;
	}
};

TEST_F(FMeshAssetCacheTest, TheModesOfARequestForACachedAsset)
{
	DeliverGlb();
	ASSERT_NE(CachedMesh(), nullptr);
	// Starts from an empty queue, so that the checks below see the requests of this test's own
	// calls.
	Setting.Queue().TakeAssetRequests();
	UObject* Owner = NewObject<UObject>();

	std::vector<FHeard> Heard;
	EXPECT_TRUE(Cache->RequestMesh(Asset, Requester(Owner, Heard), 0));
	EXPECT_EQ(Heard, (std::vector<FHeard>{{CachedMesh(), Asset}})) << "mode 0: answered inside the call";
	EXPECT_TRUE(Setting.Queue().TakeAssetRequests().AssetIds.empty());

	struct FCase
	{
		uint8 Mode;
		bool bReload;
	};
	// Mode 1 asks the page with the reload flag and mode 2 without it. A value beyond those, here
	// 200, behaves like 2. None of them is answered from the cache although the mesh is there.
	for (const FCase Case : {FCase{1, true}, FCase{2, false}, FCase{200, false}})
	{
		SCOPED_TRACE(Case.Mode);
		Heard.clear();
		EXPECT_TRUE(Cache->RequestMesh(Asset, Requester(Owner, Heard), Case.Mode));
		EXPECT_TRUE(Heard.empty()) << "waits for the page";
		const FBFLocalhubUpdateQueue::FAssetRequestBatch Requests = Setting.Queue().TakeAssetRequests();
		EXPECT_EQ(Requests.AssetIds, std::vector<FGuid>{Asset});
		EXPECT_EQ(Requests.bReload, Case.bReload);
	}
}

TEST_F(FMeshAssetCacheTest, RequestersBeforeArrivalShareOneMeshAndHearEveryReload)
{
	UObject* First = NewObject<UObject>();
	UObject* Second = NewObject<UObject>();
	std::vector<FHeard> FirstHeard;
	std::vector<FHeard> SecondHeard;
	Cache->RequestMesh(Asset, Requester(First, FirstHeard), 0);
	Cache->RequestMesh(Asset, Requester(Second, SecondHeard), 0);
	ASSERT_NE(Cache->FindPendingRequest(Asset), nullptr);
	EXPECT_EQ(Cache->FindPendingRequest(Asset)->Num(), 2);

	// The requesters stay listed after they are answered, which is why the second one also hears
	// the reload below without asking again.
	DeliverGlb();
	UStaticMesh* Mesh = CachedMesh();
	ASSERT_NE(Mesh, nullptr);
	EXPECT_EQ(FirstHeard, (std::vector<FHeard>{{Mesh, Asset}}));
	EXPECT_EQ(SecondHeard, FirstHeard) << "one mesh for both";

	// A reload asks again; the requester's callback is replaced, not added.
	Cache->RequestMesh(Asset, Requester(First, FirstHeard), 1);
	EXPECT_EQ(Cache->FindPendingRequest(Asset)->Num(), 2);
	// The first requester now has two entries, the old mesh and the new one, and the second
	// requester has the same.
	DeliverGlb(2.0f);
	UStaticMesh* Reloaded = CachedMesh();
	ASSERT_NE(Reloaded, nullptr);
	EXPECT_NE(Reloaded, Mesh);
	EXPECT_EQ(FirstHeard, (std::vector<FHeard>{{Mesh, Asset}, {Reloaded, Asset}}));
	EXPECT_EQ(SecondHeard, FirstHeard);
	EXPECT_EQ(Cache->FindPendingRequest(Asset)->GetName(), "UBFMeshAssetCache::FulfillMeshAssetRequest::Delegate");

	// A requester that has gone is dropped when the next one asks.
	Second->MarkAsGarbage();
	std::vector<FHeard> ThirdHeard;
	// First, Second and the new one would make three; dropping Second leaves two.
	Cache->RequestMesh(Asset, Requester(NewObject<UObject>(), ThirdHeard), 2);
	EXPECT_EQ(Cache->FindPendingRequest(Asset)->Num(), 2);
}

TEST_F(FMeshAssetCacheTest, TheTextFormWithAnEmbeddedBufferImportsTheSameTriangle)
{
	Deliver(BFTestAssets::ToDataUrl("model/gltf+json", BFTestAssets::MakeTriangleGltfText()));
	UStaticMesh* Mesh = CachedMesh();
	ASSERT_NE(Mesh, nullptr);
	EXPECT_EQ(Mesh->GetOuter(), Cache);
	const FStaticMeshData& Data = Mesh->GetMeshData();
	ASSERT_EQ(Data.Positions.size(), 3u);
	// glTF Y up in metres becomes Z up in centimetres; the mirror turns the winding round.
	EXPECT_EQ(Data.Positions[1], FVector(100.0, 0.0, 0.0));
	// The glTF point 0, 1, 0 ends up here: its Y becomes Z and one metre becomes 100.
	EXPECT_EQ(Data.Positions[2], FVector(0.0, 0.0, 100.0));
	EXPECT_EQ(Data.Indices, (std::vector<uint32>{0, 2, 1}));
	ASSERT_EQ(Data.Sections.size(), 1u);
	EXPECT_EQ(Data.Sections[0].NumTriangles, 1);
	ASSERT_EQ(Data.StaticMaterials.size(), 1u);
	EXPECT_EQ(Data.StaticMaterials[0].MaterialSlotName, FName("DefaultMaterial"));
}

TEST_F(FMeshAssetCacheTest, StripsAndFansWithShortIndicesAndNormalisedCoordinatesAreImported)
{
	// A unit square (glTF's X and Y) drawn twice: as a strip 0 1 2 3 and as a fan 0 1 3 2, both with
	// 16-bit indices; the texture coordinates are normalised 16-bit integers; a line primitive has
	// no surface and adds nothing.
	std::vector<uint8> Buffer;
	// Appends the raw bytes of a value in the machine's own byte order, which has to be
	// little-endian for glTF. The type of Value sets the width: 4 bytes for a float, 2 for a
	// uint16.
	const auto Append = [&Buffer](const auto Value) {
		const auto* Bytes = reinterpret_cast<const uint8*>(&Value);
		Buffer.insert(Buffer.end(), Bytes, Bytes + sizeof(Value));
	};
	// Four corners of three floats, 48 bytes, in the order 0,0 then 1,0 then 0,1 then 1,1.
	for (const float Value : {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f})
	{
		Append(Value);
	}
	// The first eight values are four texture coordinates, where 65535 stands for 1.0. Then come
	// four strip indices and four fan indices, which gives 16, 8 and 8 bytes.
	for (const uint16 Value : {0, 0, 65535, 0, 0, 65535, 65535, 65535, 0, 1, 2, 3, 0, 1, 3, 2})
	{
		Append(Value);
	}
	// The offsets 0, 48, 64 and 72 of the buffer views follow the order of the appends above and
	// have to change with them. Modes 5, 6 and 1 are glTF's triangle strip, triangle fan and
	// lines.
	const std::string Json = "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],\"nodes\":[{\"mesh\":0}],"
							 "\"meshes\":[{\"primitives\":["
							 "{\"attributes\":{\"POSITION\":0,\"TEXCOORD_0\":1},\"indices\":2,\"mode\":5},"
							 "{\"attributes\":{\"POSITION\":0,\"TEXCOORD_0\":1},\"indices\":3,\"mode\":6},"
							 "{\"attributes\":{\"POSITION\":0},\"indices\":2,\"mode\":1}]}],"
							 "\"buffers\":[{\"byteLength\":80,\"uri\":\"data:application/octet-stream;base64,"
		+ FBase64::Encode(Buffer)
		+ "\"}],"
		  "\"bufferViews\":[{\"buffer\":0,\"byteOffset\":0,\"byteLength\":48},{\"buffer\":0,\"byteOffset\":48,\"byteLength\":16},"
		  "{\"buffer\":0,\"byteOffset\":64,\"byteLength\":8},{\"buffer\":0,\"byteOffset\":72,\"byteLength\":8}],"
		  "\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":4,\"type\":\"VEC3\",\"min\":[0,0,0],\"max\":[1,1,0]},"
		  "{\"bufferView\":1,\"componentType\":5123,\"normalized\":true,\"count\":4,\"type\":\"VEC2\"},"
		  "{\"bufferView\":2,\"componentType\":5123,\"count\":4,\"type\":\"SCALAR\"},"
		  "{\"bufferView\":3,\"componentType\":5123,\"count\":4,\"type\":\"SCALAR\"}]}";
	// The JSON states a byte length of 80, so a buffer of another size would test something else.
	ASSERT_EQ(Buffer.size(), 80u);
	Deliver(BFTestAssets::ToDataUrl("model/gltf+json", Json));
	UStaticMesh* Mesh = CachedMesh();
	ASSERT_NE(Mesh, nullptr);
	const FStaticMeshData& Data = Mesh->GetMeshData();
	// The strip gives 0 1 2 and, turned round, 2 1 3; swapping the last two of each gives 0 2 1
	// and 2 3 1. The fan gives 0 1 3 and 0 3 2, swapped 0 3 1 and 0 2 3, and then 4 is added
	// because its vertices follow the strip's four.
	ASSERT_EQ(Data.Positions.size(), 8u) << "each drawn primitive brings its own vertices";
	// The strip's second triangle is turned round to keep the winding; then the mirror of the frame
	// change turns every triangle round.
	EXPECT_EQ(Data.Indices, (std::vector<uint32>{0, 2, 1, 2, 3, 1, 4, 7, 5, 4, 6, 7}));
	// One section per drawn primitive; the line primitive leaves none behind.
	ASSERT_EQ(Data.Sections.size(), 2u);
	EXPECT_EQ(Data.Sections[0].NumTriangles, 2);
	EXPECT_EQ(Data.Sections[1].NumTriangles, 2);
	// The stored pair 65535, 0 becomes 1.0, 0.0, so V is not flipped on import.
	EXPECT_EQ(Data.UVs[1], FVector2D(1.0, 0.0));
	EXPECT_EQ(Data.UVs[3], FVector2D(1.0, 1.0));
	EXPECT_EQ(Data.Positions[3], FVector(100.0, 0.0, 100.0));
}

TEST_F(FMeshAssetCacheTest, AnAssetNobodyAskedForIsCachedSilently)
{
	DeliverGlb();
	EXPECT_NE(CachedMesh(), nullptr);
	EXPECT_EQ(Cache->FindPendingRequest(Asset), nullptr);
	std::vector<FHeard> Heard;
	// The late request is answered inside the call, with no pump in between.
	Cache->RequestMesh(Asset, Requester(NewObject<UObject>(), Heard), 0);
	EXPECT_EQ(Heard.size(), 1u);
}

TEST_F(FMeshAssetCacheTest, FailedImportsTellTheRequestersWhichAssetFailed)
{
	// An outside file holding a valid buffer: reading it would make the import succeed.
	const std::filesystem::path Outside = std::filesystem::temp_directory_path() / ("bf-outside-triangle-" + FGuid::NewGuid().ToString() + ".bin");
	const std::vector<uint8> Buffer = BFTestAssets::MakeTriangleBuffer();
	// The temporary stream is closed at the end of this statement, so the file is complete before
	// an import could look for it.
	std::ofstream(Outside, std::ios::binary).write(reinterpret_cast<const char*>(Buffer.data()), static_cast<std::streamsize>(Buffer.size()));
	std::vector<uint8> Truncated = BFTestAssets::MakeTriangleGlb();
	// Cut at the end, so the lengths written at the front of the GLB promise more bytes than there
	// are.
	Truncated.resize(Truncated.size() - 20);

	const struct
	{
		const char* Name;
		std::string EncodedAsset;
	} Cases[] = {
		{"bad Base64", "data:model/gltf-binary;base64,@@@@"},
		{"truncated GLB", BFTestAssets::ToDataUrl("model/gltf-binary", Truncated)},
		{"outside buffer URI", BFTestAssets::ToDataUrl("model/gltf+json", BFTestAssets::MakeTriangleGltfJson(Outside.string(), Buffer.size()))},
		{"relative buffer URI", BFTestAssets::ToDataUrl("model/gltf+json", BFTestAssets::MakeTriangleGltfJson("outside-triangle.bin", Buffer.size()))},
		{"no model", BFTestAssets::ToDataUrl("model/gltf+json", std::string_view("{\"nodes\": ["))},
	};
	// One requester asking again: its callback is replaced each time.
	UObject* Owner = NewObject<UObject>();
	std::vector<FHeard> Heard;
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Heard.clear();
		// Asked anew in each round. Nothing was cached by the failed imports before, so mode 0
		// waits for the delivery instead of answering at once.
		Cache->RequestMesh(Asset, Requester(Owner, Heard), 0);
		Deliver(Case.EncodedAsset);
		// The id comes along with the null mesh, so a requester waiting for several assets can
		// tell which one failed.
		EXPECT_EQ(Heard, (std::vector<FHeard>{{nullptr, Asset}}));
		EXPECT_EQ(Cache->FindCachedMesh(Asset), nullptr) << "nothing cached";
	}
	std::filesystem::remove(Outside);
}

TEST_F(FMeshAssetCacheTest, TheZeroGuidIsRefusedAndReported)
{
	std::vector<FHeard> Heard;
	EXPECT_FALSE(Cache->RequestMesh(FGuid(), Requester(NewObject<UObject>(), Heard), 0));
	const std::vector<std::string> Reports = Setting.TakeReports();
	ASSERT_EQ(Reports.size(), 1u);
	EXPECT_NE(Reports[0].find("AssetStreaming: RequestMesh asset id is not valid. (00000000000000000000000000000000)"), std::string::npos)
		<< Reports[0];
	// The refusal comes before any bookkeeping: no requester is listed and the page is not asked.
	EXPECT_EQ(Cache->FindPendingRequest(FGuid()), nullptr);
	EXPECT_TRUE(Setting.Queue().TakeAssetRequests().AssetIds.empty());
}

TEST_F(FMeshAssetCacheTest, ReloadAssetsTellsTheListenersAndKeepsTheCache)
{
	DeliverGlb();
	int32 Reloads = 0;
	Cache->OnAssetReload.AddLambda([&Reloads] { ++Reloads; });
	// The cached mesh stays in place, so it can still be looked up after the listeners have been
	// told.
	Cache->ReloadAssets();
	EXPECT_EQ(Reloads, 1);
	EXPECT_EQ(Cache->OnAssetReload.GetName(), "UBFMeshAssetCache::ReloadAssets::OnAssetReload");
	EXPECT_NE(CachedMesh(), nullptr);
}

TEST(glTFRuntimeParser, AnAccessorReachingOutsideItsBufferFailsTheBuild)
{
	const std::vector<uint8> Buffer = BFTestAssets::MakeTriangleBuffer();
	std::string Json = BFTestAssets::MakeTriangleGltfJson("data:application/octet-stream;base64," + FBase64::Encode(Buffer), Buffer.size());
	const std::string Count = "\"count\":3,\"type\":\"VEC3\"";
	// Four vectors of three floats need 48 bytes where three need 36, so the accessor now reaches
	// past its data. If the text to replace were not found, replace would throw std::out_of_range
	// and the test would fail instead of checking an unchanged model.
	Json.replace(Json.find(Count), Count.size(), "\"count\":4,\"type\":\"VEC3\"");
	const std::shared_ptr<FglTFRuntimeParser> Parser =
		FglTFRuntimeParser::FromData(std::span(reinterpret_cast<const uint8*>(Json.data()), Json.size()), FglTFRuntimeConfig());
	// The parser may refuse the model at either stage. A null parser already counts as a refusal;
	// otherwise building the mesh has to fail.
	if (Parser != nullptr)
	{
		EXPECT_FALSE(Parser->BuildStaticMeshData("", {}).has_value());
	}
}
}
