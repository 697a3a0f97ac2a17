/*
 * Checks how the line batch component packs, filters and queues what is drawn into it. World lines
 * are dropped when too short, matched against the frame's earlier lines by a key of whole-number
 * endpoints, and numbered in drawing order unless a priority is given. Screen lines skip the
 * length and twin checks, and points go into two bounded lists chosen by their flags. TakeLines
 * and TakeScreenLines hand over what was gathered and empty it, which is what separates one frame
 * from the next here.
 */
#include "Platform/Core/Math/Float16.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Enums/BFPrimitiveRenderFlags.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>

namespace
{
	constexpr uint8 OnTop = static_cast<uint8>(EBFPrimitiveRenderFlags::DrawOnTop);
	constexpr uint8 DepthTested = static_cast<uint8>(EBFPrimitiveRenderFlags::DrawWithDepthTest);
	// The half-strength green tells the two colour encodings apart: lines store it sRGB-encoded as
	// 188 (0xBC), points store it linearly as 128 (0x80).
	const FLinearColor Orange(1.0f, 0.5f, 0.0f, 1.0f);

	// Prints bytes in memory order, two digits each with single spaces, so the text also shows
	// field order and endianness.
	std::string Hex(const void* Data, std::size_t Size)
	{
		static constexpr char Digits[] = "0123456789abcdef";
		std::string Text;
		const auto* Bytes = static_cast<const unsigned char*>(Data);
		for (std::size_t I = 0; I < Size; ++I)
		{
			if (I != 0)
			{
				Text += ' ';
			}
			Text += Digits[Bytes[I] >> 4];
			Text += Digits[Bytes[I] & 15];
		}
		return Text;
	}

	class LineBatch : public ::testing::Test
	{
	protected:
		// A new component for each test, since the test framework builds the fixture anew; ids and
		// keys therefore start fresh.
		UBFLineBatchComponent* Batch = NewObject<UBFLineBatchComponent>();

		void Draw(const FVector& Start, const FVector& End, uint8 Flags = 0, int32 Priority = UBFLineBatchComponent::NoPriority)
		{
			Batch->DrawLine(Start, End, Orange, Flags, 1.0f, Priority);
		}
	};
}

TEST_F(LineBatch, ALineRecordHasTheGoldenBytes)
{
	// Thickness 2500, flags DrawOnTop, sRGB (255, 188, 0, 255), id 7, x and y as floats, z 3 and
	// 300.5 as halves 0x4200 and 0x5CB2, all little-endian.
	Batch->DrawLine(FVector(1.0, 2.0, 3.0), FVector(101.0, 2.0, 300.5), Orange, OnTop, 2.5f, 7);
	ASSERT_EQ(Batch->GetLines().size(), 1u);
	// The size covers the whole record, so padding or an added field would change the text even if
	// the known fields kept their places. Thickness is stored in thousandths, 2.5 becoming 2500.
	EXPECT_EQ(Hex(&Batch->GetLines()[0], sizeof(FBFBatchedLine)),
		"c4 09 00 20 ff 00 bc ff 07 00 00 00 00 00 80 3f 00 00 00 40 00 00 ca 42 00 00 00 40 00 42 b2 5c");
}

TEST_F(LineBatch, APointKeepsItsColourUnencodedAndGoesToItsList)
{
	Batch->DrawPoint(FVector(1.0, 2.0, 3.0), Orange, 4.0f, DepthTested);
	// Sizes of zero and below are dropped, and they use up no id.
	Batch->DrawPoint(FVector(0.0, 0.0, 0.0), Orange, 0.0f, DepthTested);
	Batch->DrawPoint(FVector(0.0, 0.0, 0.0), Orange, -1.0f, 0);
	Batch->DrawPoint(FVector(5.0, 6.0, 7.0), Orange, 1.5f, 0);
	Batch->DrawPoint(FVector(5.0, 6.0, 7.0), Orange, 1.5f, 0);
	ASSERT_EQ(Batch->DepthTestedPoints.size(), 1u);
	const FBFBatchedPoint& Point = Batch->DepthTestedPoints[0];
	EXPECT_EQ(Point.Color, 0xFF8000FFu);
	EXPECT_EQ(Point.Size, 4000);
	EXPECT_EQ(Point.Id, 1u);
	EXPECT_EQ(Point.Flags, DepthTested);
	EXPECT_EQ(Point.X, 1.0f);
	EXPECT_EQ(Point.Z, 3.0f);
	ASSERT_EQ(Batch->ForegroundPoints.size(), 2u) << "points are never de-duplicated";
	// Each list numbers its own points: the second foreground point has id 2 although it is the
	// third point kept overall.
	EXPECT_EQ(Batch->ForegroundPoints[1].Id, 2u);
	EXPECT_EQ(Batch->ForegroundPoints[1].Size, 1500);
}

