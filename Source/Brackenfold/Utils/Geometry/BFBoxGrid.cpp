/*
 * Lists boxes under the grid cells they cover, in one flat array grouped by bucket, and answers a
 * query by walking the cells the query covers. Build runs from the constructors that take boxes:
 * it finds each box's cell range, chooses dense or hashed buckets, then counts and fills them.
 * Query goes through the same RangeOf and BucketOf, so a box and a query sharing a cell meet in
 * the same bucket. Boxes without a range are kept in Unplaced and merged into the answer at the
 * end.
 */
#include "Source/Brackenfold/Utils/Geometry/BFBoxGrid.h"

#include "Source/Brackenfold/Utils/Geometry/BFGridCells.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
	// A box without width or height passes, since Min may equal Max; an inverted one does not.
	bool IsPlaceable(const FBox2D& Box)
	{
		return Box.bIsValid && std::isfinite(Box.Min.X) && std::isfinite(Box.Min.Y) && std::isfinite(Box.Max.X) && std::isfinite(Box.Max.Y)
			&& Box.Min.X <= Box.Max.X && Box.Min.Y <= Box.Max.Y;
	}

	double UsableCellSize(double CellSize)
	{
		// NaN fails the first comparison, so it falls back to 1 just as zero, negative and
		// infinite sizes do.
		return CellSize > 0.0 && std::isfinite(CellSize) ? CellSize : 1.0;
	}
}

FBFBoxGrid::FBFBoxGrid(std::span<const FBox2D> Boxes)
	: FBFBoxGrid(Boxes, TypicalCellSize(Boxes))
{
}

FBFBoxGrid::FBFBoxGrid(std::span<const FBox2D> Boxes, double InCellSize)
	: CellSize(UsableCellSize(InCellSize))
{
	Build(Boxes);
}

double FBFBoxGrid::TypicalCellSize(std::span<const FBox2D> Boxes)
{
	double SizeSum = 0.0;
	int64 Count = 0;
	for (const FBox2D& Box : Boxes)
	{
		if (IsPlaceable(Box))
		{
			// The longer side counts: boxes of 2 x 4 and 6 x 1 give a cell size of (4 + 6) / 2 =
			// 5.
			SizeSum += std::max(Box.Max.X - Box.Min.X, Box.Max.Y - Box.Min.Y);
			++Count;
		}
	}
	const double Size = Count > 0 ? SizeSum / static_cast<double>(Count) : 1.0;
	// A list of mere points averages 0 and a huge sum may overflow to infinity; both end at 1.
	return std::isfinite(Size) && Size > 1e-6 ? Size : 1.0;
}

bool FBFBoxGrid::RangeOf(const FBox2D& Box, int64 MaxCells, FCellRange& OutRange) const
{
	int64 Left = 0;
	int64 Right = 0;
	int64 Bottom = 0;
	int64 Top = 0;
	if (!IsPlaceable(Box) || !BFGridCells::CellOf(CellSize, Box.Min.X, Left) || !BFGridCells::CellOf(CellSize, Box.Max.X, Right)
		|| !BFGridCells::CellOf(CellSize, Box.Min.Y, Bottom) || !BFGridCells::CellOf(CellSize, Box.Max.Y, Top))
	{
		return false;
	}
	const int64 Width = Right - Left + 1;
	const int64 Height = Top - Bottom + 1;
	// Each side is tested before the product, which keeps the multiplication from overflowing.
	// With a limit of 64, a range of 8 x 8 cells passes and one of 9 x 8 does not.
	if (Width > MaxCells || Height > MaxCells || Width * Height > MaxCells)
	{
		return false;
	}
	OutRange = {static_cast<int32>(Left), static_cast<int32>(Bottom), static_cast<int32>(Right), static_cast<int32>(Top)};
	return true;
}

