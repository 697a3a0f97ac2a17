/*
 * Follows an image from encoded text to cached texture: data URL decoding, PNG and JPEG
 * decompression, and the cache that joins the two. The decoding tests stand alone, while the cache
 * tests share a fixture that roots a cache for the length of a test and records the ids it
 * broadcasts. Deliveries are followed by a pump of the game thread, and then the tests look at the
 * cache, the request queue and the reports. Taking requests or reports empties them, so a later
 * check sees just what came after the last take.
 */
#include "Platform/Framework/Engine/ImageUtils.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFImageAssetCache.h"
#include "Source/Brackenfold/Utils/BFUtilsDataUrl.h"
#include "tests/Source/Brackenfold/Services/Support/ServicesTestOwner.h"
#include "tests/Source/Brackenfold/Services/Support/TestAssets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Red, green / blue, half-transparent white.
const std::vector<uint8> TwoByTwoRgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};

// The optional result separates two outcomes that both hold no bytes: an empty payload is valid
// and gives an empty vector, a malformed one gives no value.
TEST(DataUrl, TheTextAfterTheLastCommaIsDecoded)
{
	struct FCase
	{
		const char* Text;
		std::optional<std::string> Decoded;
	};
	// Without its padding, aGVsbG8 has 7 characters, not a multiple of 4, and is refused. In the
	// last case the part looked at is bG8=!, which ends in a character outside the Base64
	// alphabet.
	const FCase Cases[] = {
		{"aGVsbG8=", "hello"},
		{"data:image/png;base64,aGVsbG8=", "hello"},
		{"data:x,y,aGVsbG8=", "hello"},
		{"data:image/png;base64,", ""},
		{"data:image/png;base64,aGVsbG8", std::nullopt},
		{"aGVs,bG8=!", std::nullopt},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		const std::optional<std::vector<uint8>> Bytes = BFUtils::DecodeBase64DataUrl(Case.Text);
		// Has to be an assertion that stops the test: the comparison below dereferences Decoded
		// once Bytes holds a value.
		ASSERT_EQ(Bytes.has_value(), Case.Decoded.has_value());
		if (Bytes)
		{
			EXPECT_EQ(std::string(Bytes->begin(), Bytes->end()), *Case.Decoded);
		}
	}
}

TEST(DataUrl, ATextAboveTheLimitIsRefusedUndecoded)
{
	// The letter A belongs to the Base64 alphabet, so the size is the reason for the refusal and
	// not a bad character.
	const std::string Huge(BFUtils::MaxEncodedDataUrlSize + 4, 'A');
	EXPECT_FALSE(BFUtils::DecodeBase64DataUrl(Huge).has_value());
}

TEST(DataUrl, TheDecodedBytesReachTheGameThread)
{
	// Both locals are captured by reference, so the callback has to run before the test returns.
	// The pump below sees to that.
	std::optional<std::vector<uint8>> Heard;
	bool bOnGameThread = false;
	BFUtils::DecodeBase64DataUrlAsync(
		"data:,aGk=",
		[&](std::optional<std::vector<uint8>> Bytes) {
			Heard = std::move(Bytes);
			bOnGameThread = IsInGameThread();
		},
		ENamedThreads::AnyBackgroundThreadNormalTask);
	// Can be read without a lock, because the callback writes on the game thread, which is busy
	// here until it pumps.
	EXPECT_FALSE(Heard.has_value()) << "never inline";
	FBFServicesTestOwner::PumpGameThread();
	ASSERT_TRUE(Heard.has_value());
	EXPECT_EQ(*Heard, (std::vector<uint8>{'h', 'i'}));
	EXPECT_TRUE(bOnGameThread);
}

TEST(ImageUtils, PngAndJpegAreDecodedByTheirSignature)
{
	FImage Png;
	ASSERT_TRUE(FImageUtils::DecompressImage(BFTestAssets::MakePng(2, 2, TwoByTwoRgba), Png));
	EXPECT_EQ(Png.SizeX, 2);
	EXPECT_EQ(Png.SizeY, 2);
	// Red and blue change places: the first pixel goes in as 255, 0, 0, 255 and comes out as 0, 0,
	// 255, 255. The last pixel keeps its colour at 255 beside an alpha of 128, so colours are not
	// multiplied by alpha.
	EXPECT_EQ(Png.RawData, (std::vector<uint8>{0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 255, 255, 255, 128}))
		<< "BGRA, rows from the top";

	FImage Jpeg;
	ASSERT_TRUE(FImageUtils::DecompressImage(BFTestAssets::MakeJpeg(8, 3), Jpeg));
	EXPECT_EQ(Jpeg.SizeX, 8);
	EXPECT_EQ(Jpeg.SizeY, 3);
	EXPECT_EQ(Jpeg.RawData.size(), 8u * 3u * 4u);
	// JPEG carries no alpha, so the decoder has to fill in the fourth byte of a pixel itself.
	EXPECT_EQ(Jpeg.RawData[3], 255) << "opaque";
}

