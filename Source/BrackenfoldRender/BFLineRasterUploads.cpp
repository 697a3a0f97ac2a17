/*
 * Flattens the frame's world and screen lines into arrays of 32-bit words. Within each of the two
 * groups, element i of every array describes the same line, so the arrays of a group must grow
 * together. Floats are stored as bit patterns, which lets positions, keys and colours share one
 * element.
 */
#include "Source/BrackenfoldRender/BFLineRasterUploads.h"

#include <bit>

namespace
{
	uint32 Bits(float Value)
	{
		return std::bit_cast<uint32>(Value);
	}

	// Four words that read as the floats (0, 0, 0, 1). Read as an integer, the last word is
	// 0x3F800000, not 1.
	const std::array<uint32, 4> DefaultFloat4 = {0u, 0u, 0u, std::bit_cast<uint32>(1.0f)};
} // namespace

FBFLineUploadArrays BuildLineUploads(const std::vector<FBFBatchedLine>& WorldLines, const std::vector<FBFBatchedScreenLine>& ScreenLines)
{
	FBFLineUploadArrays Arrays;
	Arrays.WorldStartPositionsAndIds.reserve(WorldLines.size());
	Arrays.WorldEndPositionsAndColor.reserve(WorldLines.size());
	Arrays.WorldProperties.reserve(WorldLines.size());
	for (const FBFBatchedLine& Line : WorldLines)
	{
		Arrays.WorldStartPositionsAndIds.push_back({Bits(Line.StartX), Bits(Line.StartY), Bits(Line.StartZ.GetFloat()), static_cast<uint32>(Line.Id)});
		Arrays.WorldEndPositionsAndColor.push_back({Bits(Line.EndX), Bits(Line.EndY), Bits(Line.EndZ.GetFloat()), Line.Color});
		Arrays.WorldProperties.push_back(GetLineFirstWord(Line.Thickness, Line.Flags));
	}
	const uint32 WorldLineCount = static_cast<uint32>(WorldLines.size());
	for (const FBFBatchedScreenLine& Line : ScreenLines)
	{
		Arrays.ScreenPositions.push_back({Bits(Line.StartX), Bits(Line.StartY), Bits(Line.EndX), Bits(Line.EndY)});
		// Screen keys continue after the world count: with 10 world lines, the screen line with
		// key 1 is uploaded as 11.
		Arrays.ScreenIdAndColorAndProperties.push_back({Line.OrderKey + WorldLineCount, Line.Color, GetLineFirstWord(Line.Thickness, Line.Flags), 0u});
	}
	// The filler makes the array one element long, so its size cannot tell one line from none. A
	// line count has to come from the records.
	if (Arrays.WorldProperties.empty())
	{
		Arrays.WorldStartPositionsAndIds.push_back(DefaultFloat4);
		Arrays.WorldEndPositionsAndColor.push_back(DefaultFloat4);
		Arrays.WorldProperties.push_back(0u);
	}
	if (Arrays.ScreenPositions.empty())
	{
		Arrays.ScreenPositions.push_back(DefaultFloat4);
		Arrays.ScreenIdAndColorAndProperties.push_back(DefaultFloat4);
	}
	return Arrays;
}