int64 FBFBoxGrid::BucketOf(int32 X, int32 Y) const
{
	if (bDense)
	{
		// Row by row from the span's lower left cell: with origin (2, 5) and 4 columns, cell (3,
		// 7) is bucket 2 * 4 + 1 = 9. The cell must lie inside the span, or the index would name
		// another cell or leave the array.
		return (static_cast<int64>(Y) - OriginY) * Columns + (static_cast<int64>(X) - OriginX);
	}
	uint64 Key = BFGridCells::CellKey(X, Y);
	Key ^= Key >> 33;
	Key *= 0xff51afd7ed558ccdull;
	Key ^= Key >> 33;
	// The mask stands in for a modulo only because Build makes the hashed bucket count a power of
	// two. It keeps just the low bits, so the shifts above fold the high ones into them.
	return static_cast<int64>(Key & static_cast<uint64>(NumBuckets - 1));
}

void FBFBoxGrid::Build(std::span<const FBox2D> Boxes)
{
	NumBoxes = static_cast<int32>(Boxes.size());
	Ranges.assign(Boxes.size(), FCellRange());
	int64 MinX = 0;
	int64 MinY = 0;
	int64 MaxX = -1;
	int64 MaxY = -1;
	int64 ListedCells = 0;
	for (int32 Index = 0; Index < NumBoxes; ++Index)
	{
		FCellRange& Range = Ranges[static_cast<std::size_t>(Index)];
		if (!RangeOf(Boxes[static_cast<std::size_t>(Index)], MaxCellsPerBox, Range))
		{
			// The default range has Right below Left, so the listing loops below pass over this
			// box.
			Range = FCellRange();
			Unplaced.push_back(Index);
			continue;
		}
		// A placed box covers at least one cell, so a count of 0 means this is the first one and
		// the initial bounds must not take part.
		MinX = ListedCells == 0 ? Range.Left : std::min<int64>(MinX, Range.Left);
		MinY = ListedCells == 0 ? Range.Bottom : std::min<int64>(MinY, Range.Bottom);
		MaxX = ListedCells == 0 ? Range.Right : std::max<int64>(MaxX, Range.Right);
		MaxY = ListedCells == 0 ? Range.Top : std::max<int64>(MaxY, Range.Top);
		ListedCells += (static_cast<int64>(Range.Right) - Range.Left + 1) * (static_cast<int64>(Range.Top) - Range.Bottom + 1);
	}
	if (ListedCells == 0)
	{
		return;
	}

	// A cell per bucket while the span holds few cells more than the boxes list.
	const int64 DenseLimit = 4 * ListedCells + 64;
	OriginX = MinX;
	OriginY = MinY;
	Columns = MaxX - MinX + 1;
	Rows = MaxY - MinY + 1;
	// Dividing the limit avoids multiplying two large spans. For 10 listed cells the limit is 104:
	// 13 columns allow 104 / 13 = 8 rows, and a ninth turns to hashing.
	bDense = Columns <= DenseLimit && Rows <= DenseLimit / Columns;
	if (bDense)
	{
		NumBuckets = Columns * Rows;
	}
	else
	{
		NumBuckets = 1;
		// Rounds up to a power of two, as the mask in BucketOf needs: 10 listed cells give 16
		// buckets.
		while (NumBuckets < ListedCells)
		{
			NumBuckets *= 2;
		}
	}

	// A counting sort of the boxes into their buckets, in index order. Under a shared bucket a box's
	// cells may meet in one bucket: it is listed there once.
	BucketStarts.assign(static_cast<std::size_t>(NumBuckets) + 1, 0);
	// Remembering one box per bucket is enough to spot repeats, because all cells of a box are
	// visited before the next box starts.
	std::vector<int32> LastBox(static_cast<std::size_t>(NumBuckets), INDEX_NONE);
	const auto ForEachBucket = [&](auto&& Visit) {
		for (int32 Index = 0; Index < NumBoxes; ++Index)
		{
			const FCellRange& Range = Ranges[static_cast<std::size_t>(Index)];
			for (int64 X = Range.Left; X <= Range.Right; ++X)
			{
				for (int64 Y = Range.Bottom; Y <= Range.Top; ++Y)
				{
					const std::size_t Bucket = static_cast<std::size_t>(BucketOf(static_cast<int32>(X), static_cast<int32>(Y)));
					if (LastBox[Bucket] != Index)
					{
						LastBox[Bucket] = Index;
						Visit(Bucket, Index);
					}
				}
			}
		}
	};
	// Counts go one slot ahead so that the running sum turns them into starts: buckets holding 2,
	// 0 and 3 boxes give 0, 2, 0, 3 and then 0, 2, 2, 5.
	ForEachBucket([&](std::size_t Bucket, int32) { ++BucketStarts[Bucket + 1]; });
	std::partial_sum(BucketStarts.begin(), BucketStarts.end(), BucketStarts.begin());
	Entries.resize(static_cast<std::size_t>(BucketStarts.back()));
	// Next holds each bucket's write position; BucketStarts itself must stay unchanged for the
	// queries.
	std::vector<int32> Next(BucketStarts.begin(), BucketStarts.end() - 1);
	// Without this reset the second pass would skip a box that the first pass left as the last one
	// in its bucket.
	std::fill(LastBox.begin(), LastBox.end(), INDEX_NONE);
	ForEachBucket([&](std::size_t Bucket, int32 Index) { Entries[static_cast<std::size_t>(Next[Bucket]++)] = Index; });
}