TEST(ImageUtils, DamagedOversizeAndUnknownBytesAreRefused)
{
	std::vector<uint8> Truncated = BFTestAssets::MakePng(2, 2, TwoByTwoRgba);
	Truncated.resize(Truncated.size() / 2);
	std::vector<uint8> TruncatedJpeg = BFTestAssets::MakeJpeg(8, 8);
	TruncatedJpeg.resize(20);
	// One row of RGBA pixels, 4 bytes each, one pixel longer than the limit. The cast comes before
	// the multiplication so that the product is computed as a size_t.
	const std::vector<uint8> WideRow(static_cast<std::size_t>(FImageUtils::MaxImageDimension + 1) * 4, 7);
	const struct
	{
		const char* Name;
		std::vector<uint8> Bytes;
	} Cases[] = {
		{"truncated PNG", Truncated},
		{"truncated JPEG", TruncatedJpeg},
		{"PNG one pixel too wide", BFTestAssets::MakePng(FImageUtils::MaxImageDimension + 1, 1, WideRow)},
		{"JPEG one pixel too high", BFTestAssets::MakeJpeg(1, FImageUtils::MaxImageDimension + 1)},
		{"no image", {'G', 'I', 'F', '8', '9', 'a'}},
		{"nothing", {}},
	};
	for (const auto& Case : Cases)
	{
		FImage Image;
		EXPECT_FALSE(FImageUtils::DecompressImage(Case.Bytes, Image)) << Case.Name;
	}
	// The limit itself is still accepted: the same row without its last 4 bytes is exactly
	// MaxImageDimension pixels wide.
	FImage Widest;
	EXPECT_TRUE(FImageUtils::DecompressImage(
		BFTestAssets::MakePng(FImageUtils::MaxImageDimension, 1, std::vector<uint8>(WideRow.begin(), WideRow.end() - 4)), Widest));
}

struct FImageAssetCacheTest : testing::Test
{
	// Declared before the cache, so it is built first and destroyed after the destructor body has
	// unrooted the cache.
	FBFServicesTestOwner Setting;
	UBFImageAssetCache* Cache = NewObject<UBFImageAssetCache>();
	std::vector<FGuid> Loaded;
	const FGuid Asset = FGuid::NewGuid();

	FImageAssetCacheTest()
	{
		// The fixture holds the cache by a plain pointer, which does not keep an object alive
		// through garbage collection. The root entry does.
		Cache->AddToRoot();
		Cache->OnCachedImageLoaded.AddLambda([this](const FGuid& Id) { Loaded.push_back(Id); });
	}
	~FImageAssetCacheTest() override { Cache->RemoveFromRoot(); }

	void Deliver(const std::string& EncodedImage)
	{
		Cache->CacheEncodedImage(Asset, EncodedImage);
		FBFServicesTestOwner::PumpGameThread();
	}
};

TEST_F(FImageAssetCacheTest, AMissAsksThePageOnceAndADeliveryIsStoredAndTold)
{
	EXPECT_EQ(Cache->GetOrRequestTexture(Asset), nullptr);
	EXPECT_EQ(Cache->GetOrRequestTexture(Asset), nullptr);
	// Two misses in a row leave a single id in the batch. Taking it also empties the queue for the
	// check at the end of the test.
	const FBFLocalhubUpdateQueue::FAssetRequestBatch Requests = Setting.Queue().TakeAssetRequests();
	EXPECT_EQ(Requests.AssetIds, std::vector<FGuid>{Asset});
	EXPECT_FALSE(Requests.bReload);

	Deliver(BFTestAssets::ToDataUrl("image/png", BFTestAssets::MakePng(2, 2, TwoByTwoRgba)));
	UTexture2D* Png = Cache->GetOrRequestTexture(Asset);
	ASSERT_NE(Png, nullptr);
	EXPECT_EQ(Png->GetSizeX(), 2);
	EXPECT_EQ(Png->GetPixels()[2], 255) << "the red of the first pixel";
	EXPECT_EQ(Loaded, std::vector<FGuid>{Asset});
	EXPECT_EQ(Cache->OnCachedImageLoaded.GetName(), "UBFImageAssetCache::CacheEncodedImage::OnCachedImageLoaded");

	Deliver(BFTestAssets::ToDataUrl("image/jpeg", BFTestAssets::MakeJpeg(4, 4)));
	UTexture2D* Jpeg = Cache->GetOrRequestTexture(Asset);
	ASSERT_NE(Jpeg, nullptr);
	// From here on the first texture serves as an address to compare with and is not dereferenced
	// again.
	EXPECT_NE(Jpeg, Png) << "the second delivery replaces the first";
	EXPECT_EQ(Jpeg->GetSizeX(), 4);
	EXPECT_EQ(Loaded, (std::vector<FGuid>{Asset, Asset}));
	EXPECT_TRUE(Setting.Queue().TakeAssetRequests().AssetIds.empty());
}

