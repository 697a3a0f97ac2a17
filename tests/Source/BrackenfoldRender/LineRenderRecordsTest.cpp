// The records the gather hands over and the passes upload, and the small rules the passes follow.
#include "Platform/Core/Math/Float16.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/BrackenfoldRender/BFLineRasterUploads.h"
#include "Source/BrackenfoldRender/BFLineRenderSceneViewExtension.h"

#include <gtest/gtest.h>

TEST(LineRenderRecords, OrderKeysAreThePriorityOrThePlaceInTheFrame)
{
	UBFLineBatchComponent* Batch = NewObject<UBFLineBatchComponent>();
	for (int32 Line = 0; Line < 4; ++Line)
	{
		Batch->DrawLine(FVector(0, Line * 10.0, 0), FVector(100, Line * 10.0, 0), FLinearColor::White, 0, 1.0f, 40);
	}
	// The fifth line has no priority and gets 5, its place counted from one. The four lines with a
	// priority of their own still take up places, otherwise it would get 1.
	Batch->DrawLine(FVector(0, 100, 0), FVector(100, 100, 0), FLinearColor::White, 0, 1.0f, UBFLineBatchComponent::NoPriority);
	const std::vector<FBFBatchedLine> Lines = Batch->TakeLines();
	ASSERT_EQ(Lines.size(), 5u);
	EXPECT_EQ(Lines[0].Id, 40);
	EXPECT_EQ(Lines[4].Id, 5);
}

TEST(LineRenderRecords, HeightsAreHalvesWithInfinityBeyondTheirRange)
{
	// The largest finite half is 65504, so 70000 becomes infinity, with the sign bit set for the
	// negative one. Between 2048 and 4096 halves are 2 apart: 3501 lies midway between 3500 and
	// 3502 and goes to 3500, whose last mantissa bit is even.
	const struct
	{
		float Height;
		uint16 Bits;
	} Cases[] = {{1.0f, 0x3C00}, {70000.0f, 0x7C00}, {-70000.0f, 0xFC00}, {3501.0f, FFloat16(3500.0f).Encoded}};
	for (const auto& Case : Cases)
	{
		UBFLineBatchComponent* Batch = NewObject<UBFLineBatchComponent>();
		Batch->DrawLine(FVector(0, 0, Case.Height), FVector(100, 0, Case.Height), FLinearColor::White, 0, 1.0f, 1);
		const std::vector<FBFBatchedLine> Lines = Batch->TakeLines();
		ASSERT_EQ(Lines.size(), 1u);
		EXPECT_EQ(Lines[0].StartZ.Encoded, Case.Bits) << Case.Height;
	}
}

TEST(LineRenderRecords, UploadsKeepIntegerWordsBitForBit)
{
	FBFBatchedLine World;
	World.Id = 7;
	// Thickness is stored in thousandths, so 2.5 becomes 2500, and 16 bits reach up to 65.535.
	World.Thickness = static_cast<uint16>(2.5f * 1000.0f);
	World.Flags = 32;
	// Read as a float this word is a NaN, which a trip through float registers may alter. That
	// makes it a sharp check that the colour travels as an integer.
	World.Color = 0xFFBC00FFu;
	World.StartZ = FFloat16(1.0f);
	// With 500 world lines the screen line's own key of 1 must come out as 500 + 1, clear of every
	// place a world line can have in this frame.
	std::vector<FBFBatchedLine> WorldLines(500, World);
	FBFBatchedScreenLine Screen;
	Screen.OrderKey = 1;
	const FBFLineUploadArrays Uploads = BuildLineUploads(WorldLines, {Screen});
	EXPECT_EQ(Uploads.WorldStartPositionsAndIds[0][3], 7u);
	EXPECT_EQ(Uploads.WorldStartPositionsAndIds[0][2], std::bit_cast<uint32>(1.0f)) << "the half widened";
	// One word packs both values: the thickness in the low 16 bits and the flags in the top 8.
	EXPECT_EQ(Uploads.WorldProperties[0] & 0xFFFFu, 2500u);
	EXPECT_EQ(Uploads.WorldProperties[0] >> 24, 32u);
	EXPECT_EQ(Uploads.WorldEndPositionsAndColor[0][3], 0xFFBC00FFu);
	EXPECT_EQ(Uploads.ScreenIdAndColorAndProperties[0][0], 501u) << "screen keys follow the world lines";

	const FBFLineUploadArrays Empty = BuildLineUploads({}, {});
	ASSERT_EQ(Empty.WorldStartPositionsAndIds.size(), 1u) << "one bindable default element";
	// The default element carries the bits of 1.0f where a real line has its integer id, so an
	// array of size one does not by itself mean that there is a line to draw.
	EXPECT_EQ(Empty.WorldStartPositionsAndIds[0][3], std::bit_cast<uint32>(1.0f));
	EXPECT_EQ(Empty.ScreenPositions.size(), 1u);
}