TEST_F(LineBatch, PointsThatNobodyTakesStopAtTheQueuesBound)
{
	// Ten draws more than the bound go to each list, and both must stop at it independently. The
	// surplus is discarded, not queued for later.
	for (std::size_t Drawn = 0; Drawn < UBFLineBatchComponent::MaxQueuedPoints + 10; ++Drawn)
	{
		Batch->DrawPoint(FVector(1.0, 2.0, 3.0), Orange, 4.0f, DepthTested);
		Batch->DrawPoint(FVector(1.0, 2.0, 3.0), Orange, 4.0f, 0);
	}
	EXPECT_EQ(Batch->DepthTestedPoints.size(), UBFLineBatchComponent::MaxQueuedPoints);
	EXPECT_EQ(Batch->ForegroundPoints.size(), UBFLineBatchComponent::MaxQueuedPoints);
	Batch->ForegroundPoints.clear();
	Batch->DrawPoint(FVector(1.0, 2.0, 3.0), Orange, 4.0f, 0);
	EXPECT_EQ(Batch->ForegroundPoints.size(), 1u) << "taken, the queue takes points again";
}

TEST_F(LineBatch, HeightsAreIeeeHalves)
{
	struct FCase
	{
		double Z;
		uint16 Bits;
	};
	// The largest finite half is 65504. 65519 still rounds down to it, while 65520 lies midway to
	// 65536 and becomes infinity. 2 to the power -15 is below the normal range and is stored as
	// 512 steps of 2 to the power -24, hence 0x0200.
	const FCase Cases[] = {
		{65519.0, 0x7BFF},
		{65520.0, 0x7C00},
		{-65520.0, 0xFC00},
		{std::ldexp(1.0, -15), 0x0200},
		{300.5, 0x5CB2},
	};
	for (const FCase& Case : Cases)
	{
		// The ends lie 10 apart in X at the same height, so the line passes the length check and
		// both halves must carry the same bits.
		Batch->DrawLine(FVector(0.0, 0.0, Case.Z), FVector(10.0, 0.0, Case.Z), Orange, 0, 1.0f, UBFLineBatchComponent::NoPriority);
		ASSERT_FALSE(Batch->GetLines().empty());
		EXPECT_EQ(Batch->GetLines().back().StartZ.Encoded, Case.Bits) << Case.Z;
		EXPECT_EQ(Batch->GetLines().back().EndZ.Encoded, Case.Bits) << Case.Z;
		(void)Batch->TakeLines();
	}
	// A line with a NaN end has no length and is dropped; the half itself is the quiet NaN.
	Draw(FVector(0.0, 0.0, 0.0), FVector(10.0, 0.0, std::numeric_limits<double>::quiet_NaN()));
	EXPECT_TRUE(Batch->GetLines().empty());
	EXPECT_EQ(FFloat16(std::numeric_limits<float>::quiet_NaN()).Encoded, 0x7E00);
}

TEST_F(LineBatch, ShortLinesAreDropped)
{
	// A length of 0.05 itself is still too short; 0.0501 is the first here to be kept.
	Draw(FVector(0.0, 0.0, 0.0), FVector(0.05, 0.0, 0.0));
	Draw(FVector(0.0, 0.0, 0.0), FVector(0.0, 0.0, 0.0));
	EXPECT_TRUE(Batch->GetLines().empty());
	Draw(FVector(0.0, 0.0, 0.0), FVector(0.0501, 0.0, 0.0));
	EXPECT_EQ(Batch->GetLines().size(), 1u);
}

