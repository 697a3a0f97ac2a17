// The line raster passes' upload arrays, built in one pass over the frame's records. Integer words
// (order keys, colours, first words) keep their 32-bit patterns; positions are single-precision
// bit patterns, heights the records' half values widened. An empty list uploads one default
// element so that every buffer can be bound.
#pragma once

#include "Source/BrackenfoldRender/BFLineRenderRecords.h"

#include <array>
#include <vector>

struct FBFLineUploadArrays
{
	// (start x, start y, start z, order key) per world line.
	std::vector<std::array<uint32, 4>> WorldStartPositionsAndIds;
	// (end x, end y, end z, colour).
	std::vector<std::array<uint32, 4>> WorldEndPositionsAndColor;
	// The record's first word: thickness in the low 16 bits, flags in the top byte.
	std::vector<uint32> WorldProperties;
	// (start x, start y, end x, end y) in pixels per screen line.
	std::vector<std::array<uint32, 4>> ScreenPositions;
	// (order key + number of world lines, colour, first word, 0).
	std::vector<std::array<uint32, 4>> ScreenIdAndColorAndProperties;
};

FBFLineUploadArrays BuildLineUploads(const std::vector<FBFBatchedLine>& WorldLines, const std::vector<FBFBatchedScreenLine>& ScreenLines);