TEST(LineRenderRules, SampleCountsAreOneTwoFourOrEightWithinTheDevice)
{
	// The result is the largest of 1, 2, 4 and 8 that exceeds neither the request nor the device's
	// maximum: 7 under 8 gives 4, and 12 under 16 gives 8. Zero and negative requests fall to 1.
	const struct
	{
		int32 Requested;
		int32 DeviceMax;
		int32 Used;
	} Cases[] = {{8, 8, 8}, {8, 4, 4}, {16, 8, 8}, {3, 8, 2}, {7, 8, 4}, {12, 16, 8}, {2, 8, 2}, {1, 8, 1}, {0, 8, 1}, {-5, 8, 1}, {8, 1, 1}};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FBFLineRenderSceneViewExtension::ResolveSampleCount(Case.Requested, Case.DeviceMax), Case.Used)
			<< Case.Requested << " under " << Case.DeviceMax;
	}
}

TEST(LineRenderRules, ResolvePermutationFollowsSamplesAndFilterWidth)
{
	// The rows fit one sum: 1 for orthographic, plus 2 times the sample step (8, 4, 2 as 0, 1, 2),
	// plus 8 times the width step (3 or more, 2, 1, 0 as 0, 1, 2, 3). Four samples at width 2 give
	// 2 + 8 = 10.
	const struct
	{
		bool bOrthographic;
		int32 Samples;
		int32 Width;
		int32 Permutation;
	} Cases[] = {{false, 8, 1, 16}, {true, 8, 1, 17}, {false, 4, 1, 18}, {true, 4, 1, 19}, {false, 2, 1, 20}, {true, 2, 1, 21},
		{false, 8, 7, 0}, {false, 8, 3, 0}, {false, 8, 0, 24}, {false, 4, 2, 10}};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FBFLineRenderSceneViewExtension::GetResolveBlendPermutation(Case.bOrthographic, Case.Samples, Case.Width), Case.Permutation)
			<< Case.Samples << " samples, width " << Case.Width;
	}
}

TEST(LineRenderRules, CullGroupsFoldIntoRowsAndLayersAtTheDeviceLimits)
{
	// A group takes 64 lines, rounded up, so 65 lines need 2. Past the limit the groups fold into
	// rows of 128: 70000 / 128 rounds up to 547 rows, which makes 70016 groups, 16 more than the
	// lines need.
	const int32 Limits[3] = {65535, 65535, 65535};
	const struct
	{
		int64 Lines;
		FComputeGroupCount Groups;
	} Cases[] = {{0, {0, 1, 1}}, {1, {1, 1, 1}}, {64, {1, 1, 1}}, {65, {2, 1, 1}}, {65535LL * 64, {65535, 1, 1}}, {70000LL * 64, {128, 547, 1}}};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FBFLineRenderSceneViewExtension::ComputeCullGroupCount(static_cast<int32>(Case.Lines), Limits), Case.Groups) << Case.Lines;
	}
	// 1000 groups pass the first limit and their 8 rows of 128 pass the second, so the rows fold
	// at 128 as well and one layer holds them all.
	const int32 Small[3] = {100, 2, 100};
	EXPECT_EQ(FBFLineRenderSceneViewExtension::ComputeCullGroupCount(64 * 1000, Small), (FComputeGroupCount{128, 128, 1}));
}

TEST(LineRenderRules, ReadBackTexelAndItsId)
{
	// The position is scaled by the view's size, offset by its corner and clamped to its last
	// texel: 1.0 in the smaller view is 64 + 128 = 192, held at 191.
	const FIntRect Full(0, 0, 256, 200);
	const struct
	{
		FIntRect View;
		double U;
		double V;
		FIntPoint Texel;
	} Cases[] = {{Full, 1.0, 1.0, {255, 199}}, {Full, -0.2, 0.5, {0, 100}}, {Full, 0.0, 0.0, {0, 0}}, {Full, 2.0, -1.0, {255, 0}},
		{FIntRect(64, 64, 192, 192), 1.0, 1.0, {191, 191}}, {FIntRect(64, 64, 192, 192), 0.0, 0.0, {64, 64}}};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FBFLineRenderSceneViewExtension::ComputeReadbackTexel(Case.View, Case.U, Case.V), Case.Texel) << Case.U << ", " << Case.V;
	}
	// Green holds the low byte and blue the high byte: 0.2 * 255 = 51 and 0.0039 * 255 = 0.99,
	// which must round to 1 and not truncate to 0, so the id is 51 + 256.
	EXPECT_EQ(FBFLineRenderSceneViewExtension::DecodeReadbackTexel(FLinearColor(0.0f, 0.2f, 0.0039f, 1.0f)), 307);
	EXPECT_EQ(FBFLineRenderSceneViewExtension::DecodeReadbackTexel(FLinearColor(0.0f, 2.0f, -1.0f, 1.0f)), 255) << "channels clamp";
}