TEST_F(LineBatch, TheSameLineIsKeptOncePerFrame)
{
	const FVector A(0.0, 0.0, 0.0);
	const FVector B(100.0, 0.0, 0.0);
	Draw(A, B);
	Draw(A, B);
	Draw(B, A);
	EXPECT_EQ(Batch->GetLines().size(), 2u) << "a line and its reverse are two lines";

	// Taking the lines must forget their keys as well, or the same line drawn in the next frame
	// would be rejected as a twin. The ids start again at 1.
	const std::vector<FBFBatchedLine> Frame = Batch->TakeLines();
	EXPECT_EQ(Frame.size(), 2u);
	EXPECT_TRUE(Batch->GetLines().empty());
	Draw(A, B);
	Draw(A, B);
	ASSERT_EQ(Batch->GetLines().size(), 1u) << "the next frame keeps it again, once";
	EXPECT_EQ(Batch->GetLines()[0].Id, 1);

	// Endpoints that truncate to the same whole units are the same line; the first one stays.
	Draw(FVector(0.2, 0.0, 0.0), FVector(10.7, 0.0, 0.0));
	// Both starts truncate to (0, 0, 0) and both ends to (10, 0, 0), so this is a twin of the line
	// above.
	Draw(FVector(0.9, 0.5, 0.0), FVector(10.1, 0.3, 0.0));
	ASSERT_EQ(Batch->GetLines().size(), 2u);
	EXPECT_EQ(Batch->GetLines()[1].StartX, 0.2f);
	EXPECT_EQ(Batch->GetLines()[1].EndX, 10.7f);
}

TEST_F(LineBatch, OnlyAnOnTopLineOfHigherPriorityReplacesItsTwin)
{
	struct FCase
	{
		const char* What;
		uint8 Flags;
		int32 Existing;
		int32 New;
		bool bReplaces;
	};
	// A twin replaces the kept line when it is drawn on top and its priority is strictly higher.
	// The case of no priority counts as -1, so even 0 beats it.
	const FCase Cases[] = {
		{"on top, 2 over 1", OnTop, 1, 2, true},
		{"on top, 1 over 1", OnTop, 1, 1, false},
		{"on top, 1 over 2", OnTop, 2, 1, false},
		{"not on top, 2 over 1", DepthTested, 1, 2, false},
		{"on top, no priority over no priority", OnTop, -1, -1, false},
		{"on top, 0 over no priority", OnTop, -1, 0, true},
	};
	for (const FCase& Case : Cases)
	{
		// An unrelated line goes first and takes number 1. The line under test is then second,
		// which gives it id 2 when it has no priority.
		Draw(FVector(-5.0, 0.0, 0.0), FVector(5.0, 0.0, 0.0));
		Draw(FVector(0.0, 0.0, 0.0), FVector(10.0, 0.0, 0.0), 0, Case.Existing);
		// Colour and thickness differ from the first drawing, so the stored thickness of 3000
		// shows which of the two was kept.
		Batch->DrawLine(FVector(0.0, 0.0, 0.0), FVector(10.0, 0.0, 0.0), FLinearColor(0.0f, 0.0f, 1.0f, 1.0f), Case.Flags, 3.0f, Case.New);
		const std::vector<FBFBatchedLine> Lines = Batch->TakeLines();
		ASSERT_EQ(Lines.size(), 2u) << Case.What;
		// A replacement takes over the old line's place in the list, so the index is the same in
		// both outcomes.
		const FBFBatchedLine& Kept = Lines[1];
		EXPECT_EQ(Kept.Thickness == 3000, Case.bReplaces) << Case.What;
		// A given priority becomes the id. For 0 over no priority the id turns from 2 to 0; for 1
		// over 2 it stays 2.
		EXPECT_EQ(Kept.Id, Case.bReplaces ? (Case.New == -1 ? 2 : Case.New) : (Case.Existing == -1 ? 2 : Case.Existing)) << Case.What;
	}
	// The replacing priority is the one compared next.
	Draw(FVector(0.0, 0.0, 0.0), FVector(10.0, 0.0, 0.0), 0, 1);
	Draw(FVector(0.0, 0.0, 0.0), FVector(10.0, 0.0, 0.0), OnTop, 2);
	// If the first replacement had left the stored priority at 1, this draw would replace the line
	// again; with 2 stored, equal priorities leave it as it is.
	Draw(FVector(0.0, 0.0, 0.0), FVector(10.0, 0.0, 0.0), OnTop, 2);
	EXPECT_EQ(Batch->GetLines()[0].Id, 2);
}