void FBFBoxGrid::Query(const FBox2D& Box, std::vector<int32>& OutFound) const
{
	OutFound.clear();
	FCellRange Range;
	if (!RangeOf(Box, MaxCellsPerQuery, Range))
	{
		// This already includes the unplaced boxes, so returning here keeps them from being added
		// twice.
		OutFound.resize(static_cast<std::size_t>(NumBoxes));
		std::iota(OutFound.begin(), OutFound.end(), 0);
		return;
	}
	int32 CellsWithHits = 0;
	if (NumBuckets > 0)
	{
		// Under dense buckets only the span's cells hold boxes.
		const int64 Left = bDense ? std::max<int64>(Range.Left, OriginX) : Range.Left;
		// The clamp also keeps BucketOf within the bucket array; a query wholly outside the span
		// leaves an empty loop.
		const int64 Right = bDense ? std::min<int64>(Range.Right, OriginX + Columns - 1) : Range.Right;
		const int64 Bottom = bDense ? std::max<int64>(Range.Bottom, OriginY) : Range.Bottom;
		const int64 Top = bDense ? std::min<int64>(Range.Top, OriginY + Rows - 1) : Range.Top;
		for (int64 X = Left; X <= Right; ++X)
		{
			for (int64 Y = Bottom; Y <= Top; ++Y)
			{
				const std::size_t Bucket = static_cast<std::size_t>(BucketOf(static_cast<int32>(X), static_cast<int32>(Y)));
				const std::size_t Before = OutFound.size();
				for (int32 Entry = BucketStarts[Bucket]; Entry < BucketStarts[Bucket + 1]; ++Entry)
				{
					// Each box is taken at the first cell it shares with the query, so it comes once.
					const int32 Index = Entries[static_cast<std::size_t>(Entry)];
					const FCellRange& Listed = Ranges[static_cast<std::size_t>(Index)];
					// A box in columns 2 to 5 and a query over 4 to 8 meet first in column 4, so
					// columns 5 and up pass over it. The upper bounds also reject boxes that a
					// hashed bucket holds for some other cell.
					if (X == std::max(Listed.Left, Range.Left) && Y == std::max(Listed.Bottom, Range.Bottom) && X <= Listed.Right
						&& Y <= Listed.Top)
					{
						OutFound.push_back(Index);
					}
				}
				CellsWithHits += OutFound.size() > Before ? 1 : 0;
			}
		}
	}
	// Entries ascend within a bucket, so hits from a single cell are already in order.
	if (CellsWithHits > 1)
	{
		std::sort(OutFound.begin(), OutFound.end());
	}
	if (!Unplaced.empty())
	{
		const std::ptrdiff_t Placed = static_cast<std::ptrdiff_t>(OutFound.size());
		OutFound.insert(OutFound.end(), Unplaced.begin(), Unplaced.end());
		// Both runs ascend and share no index, because an unplaced box is never listed in a
		// bucket; merging keeps the answer sorted.
		std::inplace_merge(OutFound.begin(), OutFound.begin() + Placed, OutFound.end());
	}
}

std::vector<int32> FBFBoxGrid::Query(const FBox2D& Box) const
{
	std::vector<int32> Found;
	Query(Box, Found);
	return Found;
}