// Fixes the order inside a delivery: the texture is stored before the broadcast. Told the other
// way round, the listener's lookup would miss and get null.
TEST_F(FImageAssetCacheTest, AListenerGetsTheNewTextureDuringTheBroadcast)
{
	UTexture2D* Seen = nullptr;
	Cache->OnCachedImageLoaded.AddLambda([this, &Seen](const FGuid& Id) { Seen = Cache->GetOrRequestTexture(Id); });
	Deliver(BFTestAssets::ToDataUrl("image/png", BFTestAssets::MakePng(2, 2, TwoByTwoRgba)));
	ASSERT_NE(Seen, nullptr);
	EXPECT_EQ(Seen, Cache->GetOrRequestTexture(Asset));
}

TEST_F(FImageAssetCacheTest, BadDeliveriesChangeNothing)
{
	Deliver("data:image/png;base64,not base64");
	EXPECT_TRUE(Setting.TakeReports().empty()) << "bad Base64 is dropped silently";

	const std::vector<uint8> WideRow(static_cast<std::size_t>(FImageUtils::MaxImageDimension + 1) * 4, 7);
	// Valid Base64 that holds no image passes the decoder and fails at decompression, which is
	// reported, unlike the bad Base64 above.
	Deliver(BFTestAssets::ToDataUrl("image/png", std::string_view("these bytes are no image")));
	Deliver(BFTestAssets::ToDataUrl("image/png", BFTestAssets::MakePng(FImageUtils::MaxImageDimension + 1, 1, WideRow)));
	const std::vector<std::string> Reports = Setting.TakeReports();
	ASSERT_EQ(Reports.size(), 2u);
	for (const std::string& Report : Reports)
	{
		EXPECT_NE(Report.find("Unexpected Code Entry"), std::string::npos) << Report;
	}
	EXPECT_TRUE(Loaded.empty());
	EXPECT_EQ(Cache->GetOrRequestTexture(Asset), nullptr);
}

TEST_F(FImageAssetCacheTest, ClearUnusedTexturesKeepsOnlyWhatUnderlaysShow)
{
	const FGuid Shown = FGuid::NewGuid();
	Deliver(BFTestAssets::ToDataUrl("image/png", BFTestAssets::MakePng(2, 2, TwoByTwoRgba)));
	Cache->CacheEncodedImage(Shown, BFTestAssets::ToDataUrl("image/png", BFTestAssets::MakePng(2, 2, TwoByTwoRgba)));
	FBFServicesTestOwner::PumpGameThread();

	Cache->ClearUnusedTextures(Setting.Project());
	EXPECT_EQ(Cache->GetOrRequestTexture(Shown), nullptr) << "no underlay: everything goes";

	// Not pumped on its own: the pump inside Deliver on the next line finishes both deliveries.
	Cache->CacheEncodedImage(Shown, BFTestAssets::ToDataUrl("image/png", BFTestAssets::MakePng(2, 2, TwoByTwoRgba)));
	Deliver(BFTestAssets::ToDataUrl("image/png", BFTestAssets::MakePng(2, 2, TwoByTwoRgba)));
	// Created inside the project's AppState, which ties the underlay to the project handed to
	// ClearUnusedTextures.
	UBFReferenceUnderlayImageData* Underlay = NewObject<UBFReferenceUnderlayImageData>(Setting.Project()->AppState);
	Underlay->ImageAsssetId = Shown;
	Cache->ClearUnusedTextures(Setting.Project());
	EXPECT_NE(Cache->GetOrRequestTexture(Shown), nullptr);
	EXPECT_EQ(Cache->GetOrRequestTexture(Asset), nullptr);
}
}