TEST_F(LineBatch, IdsFollowTheDrawingOrderUnlessAPriorityIsGiven)
{
	Draw(FVector(0.0, 0.0, 0.0), FVector(10.0, 0.0, 0.0));
	Draw(FVector(0.0, 10.0, 0.0), FVector(10.0, 10.0, 0.0));
	Draw(FVector(0.0, 20.0, 0.0), FVector(10.0, 20.0, 0.0));
	Draw(FVector(0.0, 30.0, 0.0), FVector(10.0, 30.0, 0.0), 0, 5);
	std::vector<int32> Ids;
	for (const FBFBatchedLine& Line : Batch->TakeLines())
	{
		Ids.push_back(Line.Id);
	}
	// The fourth line carries its priority 5 as its id instead of the 4 it would have had by
	// order.
	EXPECT_EQ(Ids, (std::vector<int32>{1, 2, 3, 5}));

	// Both lines are the same and have no length, two reasons for which a world line would be
	// dropped.
	Batch->DrawScreenLine(FVector2D(1.0, 2.0), FVector2D(1.0, 2.0), Orange, 0, 2.0f);
	Batch->DrawScreenLine(FVector2D(1.0, 2.0), FVector2D(1.0, 2.0), Orange, 0, 2.0f);
	const std::vector<FBFBatchedLine> Screen = Batch->TakeScreenLines();
	ASSERT_EQ(Screen.size(), 2u) << "screen lines keep even empty twins";
	EXPECT_EQ(Screen[1].Id, 2);
	EXPECT_EQ(Screen[1].StartZ.Encoded, 0);
	EXPECT_EQ(Screen[1].Color, 0xFFBC00FFu);
	EXPECT_TRUE(Batch->TakeScreenLines().empty());
}

TEST_F(LineBatch, LinesWhoseKeysCollideAreBothKept)
{
	// Search short lines from the origin for two whose 32-bit keys are equal.
	std::unordered_map<uint32, FVector> Seen;
	FVector First;
	FVector Second;
	bool bFound = false;
	// X starts at 1 to leave out the line of no length. The range gives about 4.2 million ends,
	// among which a well-spread 32-bit hash has some two thousand colliding pairs, so one should
	// turn up early.
	for (int32 X = 1; X < 2048 && !bFound; ++X)
	{
		for (int32 Y = 0; Y < 2048 && !bFound; ++Y)
		{
			const FVector End(X, Y, 0.0);
			const uint32 Key = FBFLineKey(FVector(0.0, 0.0, 0.0), End).GetKeyHash();
			// A failed emplace leaves the map alone and points at the earlier end with the same
			// hash, which gives the other half of the pair.
			const auto [It, bAdded] = Seen.emplace(Key, End);
			if (!bAdded)
			{
				First = It->second;
				Second = End;
				bFound = true;
			}
		}
	}
	ASSERT_TRUE(bFound) << "no two keys collide in the searched range";
	Draw(FVector(0.0, 0.0, 0.0), First);
	Draw(FVector(0.0, 0.0, 0.0), Second);
	// The ends are different whole numbers, so the lines are not twins. Telling lines apart by
	// hash alone would lose the second one.
	EXPECT_EQ(Batch->GetLines().size(), 2u) << First.ToString() << " and " << Second.ToString();
}

TEST(LineKey, CoordinatesBeyondTheIntegerRangeSaturateAndNotANumberIsZero)
{
	const double Huge = 1e12;
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	// Converting a double that does not fit, or a NaN, straight to an integer is undefined in C++,
	// so the key has to clamp first. In range it cuts toward zero: 2.7 gives 2 and -2.7 gives -2.
	const FBFLineKey Key(FVector(Huge, -Huge, NaN), FVector(2.7, -2.7, 0.0));
	const std::array<int32, 6> Expected{std::numeric_limits<int32>::max(), std::numeric_limits<int32>::min(), 0, 2, -2, 0};
	EXPECT_EQ(Key.Coordinates, Expected);
}
